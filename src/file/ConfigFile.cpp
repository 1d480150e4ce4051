/*
 * Writes and reads the .480 text document. WriteConfigFile emits a "COMMENT" line, the comment,
 * then headed sections of records and menu items, each line ended by CR LF. ReadConfigFile passes
 * the text and kHeaders to ReadSections, and its callback sends each line to the RadioImage setter
 * for the current section. The image's market code decides the layout on both sides: Japan's
 * packet header is "POSIRAY MENU" where others have "APRS MENU", Europe adds narrow flags after
 * the radio menu, and only the USA writes the Aerolink menu.
 */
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

// A record is written only when it is longer than `minLength` bytes, so short or empty slots drop
// out. With minLength 4, a 4-byte record is skipped and a 5-byte one is written, in tab form.
void AppendRecords(std::string& out, const RadioImage& image, RecordKind kind, int first, int last,
                   std::size_t minLength) {
  for (int i = first; i <= last; ++i) {
    const std::string record = image.GetRecord(kind, i);
    if (record.size() > minLength) AppendLine(out, ToTabForm(kind, record));
  }
}

// Every menu item is written, empty or not, because the reader places menu lines by position and
// not by any key.
void AppendMenu(std::string& out, const RadioImage& image, MenuTable table) {
  for (int n = 0; n < RadioImage::MenuItemCount(table); ++n)
    AppendLine(out, image.GetMenuItem(table, n));
}

// Numbering starts at 1 because ReadSections treats section 0 as "no section" and drops its lines.
enum Section { kMemory = 1, kCall, kVfo, kDtmf, kRadioMenu, kPacketMenu, kSstvMenu, kAerolinkMenu };

// Both packet headers map to kPacketMenu, so a file from either market reads back into the same
// table.
const std::vector<SectionHeader> kHeaders = {
    {"MEMORY DATA", kMemory},   {"CALL DATA", kCall},       {"VFO DATA", kVfo},
    {"DTMF DATA", kDtmf},       {"RADIO MENU", kRadioMenu}, {"POSIRAY MENU", kPacketMenu},
    {"APRS MENU", kPacketMenu}, {"SSTV MENU", kSstvMenu},   {"AEROLINK MENU", kAerolinkMenu},
};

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
  // Memory slots start at 1, while the other record kinds start at 0.
  AppendRecords(out, image, RecordKind::Memory, 1, kLastMemoryIndex, 4);
  AppendLine(out, "CALL DATA");
  AppendRecords(out, image, RecordKind::Call, 0, kCallSlotCount - 1, 4);
  AppendLine(out, "VFO DATA");
  AppendRecords(out, image, RecordKind::Vfo, 0, kBandCount - 1, 4);
  AppendLine(out, "DTMF DATA");
  // DTMF records use a limit of 1, so any record of two or more bytes is kept.
  AppendRecords(out, image, RecordKind::Dtmf, 0, kDtmfSlotCount - 1, 1);
  AppendLine(out, "RADIO MENU");
  AppendMenu(out, image, MenuTable::Radio);
  // The programmable VFO records follow the radio menu items with no header of their own. The
  // reader tells them apart only by position and line length.
  AppendRecords(out, image, RecordKind::ProgrammableVfo, 0, kBandCount - 1, 4);
  // The narrow flags come after the programmable VFO lines, as the reader of the radio menu
  // section expects.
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
  // The market is taken from the image before any line is stored, so the file's own lines cannot
  // change how the rest is read.
  const bool europe = MarketCode(image) == kMarketEurope;
  ReadSections(bytes, kHeaders, comment, [&](int section, int& counter, const std::string& line) {
    switch (section) {
      case kMemory:
        // An index of 0 means the name was not recognised, because memory slots start at 1.
        if (const int index = MemoryIndexFromName(FieldOf(line, 0)))
          image.SetMemoryRecord(index, line);
        break;
      case kCall:
        // A first character of '0' selects call slot 0; any other first character selects slot 1.
        if (!line.empty()) image.SetCallRecord(line[0] == '0' ? 0 : 1, line);
        break;
      case kVfo:
        if (const int band = BandFromFirstCharacter(line); band >= 0)
          image.SetVfoRecord(band, line);
        break;
      case kDtmf:
        if (const int index = DtmfIndexFromNumber(FieldOf(line, 0)); index >= 0)
          image.SetDtmfRecord(index, line);
        break;
      case kRadioMenu:
        // The first MenuItemCount lines are menu items by position. After them, a line longer than
        // 4 bytes is a programmable VFO record placed by its band digit. In Europe, a shorter line
        // is a narrow flag: the first one, at counter 46, sets band 0.
        if (counter < RadioImage::MenuItemCount(MenuTable::Radio)) {
          image.SetRadioMenuItem(counter++, line);
        } else if (line.size() > 4) {
          // After the 46 items: programmable VFO ranges, then Europe's nine narrow flags.
          if (const int band = BandFromFirstCharacter(line); band >= 0)
            image.SetProgrammableVfoRecord(band, line);
        } else if (europe && counter < 46 + kBandCount) {
          image.SetNarrowFlag(counter - 46, line);
          ++counter;
        }
        break;
      case kPacketMenu:
        // Packet, SSTV and Aerolink items are stored by position; the counter restarts at 0 at
        // each header.
        image.SetPacketMenuItem(counter++, line);
        break;
      case kSstvMenu:
        image.SetSstvMenuItem(counter++, line);
        break;
      case kAerolinkMenu:
        image.SetAerolinkMenuItem(counter++, line);
        break;
    }
  });
}

}  // namespace orb
