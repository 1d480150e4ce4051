/*
 * Converts between a memory record's comma-separated fields and the editor's MemoryEntry. Loading
 * fills market defaults where fields are empty. MemoryEnter and BuildMemoryRecord both parse the
 * boxes, fit the receive frequency to its band and step, and report any rounding; the first
 * rewrites the controls, the second assembles the record text. The band class of the receive
 * frequency also decides whether the -7.6 shift and AM are offered.
 */
#include "editing/MemoryEditing.h"

#include "image/MarketType.h"
#include "messages/UserTexts.h"

namespace orb {
namespace {

bool Minus76Offered(const RadioImage& image) {
  // The -7.6 shift is offered only on European radios whose variant code is not "06".
  return MarketCode(image) == kMarketEurope && VariantCode(image) != "06";
}

}  // namespace

MemoryEntry LoadMemoryEntry(const RadioImage& image, int position) {
  const char market = MarketCode(image);
  const bool wide = IsWideBand(image);
  const std::vector<std::string> f = SplitFields(image.GetMemoryRecord(position));

  MemoryEntry e;
  const std::string& rx = FieldAt(f, ChannelField::RxFrequency);
  // An empty receive field shows the market's default VHF frequency rather than a blank box.
  e.rxText = rx.empty() ? DefaultVhfFrequency(market) : FrequencyDisplayText(rx);
  e.rxStep = StepIndexFromField(FieldAt(f, ChannelField::Step), DefaultVhfStep(market));
  LoadShiftAndTones(e, f, /*splitAllowed=*/true, /*emptyDcsIndex=*/0);

  const std::string& offset = FieldAt(f, ChannelField::Offset);
  if (!offset.empty()) {
    e.offsetText = OffsetDisplayText(offset);
  } else {
    const int band = BandClass(e.rxText, wide);
    // With no stored offset, band classes 0 and 1 get 0.60, classes 4, 6 and 8 get 5.00, and the
    // rest get an empty box.
    e.offsetText = band <= 1 ? "0.60" : band == 4 || band == 6 || band == 8 ? "5.00" : "";
  }

  e.minus76Visible = Minus76Offered(image);
  // The first character of the transmit text is compared as a character, so "3..." enables the
  // option and "1..." does not.
  e.minus76Enabled = e.minus76Visible && !e.txText.empty() && e.txText[0] > '2';

  // Positions above kMemoryChannelCount are the scan edges; they always load with lock-out off and
  // disabled.
  const bool edge = position > kMemoryChannelCount;
  e.lockoutEnabled = !edge;
  e.lockout = !edge && FieldAt(f, ChannelField::Lockout) == "1";

  e.name = image.GetRecordField(RecordKind::Memory, position, ChannelField::Name);
  e.amVisible = !AmBarred(e.rxText, wide);
  e.am = e.amVisible && FieldAt(f, ChannelField::Am) == "1";
  return e;
}

Normalised<MemoryEntry> MemoryEnter(const RadioImage& image, const MemoryEntry& entry) {
  const auto rx = ParseFrequencyEntry(entry.rxText);
  const auto tx = ParseFrequencyEntry(entry.txText);
  // A parse failure returns the entry unchanged with the message, and the caller then shows only
  // the message.
  if (!rx || !tx) return {entry, kInvalidFrequencyText};
  const auto offset = ParseOffsetEntry(entry.offsetText);
  if (!offset) return {entry, kInvalidOffsetText};

  const bool wide = IsWideBand(image);
  MemoryEntry e = entry;
  const int band = BandClass(*rx, wide);
  const Fitted fitRx = FitToBand(image, *rx, band, RangeSource::BandLimits, e.rxStep);
  e.rxText = FrequencyDisplayText(RecordFrequency(fitRx.hz));
  e.rxStep = fitRx.step;

  if (!Minus76Offered(image)) {
    e.minus76Enabled = false;
  } else if (band < 4) {
    e.minus76Enabled = false;
    // A -7.6 shift left over when the frequency falls below band class 4 drops back to simplex.
    if (e.shift == ShiftChoice::Minus76) e.shift = ShiftChoice::Simplex;
  } else {
    e.minus76Enabled = true;
  }

  e.amVisible = !AmBarred(e.rxText, wide);
  if (!e.amVisible) e.am = false;

  const bool txChanged = NormaliseTransmitAndOffset(image, e, *tx, band, *offset);
  // Rounding in either the receive or the transmit part gives the rounding notice; otherwise the
  // message is empty.
  return {e, fitRx.changed || txChanged ? kFrequencyRoundedText : ""};
}

BuiltRecord BuildMemoryRecord(const RadioImage& image, int position, const MemoryEntry& e) {
  BuiltRecord out;
  // The hidden transmit box of a channel without split holds the receive text; it is checked
  // all the same.
  const auto rx = ParseFrequencyEntry(e.rxText);
  const auto tx = ParseFrequencyEntry(e.txText);
  if (!rx || !tx) {
    out.error = kInvalidFrequencyText;
    return out;
  }
  const auto offset = ParseOffsetEntry(e.offsetText);
  if (!offset) {
    out.error = kInvalidOffsetText;
    return out;
  }

  const bool wide = IsWideBand(image);
  const int band = BandClass(*rx, wide);
  const Fitted fitRx = FitToBand(image, *rx, band, RangeSource::BandLimits, e.rxStep);
  const std::string rxRecord = RecordFrequency(fitRx.hz);
  out.rounded = fitRx.changed;
  out.rxStep = fitRx.step;
  out.txStep = e.txStep;

  const bool edge = position > kMemoryChannelCount;
  // AM is checked again against the fitted frequency, since fitting can move it into a band that
  // bars AM.
  const bool am = e.am && e.amVisible && !AmBarred(FrequencyDisplayText(rxRecord), wide);

  std::string r = MemoryChannelName(position) + ',';
  r += rxRecord + ',';
  r += std::to_string(fitRx.step) + ',';
  r += ShiftAndToneFields(e);
  // The offset field is the parsed offset text with a "0" in front.
  r += "0" + *offset + ',';
  r += std::string(Flag(e.lockout && !edge)) + ',';
  r += std::string(Flag(am)) + ',';
  // Both branches write the same number of fields before the name, so the name always lands in the
  // same column.
  if (e.shift == ShiftChoice::Split) {
    const Fitted fitTx = FitToBand(image, *tx, band, RangeSource::BandLimits, e.txStep);
    out.rounded = out.rounded || fitTx.changed;
    out.txStep = fitTx.step;
    r += RecordFrequency(fitTx.hz) + ',' + std::to_string(fitTx.step) + ",,";
  } else {
    r += ",,,";
  }
  r += e.name;
  out.record = std::move(r);
  return out;
}

}  // namespace orb
