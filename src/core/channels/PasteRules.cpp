#include "channels/PasteRules.h"

#include <array>
#include <optional>

#include "image/DisplayCharset.h"
#include "image/FrequencyRules.h"
#include "image/MarketType.h"

namespace orb {
namespace {

constexpr std::size_t kDtmfCodeLength = 16;

// Widest text each field 0..16 of a channel record holds (field 0 is never taken from the
// clipboard). A staged field wider than this is garbage and is pasted as empty.
constexpr std::array<std::size_t, 17> kFieldWidths = {3, 11, 1, 1, 1, 1,  1, 1, 2,
                                                      4, 2,  9, 1, 1, 11, 1, 1};

bool AllDigits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Whole number of a digit string; nullopt for an empty or non-digit text.
std::optional<int> Number(std::string_view text) {
  if (text.empty() || text.size() > 6 || !AllDigits(text)) return std::nullopt;
  int n = 0;
  for (char c : text) n = n * 10 + (c - '0');
  return n;
}

bool IsChannelRecord(const std::string& staged) {
  return staged.size() > kLongestStagedDtmfRecord;
}

// Field n of the staged channel record when it fits its width, else "".
std::string StagedField(const RadioImage& image, int n) {
  std::string f = image.GetRecordField(RecordKind::Clipboard, 0, n);
  return f.size() <= kFieldWidths[static_cast<std::size_t>(n)] ? f : std::string();
}

// The staged name cut to its length, or "" when it holds a character the display cannot show.
std::string PastedName(std::string name, char marketCode) {
  if (name.size() > kPastedNameLength) name.resize(kPastedNameLength);
  return IsDisplayText(name, marketCode) ? name : std::string();
}

// Whole MHz of the staged receive frequency (digits 1 to 4 of its 11 digits); nullopt when the
// field is not a frequency.
std::optional<int> StagedMegahertz(const RadioImage& image) {
  const std::string f = image.GetRecordField(RecordKind::Clipboard, 0, ChannelField::RxFrequency);
  if (f.size() != 11 || !AllDigits(f)) return std::nullopt;
  return Number(f.substr(1, 4));
}

bool WithinLimits(int mhz, const std::string& lower, const std::string& upper) {
  const std::optional<int> lo = Number(lower);
  const std::optional<int> hi = Number(upper);
  // A band without limits does not exist for the market type: nothing fits it.
  return lo && hi && mhz >= *lo && mhz <= *hi;
}

bool ChannelFits(const RadioImage& image, GridKind grid, int slot) {
  const std::optional<int> mhz = StagedMegahertz(image);
  if (!mhz) return false;
  const bool wide = IsWideBand(image);
  const int b = BandClass(std::to_string(*mhz), wide);

  if (grid == GridKind::Vfo) {
    const std::string lower =
        image.GetRecordField(RecordKind::ProgrammableVfo, slot, ProgrammableVfoField::Lower);
    const std::string upper =
        image.GetRecordField(RecordKind::ProgrammableVfo, slot, ProgrammableVfoField::Upper);
    if (!WithinLimits(*mhz, lower, upper)) return false;
  } else {
    const std::string lower = image.GetRecordField(RecordKind::BandLimit, b, BandLimitField::Lower);
    const std::string upper = image.GetRecordField(RecordKind::BandLimit, b, BandLimitField::Upper);
    if (!WithinLimits(*mhz, lower, upper)) return false;
  }

  switch (grid) {
    case GridKind::Memory:
      return true;
    case GridKind::Vfo: {
      // A sub-band VFO takes records of its main band.
      const int t = slot;
      return b == t || (b == 1 && t == 2) || (b == 6 && t == 7) || (b == 4 && t == 5);
    }
    case GridKind::Call:
      if (slot == 0) return b == 1 || (wide && (b == 0 || b == 3 || b == 4));
      return b == 6 || (wide && (b == 4 || b == 8));
    case GridKind::Dtmf:
      return false;
  }
  return false;
}

bool SlotInGrid(GridKind grid, int slot) {
  switch (grid) {
    case GridKind::Memory:
      return slot >= 1 && slot <= kLastMemoryIndex;
    case GridKind::Vfo:
      return slot >= 0 && slot < kBandCount;
    case GridKind::Call:
      return slot >= 0 && slot < kCallSlotCount;
    case GridKind::Dtmf:
      return slot >= 0 && slot < kDtmfSlotCount;
  }
  return false;
}

std::string PastedDtmfRecord(const RadioImage& image, int slot) {
  std::string code = image.GetRecordField(RecordKind::ClipboardAsDtmf, 0, DtmfField::Code);
  if (code.size() > kDtmfCodeLength) code.clear();
  const std::string name = image.GetRecordField(RecordKind::ClipboardAsDtmf, 0, DtmfField::Name);
  std::string record = "0" + std::to_string(slot) + "," + code + ",";
  record += PastedName(name, MarketCode(image));
  return record;
}

// Identity of the target: the channel name of a memory slot, field 0 of the VFO or call record
// (the band or call-channel number, which an empty target slot still has by its position).
std::string TargetIdentity(const RadioImage& image, GridKind grid, int slot) {
  if (grid == GridKind::Memory) return MemoryChannelName(slot);
  const RecordKind kind = RecordKindOfGrid(grid);
  std::string identity = image.GetRecordField(kind, slot, ChannelField::Identity);
  if (identity.empty()) identity = std::to_string(grid == GridKind::Vfo ? slot + 1 : slot);
  return identity;
}

std::string PastedChannelRecord(const RadioImage& image, ClipboardSource source, GridKind grid,
                                int slot) {
  const char market = MarketCode(image);
  const bool companion = source == ClipboardSource::Companion;
  auto f = [&](int n) { return StagedField(image, n); };
  const std::string identity = TargetIdentity(image, grid, slot);

  std::string shift = f(ChannelField::Shift);
  if (market != kMarketEurope && shift > "2") shift = "0";
  std::string dcs = f(ChannelField::Dcs);
  if (dcs.empty() || companion) dcs = "0";
  std::string dcsCode = f(ChannelField::DcsCode);
  if (dcsCode.empty() || companion) dcsCode = "0010";
  const std::string frequency = f(ChannelField::RxFrequency);
  std::string offset = f(ChannelField::Offset);
  if (offset.empty()) {
    // The third digit is below 3 for the 144 MHz band (00145000000) and for 1200 MHz as well
    // (01295000000): both get the 0.6 MHz default.
    if (frequency[2] < '3')
      offset = "000600000";
    else if (market == kMarketEurope)
      offset = "001600000";
    else
      offset = "005000000";
  }

  std::string r = identity + "," + frequency;
  r += "," + f(ChannelField::Step) + "," + shift + "," + f(ChannelField::Reverse) + "," +
       f(ChannelField::Tone) + "," + f(ChannelField::Ctcss) + "," + dcs + "," +
       f(ChannelField::ToneFrequency) + "," + dcsCode + "," + f(ChannelField::CtcssFrequency) +
       "," + offset;

  switch (grid) {
    case GridKind::Vfo: {
      r += ",," + f(ChannelField::Am) + ",,,";
      // Only the 144 MHz and 430/440 MHz main bands have an output power setting.
      if (identity == "2" || identity == "7") {
        const std::string power = f(ChannelField::Power);
        r += (power == "0" || power == "2" || power == "3") ? power : std::string("0");
      }
      r += ",";
      break;
    }
    case GridKind::Call:
      r += ",," + f(ChannelField::Am) + "," + f(ChannelField::TxFrequency) + "," +
           f(ChannelField::TxStep) + ",,";
      break;
    case GridKind::Memory: {
      r += ",";
      // Program-scan edges carry no lockout.
      const char first = identity.empty() ? '\0' : identity[0];
      if (first != 'L' && first != 'U' && first != 'P') {
        const std::string lockout = f(ChannelField::Lockout);
        r += lockout.empty() ? std::string("0") : lockout;
      }
      r += "," + f(ChannelField::Am) + "," + f(ChannelField::TxFrequency) + "," +
           f(ChannelField::TxStep) + ",,";
      r += PastedName(image.GetRecordField(RecordKind::Clipboard, 0, ChannelField::Name), market);
      break;
    }
    case GridKind::Dtmf:
      return {};
  }
  return r;
}

}  // namespace

bool PasteFits(const RadioImage& image, GridKind grid, int slot) {
  if (!SlotInGrid(grid, slot)) return false;
  const std::string staged = image.GetClipboardRecord();
  if (staged.empty()) return false;
  if (!IsChannelRecord(staged)) return grid == GridKind::Dtmf;
  return ChannelFits(image, grid, slot);
}

std::string PastedRecord(const RadioImage& image, ClipboardSource source, GridKind grid, int slot) {
  if (!PasteFits(image, grid, slot)) return {};
  if (grid == GridKind::Dtmf) return PastedDtmfRecord(image, slot);
  return PastedChannelRecord(image, source, grid, slot);
}

bool PasteRecord(RadioImage& image, ClipboardSource source, GridKind grid, int slot) {
  const std::string record = PastedRecord(image, source, grid, slot);
  if (record.empty()) return false;
  image.SetRecord(RecordKindOfGrid(grid), slot, record);
  return true;
}

}  // namespace orb
