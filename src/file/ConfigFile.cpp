#include "file/ConfigFile.h"

#include <algorithm>

#include "file/TextLines.h"
#include "image/MarketType.h"
#include "image/RecordFormats.h"

namespace orb {
namespace {

constexpr std::string_view kEol = "\r\n";

void AppendLine(std::string& out, std::string_view line) {
  out.append(line);
  out.append(kEol);
}

void AppendRecords(std::string& out, const RadioImage& image, RecordKind kind, int first, int last,
                   std::size_t minLength) {
  for (int i = first; i <= last; ++i) {
    const std::string record = image.GetRecord(kind, i);
    if (record.size() > minLength) AppendLine(out, ToTabForm(kind, record));
  }
}

void AppendMenu(std::string& out, const RadioImage& image, MenuTable table) {
  for (int n = 0; n < RadioImage::MenuItemCount(table); ++n)
    AppendLine(out, image.GetMenuItem(table, n));
}

enum class Section { None, Memory, Call, Vfo, Dtmf, RadioMenu, PacketMenu, SstvMenu, AerolinkMenu };

Section HeaderSection(std::string_view line) {
  if (line == "MEMORY DATA") return Section::Memory;
  if (line == "CALL DATA") return Section::Call;
  if (line == "VFO DATA") return Section::Vfo;
  if (line == "DTMF DATA") return Section::Dtmf;
  if (line == "RADIO MENU") return Section::RadioMenu;
  if (line == "POSIRAY MENU" || line == "APRS MENU") return Section::PacketMenu;
  if (line == "SSTV MENU") return Section::SstvMenu;
  if (line == "AEROLINK MENU") return Section::AerolinkMenu;
  return Section::None;
}

// Band index of a record whose first character is the band number "1".."9"; -1 otherwise.
int BandFromFirstCharacter(std::string_view line) {
  return !line.empty() && line[0] >= '1' && line[0] <= '9' ? line[0] - '1' : -1;
}

// DTMF memory number "0".."9" (leading zeros allowed); -1 otherwise.
int DtmfIndex(std::string_view field) {
  if (field.empty() || field.size() > 4) return -1;
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value < kDtmfSlotCount ? value : -1;
}

}  // namespace

std::string WriteConfigFile(const RadioImage& image, std::string_view comment) {
  const char market = MarketCode(image);
  std::string out;
  out.reserve(32 * 1024);
  AppendLine(out, "COMMENT");
  AppendLine(out, comment);
  AppendLine(out, "MEMORY DATA");
  AppendRecords(out, image, RecordKind::Memory, 1, kLastMemoryIndex, 4);
  AppendLine(out, "CALL DATA");
  AppendRecords(out, image, RecordKind::Call, 0, kCallSlotCount - 1, 4);
  AppendLine(out, "VFO DATA");
  AppendRecords(out, image, RecordKind::Vfo, 0, kBandCount - 1, 4);
  AppendLine(out, "DTMF DATA");
  AppendRecords(out, image, RecordKind::Dtmf, 0, kDtmfSlotCount - 1, 1);
  AppendLine(out, "RADIO MENU");
  AppendMenu(out, image, MenuTable::Radio);
  AppendRecords(out, image, RecordKind::ProgrammableVfo, 0, kBandCount - 1, 4);
  if (market == kMarketEurope)
    for (int band = 0; band < kBandCount; ++band) AppendLine(out, image.GetNarrowFlag(band));
  AppendLine(out, market == kMarketJapan ? "POSIRAY MENU" : "APRS MENU");
  AppendMenu(out, image, MenuTable::Packet);
  AppendLine(out, "SSTV MENU");
  AppendMenu(out, image, MenuTable::Sstv);
  if (market == kMarketUsa) {
    AppendLine(out, "AEROLINK MENU");
    AppendMenu(out, image, MenuTable::Aerolink);
  }
  return out;
}

void ReadConfigFile(std::string_view bytes, RadioImage& image, std::string& comment) {
  const bool europe = MarketCode(image) == kMarketEurope;
  const std::vector<std::string_view> lines = SplitLines(bytes);
  Section section = Section::None;
  int counter = 0;

  for (std::size_t n = 0; n < lines.size(); ++n) {
    if (n == 0) continue;  // "COMMENT", whatever it holds
    if (n == 1) {
      comment.assign(lines[n]);
      continue;
    }
    const std::string line = FromTabForm(lines[n]);
    if (const Section header = HeaderSection(line); header != Section::None) {
      section = header;
      counter = 0;
      continue;
    }
    switch (section) {
      case Section::None:
        break;
      case Section::Memory:
        if (const int index = MemoryIndexFromName(FieldOf(line, 0)))
          image.SetMemoryRecord(index, line);
        break;
      case Section::Call:
        if (!line.empty()) image.SetCallRecord(line[0] == '0' ? 0 : 1, line);
        break;
      case Section::Vfo:
        if (const int band = BandFromFirstCharacter(line); band >= 0)
          image.SetVfoRecord(band, line);
        break;
      case Section::Dtmf:
        if (const int index = DtmfIndex(FieldOf(line, 0)); index >= 0)
          image.SetDtmfRecord(index, line);
        break;
      case Section::RadioMenu:
        if (counter < RadioImage::MenuItemCount(MenuTable::Radio)) {
          image.SetRadioMenuItem(counter++, line);
        } else if (line.size() > 4) {
          if (const int band = BandFromFirstCharacter(line); band >= 0)
            image.SetProgrammableVfoRecord(band, line);
        } else if (europe && counter < 46 + kBandCount) {
          image.SetNarrowFlag(counter - 46, line);
          ++counter;
        }
        break;
      case Section::PacketMenu:
        image.SetPacketMenuItem(counter++, line);
        break;
      case Section::SstvMenu:
        image.SetSstvMenuItem(counter++, line);
        break;
      case Section::AerolinkMenu:
        image.SetAerolinkMenuItem(counter++, line);
        break;
    }
  }
}

}  // namespace orb
