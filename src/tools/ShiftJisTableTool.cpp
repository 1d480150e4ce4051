// Build-time tool: writes the double-byte half of the Japanese character set (Shift-JIS as
// Windows writes it) as C++ tables, taken from Qt's "Shift_JIS" converter. The program's codec
// itself stays free of Qt; only this generator links Qt Core.
//
//   orb-shiftjis-table OUTPUT.inc

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int kTrailFirst = 0x40;
constexpr int kTrailCount = 0xFC - 0x40 + 1;  // 0x40..0xFC; 0x7F is never a trail byte

bool IsLead(int b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The one character two bytes stand for, or 0.
char16_t Decode(int lead, int trail) {
  QStringDecoder decoder("Shift_JIS", QStringDecoder::Flag::Stateless);
  const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  const QString text = decoder.decode(QByteArray(bytes, 2));
  if (decoder.hasError() || text.size() != 1) return 0;
  const char16_t c = text.at(0).unicode();
  // The converter answers an unmapped pair with a substitute; only real characters count.
  if (c < 0x80 || c == 0xFFFD || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return c;
}

// The two bytes the converter writes for `c`, or 0 when it writes anything else.
unsigned Encode(char16_t c) {
  QStringEncoder encoder("Shift_JIS", QStringEncoder::Flag::Stateless);
  const QByteArray bytes = encoder.encode(QString(QChar(c)));
  if (encoder.hasError() || bytes.size() != 2) return 0;
  return (static_cast<unsigned char>(bytes[0]) << 8) | static_cast<unsigned char>(bytes[1]);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: orb-shiftjis-table OUTPUT\n");
    return 2;
  }
  if (!QStringDecoder("Shift_JIS").isValid() || !QStringEncoder("Shift_JIS").isValid()) {
    std::fprintf(stderr, "orb-shiftjis-table: Qt has no Shift_JIS converter here\n");
    return 1;
  }
  std::vector<int> leads;
  for (int b = 0x81; b <= 0xFC; ++b)
    if (IsLead(b)) leads.push_back(b);

  std::map<char16_t, unsigned> encode;  // character -> the bytes the converter prefers
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out, "// Generated at build time by orb-shiftjis-table. Do not edit.\n");
  std::fprintf(out, "constexpr int kShiftJisTrailFirst = 0x%02X;\n", kTrailFirst);
  std::fprintf(out, "constexpr int kShiftJisTrailCount = %d;\n", kTrailCount);
  std::fprintf(out, "// [lead index][trail - 0x40]: the character, 0 where the pair has none.\n");
  std::fprintf(out, "constexpr char16_t kShiftJisDecode[%zu][%d] = {\n", leads.size(), kTrailCount);
  int mapped = 0;
  for (int lead : leads) {
    std::fprintf(out, "{");
    for (int t = 0; t < kTrailCount; ++t) {
      const int trail = kTrailFirst + t;
      const char16_t c = trail == 0x7F ? 0 : Decode(lead, trail);
      if (c != 0) {
        ++mapped;
        const unsigned preferred = Encode(c);
        // Only a round trip through the converter counts as the character's own bytes.
        if (preferred != 0 && Decode(preferred >> 8, preferred & 0xFF) == c)
          encode.emplace(c, preferred);
      }
      std::fprintf(out, "%s0x%04X", t ? "," : "", static_cast<unsigned>(c));
    }
    std::fprintf(out, "},\n");
  }
  std::fprintf(out, "};\n");
  std::fprintf(out, "// Sorted by character: the bytes written for it.\n");
  std::fprintf(out, "constexpr ShiftJisPair kShiftJisEncode[%zu] = {\n", encode.size());
  for (const auto& [c, bytes] : encode)
    std::fprintf(out, "{0x%04X,0x%04X},\n", static_cast<unsigned>(c), bytes);
  std::fprintf(out, "};\n");
  std::fclose(out);
  // A converter that maps (almost) nothing would silently turn every kanji into U+FFFD.
  if (mapped < 7000 || encode.size() < 7000) {
    std::fprintf(stderr, "orb-shiftjis-table: only %d characters from Qt's Shift_JIS\n", mapped);
    return 1;
  }
  return 0;
}
