/*
 * Turns a band's VFO record into the VFO editor's entry and back. Empty stored fields get per-band
 * defaults on load. VfoEnter and BuildVfoRecords share one order: complete the program-VFO boxes
 * and build their record, then parse the frequency and offset, returning early on a parse failure
 * with that record already filled in. The frequency is then fitted against a copy of the image
 * that holds the new program-VFO record, so the fit uses the edges just typed rather than the
 * stored ones.
 */
#include "editing/VfoEditing.h"

#include "image/MarketType.h"
#include "messages/UserTexts.h"

namespace orb {
namespace {

// Only bands 1 and 6 have an "Output Power" choice; every other band writes an empty power field.
bool HasPower(int band) {
  return band == 1 || band == 6;
}

// The power code the radio may report beyond the list's "High", "Mid" and "Low".
constexpr int kExtraLowPower = 3;

// Bands whose record may carry the AM flag.
bool HasAm(int band) {
  return band == 0 || band == 1 || band == 3 || band == 5 || band == 7;
}

// The image as the fitting sees it once the program-VFO boxes are stored.
RadioImage WithProgramVfo(const RadioImage& image, int band, const std::string& record) {
  RadioImage copy = image;
  copy.SetProgrammableVfoRecord(band, record);
  return copy;
}

}  // namespace

// A wide-band-only band is left out unless `wide` is set, so list positions need not match band
// indices; VfoBandIndex maps a caption back to its band.
std::vector<std::string> VfoBandItems(char market, bool wide) {
  std::vector<std::string> items;
  for (int band = 0; band < kBandCount; ++band)
    if (!IsWideBandOnlyBand(band) || wide) items.push_back(BandCaption(band, market));
  return items;
}

int VfoBandIndex(std::string_view name) {
  // Each band has up to two captions; the second is the 440 MHz spelling of the 430 MHz bands.
  static const char* const names[][2] = {
      {"118MHz", nullptr},  {"144MHz", nullptr},    {"S144MHz", nullptr},
      {"200MHz", nullptr},  {"300MHz", nullptr},    {"S300MHz", nullptr},
      {"430MHz", "440MHz"}, {"S430MHz", "S440MHz"}, {"1200MHz", nullptr},
  };
  for (int band = 0; band < kBandCount; ++band)
    for (const char* n : names[band])
      if (n && name == n) return band;
  // An unknown caption falls back to the 1200 MHz band.
  return 8;
}

BandDefaults VfoBandDefaults(int band, char market, std::string_view variant) {
  switch (band) {
    case 0:
      return {"118.000", 3};
    case 1:
    case 2:
      return {DefaultVhfFrequency(market), DefaultVhfStep(market)};
    case 3:
      // No step is laid down for 220 MHz and S300 MHz; the factory records use 12.5 kHz.
      return {"220.000", 3};
    case 4:
    case 5:
      return {"340.000", 3};
    case 6:
    case 7:
      return {DefaultUhfFrequency(market, variant), DefaultUhfStep(market)};
    default:
      return {Default1200Frequency(market), 3};
  }
}

VfoEntry LoadVfoEntry(const RadioImage& image, int band) {
  const char market = MarketCode(image);
  const std::vector<std::string> f = SplitFields(image.GetVfoRecord(band));
  const BandDefaults defaults = VfoBandDefaults(band, market, VariantCode(image));

  VfoEntry e;
  const std::string& rx = FieldAt(f, ChannelField::RxFrequency);
  // An empty stored frequency shows the band default, for example "118.000" for band 0.
  e.rxText = rx.empty() ? defaults.frequency : FrequencyDisplayText(rx);
  e.rxStep = StepIndexFromField(FieldAt(f, ChannelField::Step), defaults.step);
  LoadShiftAndTones(e, f, /*splitAllowed=*/false, kNoDcsCode);

  // Minus 7.6 MHz appears on European radios except variant "06", and is enabled only for bands 4,
  // 6 and 8.
  e.minus76Visible = market == kMarketEurope && VariantCode(image) != "06";
  e.minus76Enabled = e.minus76Visible && (band == 4 || band == 6 || band == 8);

  const std::string& offset = FieldAt(f, ChannelField::Offset);
  if (!offset.empty())
    e.offsetText = OffsetDisplayText(offset);
  else
    e.offsetText = band == 1 || band == 2 ? "0.60" : band == 6 || band == 7 ? "5.00" : "0.00";

  e.powerEnabled = HasPower(band);
  e.power = e.powerEnabled ? StepIndexFromField(FieldAt(f, ChannelField::Power), 0) : 0;
  // A power code of 3 is kept; anything larger is shown as 0, "High".
  if (e.power > kExtraLowPower) e.power = 0;

  e.amVisible = HasAm(band);
  e.am = e.amVisible && FieldAt(f, ChannelField::Am) == "1";

  e.edges = LoadProgramVfo(image, band);
  e.narrowVisible = market == kMarketEurope;
  // The flag is kept as stored even where the box is hidden, so a save gives it back unchanged.
  e.narrow = image.GetNarrowFlag(band) == "1";
  return e;
}

VfoEnterResult VfoEnter(const RadioImage& image, int band, const VfoEntry& entry) {
  // The output starts as the unchanged entry with an empty message and record, so an early return
  // still carries the completed edges and their record.
  VfoEnterResult out{entry, {}, {}};
  out.entry.edges = CompleteProgramVfo(entry.edges, band, BandRangeOf(image, band));
  out.programVfoRecord = ProgrammableVfoRecordText(band, out.entry.edges);

  const auto rx = ParseFrequencyEntry(entry.rxText);
  if (!rx) {
    out.message = kInvalidFrequencyText;
    return out;
  }
  const auto offset = ParseOffsetEntry(entry.offsetText);
  if (!offset) {
    out.message = kInvalidOffsetText;
    return out;
  }
  // Fitting against the image with the new edges lets a frequency be clamped into the range the
  // user just entered.
  const RadioImage fitted = WithProgramVfo(image, band, out.programVfoRecord);
  const Fitted fit = FitToBand(fitted, *rx, band, RangeSource::ProgrammableVfo, entry.rxStep);
  out.entry.rxText = FrequencyDisplayText(RecordFrequency(fit.hz));
  out.entry.rxStep = fit.step;
  out.entry.txText = out.entry.rxText;
  // The parsed offset gains a leading "0" to make the stored field width before it is shown again.
  out.entry.offsetText = OffsetDisplayText("0" + *offset);
  if (fit.changed) out.message = kFrequencyRoundedText;
  return out;
}

VfoSave BuildVfoRecords(const RadioImage& image, int band, const VfoEntry& e) {
  VfoSave out;
  out.edges = CompleteProgramVfo(e.edges, band, BandRangeOf(image, band));
  out.programVfoRecord = ProgrammableVfoRecordText(band, out.edges);
  out.narrowFlag = Flag(e.narrow);

  const auto rx = ParseFrequencyEntry(e.rxText);
  if (!rx) {
    out.vfo.error = kInvalidFrequencyText;
    return out;
  }
  const auto offset = ParseOffsetEntry(e.offsetText);
  if (!offset) {
    out.vfo.error = kInvalidOffsetText;
    return out;
  }
  const RadioImage fitted = WithProgramVfo(image, band, out.programVfoRecord);
  const Fitted fit = FitToBand(fitted, *rx, band, RangeSource::ProgrammableVfo, e.rxStep);
  out.vfo.rounded = fit.changed;
  out.vfo.rxStep = fit.step;
  out.vfo.txStep = fit.step;

  // The band number is written one-based, so band 1 starts the record with "2,".
  std::string r = std::to_string(band + 1) + ',';
  r += RecordFrequency(fit.hz) + ',';
  r += std::to_string(fit.step) + ',';
  r += ShiftAndToneFields(e);
  r += "0" + *offset + ',';
  r += ',';  // field 12 is not used by a VFO
  // The AM flag is written as set only on bands that have AM, even if the entry has it on.
  r += std::string(Flag(e.am && HasAm(band))) + ',';
  r += ",,";  // no split
  // Bands without power leave this field empty, but the trailing comma is always written.
  if (HasPower(band)) r += std::to_string(e.power);
  r += ',';
  out.vfo.record = std::move(r);
  return out;
}

}  // namespace orb
