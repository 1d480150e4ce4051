/*
 * Works out the record bytes a text box edit produces. Both texts are split into characters: the
 * old bytes by the market's character width, the new UTF-8 by lead byte. The shared leading and
 * trailing characters keep their original bytes, and only the middle is converted. InsertedText
 * uses the same prefix and suffix matching on two UTF-8 texts. CutToBytes trims bytes on character
 * boundaries.
 */
#include "channels/EditedText.h"

#include <vector>

#include "image/TextCodec.h"

namespace orb {
namespace {

// The UTF-8 text split into its characters.
std::vector<std::string_view> Characters(std::string_view utf8) {
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t n = 1;
    while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
    out.push_back(utf8.substr(i, n));
    i += n;
  }
  return out;
}

bool HasControlCharacter(std::string_view utf8) {
  for (char c : utf8)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
  return false;
}

}  // namespace

std::optional<std::string> EditedBytes(std::string_view before, std::string_view after,
                                       char marketCode) {
  // The characters the box showed for `before`, each with the bytes it came from (two for a
  // Japanese double-byte character).
  std::vector<std::string> shown;
  // There is one offset per shown character plus a final entry holding before.size(). This lets
  // offsets[shown.size() - back] give the start of the shared tail even when back is 0.
  std::vector<std::size_t> offsets;  // where each shown character's bytes start; then the end
  shown.reserve(before.size());
  for (std::size_t i = 0; i < before.size();) {
    const std::size_t n = CharacterByteCount(before.substr(i), marketCode);
    shown.push_back(BytesToUtf8(before.substr(i, n), marketCode));
    offsets.push_back(i);
    i += n;
  }
  offsets.push_back(before.size());
  const std::vector<std::string_view> now = Characters(after);

  std::size_t front = 0;
  while (front < shown.size() && front < now.size() && shown[front] == now[front]) ++front;
  // Because back is bounded by what remains after front, prefix and suffix never overlap. For
  // example, before "ABC" and after "AXC" give front 1, back 1 and typed "X".
  std::size_t back = 0;
  while (back < shown.size() - front && back < now.size() - front &&
         shown[shown.size() - 1 - back] == now[now.size() - 1 - back])
    ++back;

  std::string typed;
  for (std::size_t i = front; i < now.size() - back; ++i) typed.append(now[i]);
  if (HasControlCharacter(typed)) return std::nullopt;
  const std::optional<std::string> bytes = Utf8ToBytes(typed, marketCode);
  if (!bytes) return std::nullopt;
  // For that example, the result is the bytes of "A", then the converted "X", then the original
  // bytes of "C".
  return std::string(before.substr(0, offsets[front])) + *bytes +
         std::string(before.substr(offsets[shown.size() - back]));
}

std::string InsertedText(std::string_view before, std::string_view after) {
  const std::vector<std::string_view> was = Characters(before);
  const std::vector<std::string_view> now = Characters(after);
  std::size_t front = 0;
  while (front < was.size() && front < now.size() && was[front] == now[front]) ++front;
  std::size_t back = 0;
  while (back < was.size() - front && back < now.size() - front &&
         was[was.size() - 1 - back] == now[now.size() - 1 - back])
    ++back;
  std::string out;
  for (std::size_t i = front; i < now.size() - back; ++i) out.append(now[i]);
  return out;
}

std::string CutToBytes(std::string_view bytes, std::size_t maxBytes, char marketCode) {
  std::size_t end = 0;
  while (end < bytes.size()) {
    const std::size_t n = CharacterByteCount(bytes.substr(end), marketCode);
    // With maxBytes 3 and bytes of one single-byte character followed by two double-byte
    // characters, end goes 1, then 3, and stops there because 5 exceeds 3.
    if (end + n > maxBytes) break;
    end += n;
  }
  return std::string(bytes.substr(0, end));
}

}  // namespace orb
