/*
 * Load turns a call record's fields into an editor entry, filling empty fields with the market's
 * defaults. CallEnter and BuildCallRecord both parse the texts and fit the receive frequency to
 * the limits of the band CallEffectiveBand picks. CallEnter passes CallFitting::Enter and
 * BuildCallRecord passes CallFitting::Save, so the same typed frequency can be fitted to a
 * different band on Enter than on save. CallEnter returns the fitted entry with its note.
 * BuildCallRecord writes the comma-separated record.
 */
#include "editing/CallEditing.h"

#include "image/MarketType.h"
#include "messages/UserTexts.h"

namespace orb {

// Only the USA market code gets "440MHz"; every other code gets "430MHz".
std::vector<std::string> CallBandItems(char marketCode) {
  return {"144MHz", marketCode == kMarketUsa ? "440MHz" : "430MHz"};
}

// Traced for a wide-band radio: channel 0 keeps band class 0, turns 3 and above into 3, else 1.
// Channel 1 with band class 2 gives 4 on Enter but 6 on save, band class 4 gives 4 on both, 8
// stays 8. On a narrow radio the result is 1 or 6.
int CallEffectiveBand(int channel, int b, bool wide, CallFitting when) {
  if (channel == 0) {
    if (b == 0 && wide) return 0;
    if (wide && b >= 3) return 3;
    return 1;
  }
  if (wide && (when == CallFitting::Enter ? b <= 4 : b == 4)) return 4;
  if (wide && b == 8) return 8;
  return 6;
}

ChannelEntry LoadCallEntry(const RadioImage& image, int channel) {
  const char market = MarketCode(image);
  const bool wide = IsWideBand(image);
  const std::vector<std::string> f = SplitFields(image.GetCallRecord(channel));

  ChannelEntry e;
  const std::string& rx = FieldAt(f, ChannelField::RxFrequency);
  // An empty receive field shows the market's default frequency for the channel; the UHF default
  // also depends on the variant code.
  if (!rx.empty())
    e.rxText = FrequencyDisplayText(rx);
  else
    e.rxText = channel == 0 ? DefaultVhfFrequency(market)
                            : DefaultUhfFrequency(market, VariantCode(image));
  e.rxStep = StepIndexFromField(FieldAt(f, ChannelField::Step),
                                channel == 0 ? DefaultVhfStep(market) : DefaultUhfStep(market));
  // Split is allowed on call channels, and an empty DCS field shows no DCS selection.
  LoadShiftAndTones(e, f, /*splitAllowed=*/true, kNoDcsCode);

  // A split channel keeps its stored offset too, so a save writes back what was there.
  const std::string& offset = FieldAt(f, ChannelField::Offset);
  // An empty offset field shows "0.60" on the VHF channel and "5.00" on the UHF one.
  e.offsetText = !offset.empty() ? OffsetDisplayText(offset) : channel == 0 ? "0.60" : "5.00";

  // The -7.6 MHz shift is shown for the Europe market except variant "06", and can be chosen only
  // on the UHF channel.
  e.minus76Visible = market == kMarketEurope && VariantCode(image) != "06";
  e.minus76Enabled = e.minus76Visible && channel == 1;

  // The VHF call channel always offers AM; the UHF one only where AmBarred does not hold.
  e.amVisible = channel == 0 || !AmBarred(e.rxText, wide);
  e.am = e.amVisible && FieldAt(f, ChannelField::Am) == "1";
  return e;
}

Normalised<ChannelEntry> CallEnter(const RadioImage& image, int channel,
                                   const ChannelEntry& entry) {
  const auto rx = ParseFrequencyEntry(entry.rxText);
  const auto tx = ParseFrequencyEntry(entry.txText);
  // A text that does not parse returns the entry as typed, with the error to show.
  if (!rx || !tx) return {entry, kInvalidFrequencyText};
  const auto offset = ParseOffsetEntry(entry.offsetText);
  if (!offset) return {entry, kInvalidOffsetText};

  const bool wide = IsWideBand(image);
  const int band = CallEffectiveBand(channel, BandClass(*rx, wide), wide, CallFitting::Enter);
  ChannelEntry e = entry;
  const Fitted fitRx = FitToBand(image, *rx, band, RangeSource::BandLimits, e.rxStep);
  e.rxText = FrequencyDisplayText(RecordFrequency(fitRx.hz));
  e.rxStep = fitRx.step;

  // AM is worked out again from the fitted text, so a frequency moved into a no-AM range also
  // loses its AM mark.
  e.amVisible = band != 8 && !InNoAmRange(e.rxText);
  if (!e.amVisible) e.am = false;

  const bool txChanged = NormaliseTransmitAndOffset(image, e, *tx, band, *offset);
  return {e, fitRx.changed || txChanged ? kFrequencyRoundedText : ""};
}

BuiltRecord BuildCallRecord(const RadioImage& image, int channel, const ChannelEntry& e) {
  BuiltRecord out;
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
  const int band = CallEffectiveBand(channel, BandClass(*rx, wide), wide, CallFitting::Save);
  const Fitted fitRx = FitToBand(image, *rx, band, RangeSource::BandLimits, e.rxStep);
  const std::string rxRecord = RecordFrequency(fitRx.hz);
  out.rounded = fitRx.changed;
  out.rxStep = fitRx.step;
  out.txStep = e.txStep;
  // The AM flag is taken from the fitted record frequency, not from the entry's `amVisible`.
  const bool am = e.am && band != 8 && !InNoAmRange(FrequencyDisplayText(rxRecord));

  // Record order: channel number, receive frequency, step, the shift and tone fields, offset,
  // empty lock-out, AM, then the transmit fields.
  std::string r = std::to_string(channel == 0 ? 0 : 1) + ',';
  r += rxRecord + ',';
  r += std::to_string(fitRx.step) + ',';
  r += ShiftAndToneFields(e);
  r += "0" + *offset + ',';
  r += ',';  // no lock-out on call channels
  r += std::string(Flag(am)) + ',';
  // Only a split writes a transmit frequency; the other shifts leave those fields empty, because a
  // load takes a non-empty transmit field as a split.
  if (e.shift == ShiftChoice::Split) {
    const Fitted fitTx = FitToBand(image, *tx, band, RangeSource::BandLimits, e.txStep);
    out.rounded = out.rounded || fitTx.changed;
    out.txStep = fitTx.step;
    r += RecordFrequency(fitTx.hz) + ',' + std::to_string(fitTx.step) + ",,";
  } else {
    r += ",,,";
  }
  out.record = std::move(r);
  return out;
}

}  // namespace orb
