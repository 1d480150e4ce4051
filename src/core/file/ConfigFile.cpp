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

enum Section { kMemory = 1, kCall, kVfo, kDtmf, kRadioMenu, kPacketMenu, kSstvMenu, kAerolinkMenu };

const std::vector<SectionHeader> kHeaders = {
    {"MEMORY DATA", kMemory},   {"CALL DATA", kCall},       {"VFO DATA", kVfo},
    {"DTMF DATA", kDtmf},       {"RADIO MENU", kRadioMenu}, {"POSIRAY MENU", kPacketMenu},
    {"APRS MENU", kPacketMenu}, {"SSTV MENU", kSstvMenu},   {"AEROLINK MENU", kAerolinkMenu},
};

// The items the writer puts right after each menu header, by section number.
const std::vector<int> kItemsAfterHeader = [] {
  std::vector<int> items(kAerolinkMenu + 1, 0);
  items[kRadioMenu] = RadioImage::MenuItemCount(MenuTable::Radio);
  items[kPacketMenu] = RadioImage::MenuItemCount(MenuTable::Packet);
  items[kSstvMenu] = RadioImage::MenuItemCount(MenuTable::Sstv);
  items[kAerolinkMenu] = RadioImage::MenuItemCount(MenuTable::Aerolink);
  return items;
}();

// Whether the lines after the comment have exactly the shape the writer gives them: the
// sections in the writer's order, each menu section with all its items, and nothing after the
// last one. Only such a file may hold a menu item that reads like a header; every other file
// switches section at any header line, as it always did.
bool HasWriterShape(std::string_view bytes) {
  LineCursor lines(bytes);
  std::string_view raw;
  if (!lines.Next(raw) || !lines.Next(raw)) return false;
  std::string line;
  const auto next = [&] {
    if (!lines.Next(raw)) return false;
    line.assign(TextBeforeNul(raw));
    std::replace(line.begin(), line.end(), '\t', ',');
    return true;
  };
  const auto skipItems = [&](int count) {
    for (int n = 0; n < count; ++n)
      if (!next()) return false;
    return true;
  };
  // Lines up to the next header, which must be one of `expected`; its section, or 0.
  const auto freeLinesUntil = [&](std::initializer_list<int> expected) {
    while (next()) {
      const int header = HeaderSection(line, kHeaders);
      if (header == 0) continue;
      return std::find(expected.begin(), expected.end(), header) != expected.end() ? header : 0;
    }
    return 0;
  };
  if (!next() || HeaderSection(line, kHeaders) != kMemory) return false;
  if (freeLinesUntil({kCall}) == 0 || freeLinesUntil({kVfo}) == 0 || freeLinesUntil({kDtmf}) == 0 ||
      freeLinesUntil({kRadioMenu}) == 0)
    return false;
  if (!skipItems(kItemsAfterHeader[kRadioMenu])) return false;
  // Programmable VFO ranges and narrow flags never read like a header.
  if (freeLinesUntil({kPacketMenu}) == 0) return false;
  if (!skipItems(kItemsAfterHeader[kPacketMenu])) return false;
  if (!next() || HeaderSection(line, kHeaders) != kSstvMenu) return false;
  if (!skipItems(kItemsAfterHeader[kSstvMenu])) return false;
  if (!next()) return true;
  if (HeaderSection(line, kHeaders) != kAerolinkMenu) return false;
  return skipItems(kItemsAfterHeader[kAerolinkMenu]) && !next();
}

// Band index of a record whose first character is the band number "1".."9"; -1 otherwise.
int BandFromFirstCharacter(std::string_view line) {
  return !line.empty() && line[0] >= '1' && line[0] <= '9' ? line[0] - '1' : -1;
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
  AppendLine(out, HasPosiray(market) ? "POSIRAY MENU" : "APRS MENU");
  AppendMenu(out, image, MenuTable::Packet);
  AppendLine(out, "SSTV MENU");
  AppendMenu(out, image, MenuTable::Sstv);
  if (HasAerolink(market)) {
    AppendLine(out, "AEROLINK MENU");
    AppendMenu(out, image, MenuTable::Aerolink);
  }
  return out;
}

void ReadConfigFile(std::string_view bytes, RadioImage& image, std::string& comment) {
  const bool europe = MarketCode(image) == kMarketEurope;
  const std::vector<int>* fixedItems = HasWriterShape(bytes) ? &kItemsAfterHeader : nullptr;
  ReadSections(
      bytes, kHeaders, comment,
      [&](int section, int& counter, const std::string& line) {
        switch (section) {
          case kMemory:
            if (const int index = MemoryIndexFromName(FieldOf(line, ChannelField::Identity)))
              image.SetMemoryRecord(index, line);
            break;
          case kCall:
            if (!line.empty()) image.SetCallRecord(line[0] == '0' ? 0 : 1, line);
            break;
          case kVfo:
            if (const int band = BandFromFirstCharacter(line); band >= 0)
              image.SetVfoRecord(band, line);
            break;
          case kDtmf:
            if (const int index = DtmfIndexFromNumber(FieldOf(line, DtmfField::Number)); index >= 0)
              image.SetDtmfRecord(index, line);
            break;
          case kRadioMenu:
            if (counter < kRadioMenuItemCount) {
              image.SetRadioMenuItem(counter++, line);
            } else if (line.size() > 4) {
              // After the radio menu items: programmable VFO ranges, then Europe's nine narrow
              // flags.
              if (const int band = BandFromFirstCharacter(line); band >= 0)
                image.SetProgrammableVfoRecord(band, line);
            } else if (europe && counter < kRadioMenuItemCount + kBandCount) {
              image.SetNarrowFlag(counter - kRadioMenuItemCount, line);
              ++counter;
            }
            break;
          case kPacketMenu:
            image.SetPacketMenuItem(counter++, line);
            break;
          case kSstvMenu:
            image.SetSstvMenuItem(counter++, line);
            break;
          case kAerolinkMenu:
            image.SetAerolinkMenuItem(counter++, line);
            break;
        }
      },
      fixedItems);
}

}  // namespace orb
