/*
 * Finds memory channels by a typed text. ChannelQuery keeps the text upper-cased for name search
 * and, when the text has the shape of a number, also the receive frequency in record form. Matches
 * tries that frequency first and then a case-insensitive substring of the channel name.
 * FindChannel walks the memory slots round in a circle, calling Matches on each.
 */
#include "channels/ChannelFind.h"

#include "editing/ChannelEntry.h"
#include "image/FrequencyRules.h"

namespace orb {
namespace {

// Only ASCII letters are folded; other bytes compare as they are.
char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string UpperText(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Upper(c);
  return out;
}

// Accepts digits with at most one point and at least one digit before it. "146.52", "146" and
// "146." pass; ".5", "1.2.3" and "14a" do not.
bool IsFrequencyText(std::string_view text) {
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  if (whole.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos)
    return false;
  return point == std::string_view::npos || text.find('.', point + 1) == std::string_view::npos;
}

}  // namespace

ChannelQuery::ChannelQuery(std::string_view text) : name_(UpperText(text)) {
  if (!IsFrequencyText(text)) return;
  const std::optional<std::string> hz = ParseFrequencyEntry(text);
  // Texts below 100 MHz or far above the radio's bands read as the parser's limits; those are
  // no frequency anyone looks for.
  if (!hz || hz->find_first_not_of('0') == std::string::npos || *hz == "9999999999" ||
      *hz == "1299999999")
    return;
  // Otherwise frequency_ stays empty and only the name is searched.
  frequency_ = RecordFrequency(*hz);
}

bool ChannelQuery::Matches(const RadioImage& image, int slot) const {
  // An empty query matches nothing.
  if (name_.empty()) return false;
  if (!frequency_.empty() &&
      image.GetRecordField(RecordKind::Memory, slot, ChannelField::RxFrequency) == frequency_)
    return true;
  const std::string name = image.GetRecordField(RecordKind::Memory, slot, ChannelField::Name);
  return !name.empty() && UpperText(name).find(name_) != std::string::npos;
}

std::optional<int> FindChannel(const RadioImage& image, const ChannelQuery& query, int from,
                               bool forward) {
  if (query.Empty()) return std::nullopt;
  // An out-of-range `from` starts just outside the walk, so the first step lands on slot 1 going
  // forward and on the last slot going backward.
  int slot = from < 1 || from > kLastMemoryIndex ? (forward ? kLastMemoryIndex : 1) : from;
  for (int i = 0; i < kLastMemoryIndex; ++i) {
    // Wraps at both ends. Forward, 220 becomes 220 % 220 + 1 = 1. Backward, 1 becomes (1 + 218) %
    // 220 + 1 = 220, and 5 becomes 4. After kLastMemoryIndex steps every slot has been tried once,
    // ending on `from`.
    slot = forward ? slot % kLastMemoryIndex + 1
                   : (slot + kLastMemoryIndex - 2) % kLastMemoryIndex + 1;
    if (query.Matches(image, slot)) return slot;
  }
  return std::nullopt;
}

}  // namespace orb
