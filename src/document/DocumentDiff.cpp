/*
 * Compares two radio images slot by slot and lists each slot whose stored text differs, with a
 * readable slot name and both values. A Differ walks the memory, call, VFO, DTMF, programmable VFO
 * and narrow records and four menu tables, appending to its public out vector. DiffImages picks
 * the groups by scope, and DiffDocuments adds the comment. Captions come from image a's market
 * code.
 */
#include "document/DocumentDiff.h"

#include "document/Document.h"
#include "image/MarketType.h"
#include "image/TextCodec.h"

namespace orb {
namespace {

// Call slot 0 is captioned as band index 1, and slot 1 as band index 6.
constexpr int kCallBands[kCallSlotCount] = {1, 6};  // 144 MHz and 430/440 MHz call channels

class Differ {
 public:
  Differ(const RadioImage& a, const RadioImage& b) : a_(a), b_(b), market_(MarketCode(a)) {}

  void Records(RecordKind kind, int first, int last, const std::string& prefix, bool byBand) {
    for (int i = first; i <= last; ++i) {
      // Band-indexed records are named by BandCaption for the market; the others by their index
      // number.
      const std::string name = byBand ? BandCaption(i, market_) : std::to_string(i);
      Compare(prefix + name, a_.GetRecord(kind, i), b_.GetRecord(kind, i));
    }
  }

  void Memory() {
    for (int i = 1; i <= kLastMemoryIndex; ++i)
      Compare("Memory " + MemoryChannelName(i), a_.GetMemoryRecord(i), b_.GetMemoryRecord(i));
  }

  void Calls() {
    for (int i = 0; i < kCallSlotCount; ++i)
      Compare("Call " + BandCaption(kCallBands[i], market_), a_.GetCallRecord(i),
              b_.GetCallRecord(i));
  }

  void Menu(MenuTable table, const std::string& prefix) {
    for (int n = 0; n < RadioImage::MenuItemCount(table); ++n)
      Compare(prefix + std::to_string(n), a_.GetMenuItem(table, n), b_.GetMenuItem(table, n));
  }

  void Compare(std::string slot, std::string before, std::string after) {
    // Equal values give no entry, and entries keep the order of the calls.
    if (before != after) out.push_back({std::move(slot), std::move(before), std::move(after)});
  }

  std::vector<DiffEntry> out;

 private:
  const RadioImage& a_;
  const RadioImage& b_;
  char market_;
};

}  // namespace

std::vector<DiffEntry> DiffImages(const RadioImage& a, const RadioImage& b, DiffScope scope) {
  Differ d(a, b);
  if (scope.channels) {
    d.Memory();
    d.Calls();
    d.Records(RecordKind::Vfo, 0, kBandCount - 1, "VFO ", true);
    d.Records(RecordKind::Dtmf, 0, kDtmfSlotCount - 1, "DTMF ", false);
    d.Records(RecordKind::ProgrammableVfo, 0, kBandCount - 1, "Program VFO ", true);
    d.Records(RecordKind::NarrowFlag, 0, kBandCount - 1, "Narrow ", true);
  }
  if (scope.menus) {
    d.Menu(MenuTable::Radio, "Radio menu ");
    d.Menu(MenuTable::Packet, MarketCode(a) == kMarketJapan ? "POSIRAY menu " : "APRS menu ");
    d.Menu(MenuTable::Sstv, "SSTV menu ");
    d.Menu(MenuTable::Aerolink, "Aerolink menu ");
  }
  return std::move(d.out);
}

std::vector<DiffEntry> DiffDocuments(const Document& a, const Document& b) {
  std::vector<DiffEntry> out = DiffImages(a.Image(), b.Image());
  if (a.Comment() != b.Comment()) out.push_back({"Comment", a.Comment(), b.Comment()});
  return out;
}

std::string DiffLine(const DiffEntry& entry, char marketCode) {
  // Slot and both values are tab-separated, with the values decoded from the image's bytes using
  // the given market code.
  return entry.slot + '\t' + BytesToUtf8(entry.before, marketCode) + '\t' +
         BytesToUtf8(entry.after, marketCode);
}

}  // namespace orb
