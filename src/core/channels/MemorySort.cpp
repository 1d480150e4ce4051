#include "channels/MemorySort.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace orb {
namespace {

// One channel while sorting: its whole record and the two keys taken from it.
struct Entry {
  std::string record;
  std::string_view frequency;  // field 1, 11 digits: text order is numeric order
  std::string_view name;       // field 17 to the end of the record
};

// The passes move channel numbers, not records: order[p] is the entry now standing at channel p
// (positions equal channel numbers). Entry 0 is the empty record a moved channel leaves behind.
struct Channels {
  static constexpr int kEmpty = 0;
  std::array<Entry, kMemoryChannelCount + 1> entries;
  std::array<int, kMemoryChannelCount + 1> order{};
  const Entry& at(int p) const { return entries[static_cast<std::size_t>(order[p])]; }
  void Swap(int p, int q) { std::swap(order[p], order[q]); }
  // The channel at q moves to p, replacing what stood there; q becomes empty.
  void Move(int q, int p) {
    order[p] = order[q];
    order[q] = kEmpty;
  }
};

// Field `n` of a record as a view into it; with `tail` it runs to the end of the record.
std::string_view FieldView(std::string_view record, int n, bool tail) {
  std::size_t start = 0;
  for (int i = 0; i < n; ++i) {
    const std::size_t comma = record.find(',', start);
    if (comma == std::string_view::npos) return {};
    start = comma + 1;
  }
  if (tail) return record.substr(start);
  return record.substr(start, record.find(',', start) - start);
}

// A channel is there when its receive frequency has at least 2 characters.
bool Present(const Entry& e) {
  return e.frequency.size() >= 2;
}

// Plain byte order, each byte taken as unsigned: digits, then capitals, then small letters; a
// prefix comes before the longer name.
bool ByteGreater(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (ca != cb) return ca > cb;
  }
  return a.size() > b.size();
}

// Pass 1: every channel moves into the first gap before it, keeping the channels' order; the
// gaps collect at the end. A gap may hold a record without a receive frequency, which is no
// channel: the channel moving in replaces it, so no record ends up in a slot other than the one
// its channel number names.
void CloseGaps(Channels& c) {
  for (int i = 1; i <= kMemoryChannelCount; ++i) {
    if (Present(c.at(i))) continue;
    for (int j = i + 1; j <= kMemoryChannelCount; ++j) {
      if (!Present(c.at(j))) continue;
      c.Move(j, i);
      break;
    }
  }
}

void SortByFrequency(Channels& c) {
  for (int p = 1; p <= kMemoryChannelCount && Present(c.at(p)); ++p) {
    for (int q = p + 1; q <= kMemoryChannelCount; ++q) {
      if (!Present(c.at(q))) continue;
      if (c.at(q).frequency < c.at(p).frequency) c.Swap(p, q);
    }
  }
}

// Named channels first in name order, then the unnamed ones in frequency order.
void SortByName(Channels& c) {
  for (int p = 1; p <= kMemoryChannelCount; ++p) {
    for (int q = p + 1; q <= kMemoryChannelCount; ++q) {
      const Entry& cur = c.at(p);
      const Entry& other = c.at(q);
      if (ByteGreater(cur.name, other.name) && !other.name.empty() && Present(other)) {
        c.Swap(p, q);
      } else if (cur.name.empty() && !other.name.empty() && Present(other)) {
        c.Swap(p, q);
      } else if (cur.name.empty() && other.name.empty()) {
        if (cur.frequency > other.frequency && Present(other)) c.Swap(p, q);
      }
    }
  }
}

// Pass 3: a channel's field 0 becomes its new channel number; fields 1 to 17 travel with it
// (a record with fewer fields gets the missing ones empty).
std::string Renumbered(int channel, std::string_view record) {
  std::string out = MemoryChannelName(channel);
  const std::size_t comma = record.find(',');
  int commas = 0;
  if (comma != std::string_view::npos) {
    const std::string_view rest = record.substr(comma);
    out.append(rest);
    for (char ch : rest) commas += ch == ',';
  }
  if (commas < ChannelField::Name)
    out.append(static_cast<std::size_t>(ChannelField::Name - commas), ',');
  return out;
}

}  // namespace

void SortMemoryChannels(RadioImage& image, SortKey key) {
  Channels channels;
  for (int i = 1; i <= kMemoryChannelCount; ++i) {
    Entry& e = channels.entries[static_cast<std::size_t>(i)];
    e.record = image.GetMemoryRecord(i);
    e.frequency = FieldView(e.record, ChannelField::RxFrequency, false);
    e.name = FieldView(e.record, ChannelField::Name, true);
    channels.order[static_cast<std::size_t>(i)] = i;
  }
  CloseGaps(channels);
  if (key == SortKey::Frequency)
    SortByFrequency(channels);
  else
    SortByName(channels);
  // Channels up to the first gap are renumbered; the slots after them keep what they held (nothing,
  // or a record without a frequency, which is no channel).
  bool renumbering = true;
  for (int i = 1; i <= kMemoryChannelCount; ++i) {
    const Entry& e = channels.at(i);
    renumbering = renumbering && Present(e);
    image.SetMemoryRecord(i, renumbering ? Renumbered(i, e.record) : e.record);
  }
}

}  // namespace orb
