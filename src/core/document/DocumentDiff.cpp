/*
 * Compares two radio images slot by slot and menu item by menu item, collecting one DiffEntry for
 * each record that differs under a name a user knows; DiffDocuments adds the comment. Differ walks
 * the record kinds and menu tables in a fixed order and appends to its out vector. It tags each
 * record entry with its kind, so ChangedFields can later split channel and DTMF records into named
 * fields with frequencies in MHz. DiffLine turns an entry into one tab-separated terminal line.
 */
#include "document/DocumentDiff.h"

#include "document/Document.h"
#include "file/TerminalText.h"
#include "image/MarketType.h"
#include "image/TextCodec.h"

namespace orb {
namespace {

// Call slot 0 is named with band 1, every other call slot with band 6.
constexpr int kCallBands[kCallSlotCount] = {1, 6};  // 144 MHz and 430/440 MHz call channels

class Differ {
 public:
  Differ(const RadioImage& a, const RadioImage& b) : a_(a), b_(b), market_(MarketCode(a)) {}

  void Records(RecordKind kind) {
    // Memory slot 0 is skipped, so memory comparison starts at index 1.
    const int first = kind == RecordKind::Memory ? 1 : 0;
    for (int i = first; i < RadioImage::SlotCount(kind); ++i) {
      Compare(DiffSlotName(kind, i, market_), a_.GetRecord(kind, i), b_.GetRecord(kind, i));
      // Compare appends only on a difference, so a last entry bearing this slot's name was just
      // added; it is then marked as a record of this kind.
      if (!out.empty() && out.back().slot == DiffSlotName(kind, i, market_)) {
        out.back().record = true;
        out.back().kind = kind;
      }
    }
  }

  void Menu(MenuTable table) {
    for (int n = 0; n < RadioImage::MenuItemCount(table); ++n)
      if (a_.GetMenuItem(table, n) != b_.GetMenuItem(table, n))
        out.push_back({DiffMenuName(table, n, market_), a_.GetMenuItem(table, n),
                       b_.GetMenuItem(table, n), table, n});
  }

  // Entries from here keep menuItem -1 and record false unless Records marks them afterwards.
  void Compare(std::string slot, std::string before, std::string after) {
    if (before != after) out.push_back({std::move(slot), std::move(before), std::move(after)});
  }

  std::vector<DiffEntry> out;

 private:
  const RadioImage& a_;
  const RadioImage& b_;
  char market_;
};

// Names of the fields of a channel record (field 0 is the slot itself) and of a DTMF record.
constexpr const char* kChannelFields[] = {
    "",         "Frequency", "Step",           "Shift",    "Reverse",         "Tone",
    "CTCSS",    "DCS",       "Tone frequency", "DCS code", "CTCSS frequency", "Offset",
    "Lock out", "AM",        "Tx frequency",   "Tx step",  "Output power",    "Name"};
constexpr const char* kDtmfFields[] = {"", "Code", "Name"};

// "145.50000" from 11 (or 9, an offset) Hz digits; other text as it is.
std::string InMhz(const std::string& hz) {
  // Only all-digit fields of exactly 11 or 9 characters are converted; anything else is returned
  // unchanged.
  if ((hz.size() != 11 && hz.size() != 9) ||
      hz.find_first_not_of("0123456789") != std::string::npos)
    return hz;
  // "00145500000": 145500000 / 1000000 = 145; 145500000 % 1000000 = 500000, /10 = 50000, +1000000
  // = "1050000", substr(2) = "50000", giving "145.50000".
  const long long value = std::stoll(hz);
  return std::to_string(value / 1000000) + "." +
         std::to_string(1000000 + (value % 1000000) / 10).substr(2);
}

}  // namespace

std::vector<FieldChange> ChangedFields(const DiffEntry& entry) {
  const bool channel =
      entry.record && (entry.kind == RecordKind::Memory || entry.kind == RecordKind::Call ||
                       entry.kind == RecordKind::Vfo);
  const bool dtmf = entry.record && entry.kind == RecordKind::Dtmf;
  // Menu items, the comment, programmable VFOs and narrow flags come back as one unnamed change
  // holding both whole values.
  if (!channel && !dtmf) return {{"", entry.before, entry.after}};
  // An empty slot on one side: the whole record on the other.
  if (entry.before.empty() || entry.after.empty()) return {{"", entry.before, entry.after}};
  // Fields 1..17 of a channel record and 1..2 of a DTMF record, matching the name tables; field 0
  // is never compared.
  const int last = channel ? 17 : 2;
  std::vector<FieldChange> changes;
  for (int f = 1; f <= last; ++f) {
    std::string before = FieldOf(entry.before, f, last);
    std::string after = FieldOf(entry.after, f, last);
    if (before == after) continue;
    // Fields 1, 11 and 14 are the frequency, the offset and the transmit frequency in
    // kChannelFields.
    const bool mhz = channel && (f == 1 || f == 11 || f == 14);
    changes.push_back({channel ? kChannelFields[f] : kDtmfFields[f], mhz ? InMhz(before) : before,
                       mhz ? InMhz(after) : after});
  }
  return changes;
}

std::string DiffSlotName(RecordKind kind, int index, char marketCode) {
  switch (kind) {
    case RecordKind::Memory:
      return "Memory " + MemoryChannelName(index);
    case RecordKind::Call:
      return "Call " + BandCaption(kCallBands[index == 0 ? 0 : 1], marketCode);
    case RecordKind::Vfo:
      return "VFO " + BandCaption(index, marketCode);
    case RecordKind::ProgrammableVfo:
      return "Program VFO " + BandCaption(index, marketCode);
    case RecordKind::NarrowFlag:
      return "Narrow " + BandCaption(index, marketCode);
    case RecordKind::Dtmf:
      return "DTMF " + std::to_string(index);
    default:
      return "Slot " + std::to_string(index);
  }
}

std::string DiffMenuName(MenuTable table, int item, char marketCode) {
  const char* prefix = "Radio menu ";
  // The packet table takes the POSIRAY name only for the Japan market code.
  if (table == MenuTable::Packet)
    prefix = marketCode == kMarketJapan ? "POSIRAY menu " : "APRS menu ";
  else if (table == MenuTable::Sstv)
    prefix = "SSTV menu ";
  else if (table == MenuTable::Aerolink)
    prefix = "Aerolink menu ";
  return prefix + std::to_string(item);
}

std::vector<DiffEntry> DiffImages(const RadioImage& a, const RadioImage& b, DiffScope scope) {
  Differ d(a, b);
  if (scope.channels) {
    // The order of kinds here, then of tables below, is the order of the returned entries.
    for (RecordKind kind : {RecordKind::Memory, RecordKind::Call, RecordKind::Vfo, RecordKind::Dtmf,
                            RecordKind::ProgrammableVfo, RecordKind::NarrowFlag})
      d.Records(kind);
  }
  if (scope.menus) {
    for (MenuTable table :
         {MenuTable::Radio, MenuTable::Packet, MenuTable::Sstv, MenuTable::Aerolink})
      d.Menu(table);
  }
  return std::move(d.out);
}

std::vector<DiffEntry> DiffDocuments(const Document& a, const Document& b) {
  // The comment is compared after the images, so its entry is always last.
  std::vector<DiffEntry> out = DiffImages(a.Image(), b.Image());
  if (a.Comment() != b.Comment()) out.push_back({"Comment", a.Comment(), b.Comment()});
  return out;
}

std::string DiffLine(const DiffEntry& entry, char marketCode) {
  // Control characters in a value (a comment may hold a tab or an escape sequence) are written
  // as visible escapes, so each line keeps its three columns and cannot steer the terminal.
  auto shown = [marketCode](const std::string& bytes) {
    return TerminalText(BytesToUtf8(bytes, marketCode));
  };
  return entry.slot + '\t' + shown(entry.before) + '\t' + shown(entry.after);
}

}  // namespace orb
