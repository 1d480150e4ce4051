/*
 * Converts between record fields and editor entry values for the memory, VFO and call editors.
 * Step, tone and DCS codes map to list indexes and back. Receive texts are tested for the no-AM
 * ranges, and record frequencies are padded to eleven digits. FitToBand wraps the band fitting
 * with a step code. LoadShiftAndTones reads fields 3 to 10 and ShiftAndToneFields writes them in
 * the same layout.
 */
#include "editing/ChannelEntry.h"

#include <cstdio>
#include <tuple>

#include "image/RecordFormats.h"

namespace orb {
namespace {

// An empty text counts as not all digits, so "" fails every check built on it.
bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

bool ShowsOtherValues(const ChannelEntry& a, const ChannelEntry& b) {
  // Only the values shown in the controls are compared; `reverseEnabled`, the -7.6 MHz flags and
  // `amVisible` are left out, which is what sets this apart from operator==.
  const auto values = [](const ChannelEntry& e) {
    return std::tie(e.rxText, e.rxStep, e.shift, e.reverse, e.offsetText, e.txText, e.txStep,
                    e.squelch, e.toneIndex, e.ctcssIndex, e.dcsIndex, e.am);
  };
  return values(a) != values(b);
}

int StepIndexFromField(std::string_view field, int fallback) {
  // Only a single digit is a step code: "3" gives 3, while "12" and "" give `fallback`.
  if (field.size() == 1 && field[0] >= '0' && field[0] <= '9') return field[0] - '0';
  return fallback;
}

int ToneIndexFromCode(std::string_view code) {
  // "05" gives 3 and "39" gives 37; "00", "40" and any text of three or more characters give the
  // default.
  if (!AllDigits(code) || code.size() > 2) return kDefaultToneIndex;
  const int n = std::stoi(std::string(code));
  if (n == 1) return 0;
  if (n == 2) return 1;
  if (n >= 3 && n <= 39) return n - 2;
  return kDefaultToneIndex;
}

std::string ToneCodeFromIndex(int index) {
  // Index 5 gives code 7, written "07"; index 0 and any negative index give "01".
  const int code = index <= 0 ? 1 : index + 2;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", code);
  return buf;
}

int DcsIndexFromField(std::string_view field, int fallback) {
  if (field.empty()) return fallback;
  // A field that names no code ("0000", as written with no code selected) shows none, so a
  // save gives it back unchanged.
  if (field.size() < 3 || !AllDigits(field.substr(0, 3))) return kNoDcsCode;
  // "0120" gives position 12 and index 11; a position above the size of the DCS table shows no
  // code.
  const int position = std::stoi(std::string(field.substr(0, 3)));
  if (position < 1 || position > static_cast<int>(kDcsCodes.size())) return kNoDcsCode;
  return position - 1;
}

std::string DcsFieldFromIndex(int index) {
  char buf[16];
  // The position is padded to three digits and a "0" follows: index 11 gives "0120".
  std::snprintf(buf, sizeof buf, "%03d0", index < 0 ? 0 : index + 1);
  return buf;
}

std::string RecordFrequency(std::string_view hz) {
  std::string out(hz);
  // Nine digits "145000000" become "00145000000"; texts of eleven or more characters are left as
  // they are.
  if (out.size() < 11) out.insert(0, 11 - out.size(), '0');
  return out;
}

bool InNoAmRange(std::string_view rx) {
  // Tests the leading characters: "478.000" starts "4", "7" and is in range, "446.000" is not.
  if (rx.size() >= 2 && rx[0] == '4' && rx[1] > '6' && rx[1] <= '9') return true;
  return !rx.empty() && rx[0] == '5';
}

bool AmBarred(std::string_view rx, bool wideBand) {
  return BandClass(rx, wideBand) == 8 || InNoAmRange(rx);
}

Fitted FitToBand(const RadioImage& image, std::string hz, int band, RangeSource source, int step) {
  // A step outside 0..9 is fitted as step code '0'; the returned step is read back from the code
  // after the fitting, and `hz` is a copy, so the caller's text stays as it was.
  char code = static_cast<char>('0' + (step >= 0 && step <= 9 ? step : 0));
  const bool changed = FitFrequencyToBand(hz, band, source, code, image);
  return {std::move(hz), code - '0', changed};
}

bool NormaliseTransmitAndOffset(const RadioImage& image, ChannelEntry& e, const std::string& txHz,
                                int band, const std::string& offsetHz) {
  bool changed = false;
  // A split transmit frequency is fitted to the same band with its own step; otherwise the
  // transmit row copies the receive text.
  if (e.shift == ShiftChoice::Split) {
    const Fitted fitTx = FitToBand(image, txHz, band, RangeSource::BandLimits, e.txStep);
    e.txText = FrequencyDisplayText(RecordFrequency(fitTx.hz));
    e.txStep = fitTx.step;
    changed = fitTx.changed;
  } else {
    e.txText = e.rxText;
  }
  // The offset box shows the parsed offset with the same leading "0" that BuildCallRecord writes.
  e.offsetText = OffsetDisplayText("0" + offsetHz);
  return changed;
}

void LoadShiftAndTones(ChannelEntry& e, const std::vector<std::string>& f, bool splitAllowed,
                       int emptyDcsIndex) {
  const std::string& shift = FieldAt(f, ChannelField::Shift);
  const std::string& tx = FieldAt(f, ChannelField::TxFrequency);
  // The transmit step starts as the receive step; only a split reads its own.
  e.txStep = e.rxStep;
  // A shift code wins over a stored transmit frequency, so a record with both loads as a shift.
  if (shift == "1" || shift == "2" || shift == "3") {
    e.shift = shift == "1"   ? ShiftChoice::Plus
              : shift == "2" ? ShiftChoice::Minus
                             : ShiftChoice::Minus76;
    e.txText = e.rxText;
  } else if (splitAllowed && !tx.empty()) {
    e.shift = ShiftChoice::Split;
    e.txText = FrequencyDisplayText(tx);
    e.txStep = StepIndexFromField(FieldAt(f, ChannelField::TxStep), e.rxStep);
  } else {
    e.shift = ShiftChoice::Simplex;
    e.txText = e.rxText;
  }

  const bool split = e.shift == ShiftChoice::Split;
  // A split channel cannot reverse: the box is disabled and the mark cleared whatever field 5
  // holds.
  e.reverseEnabled = !split;
  e.reverse = !split && FieldAt(f, ChannelField::Reverse) == "1";

  // DCS wins over CTCSS, CTCSS over Tone.
  e.squelch = SquelchChoice::None;
  if (FieldAt(f, ChannelField::Tone) == "1") e.squelch = SquelchChoice::Tone;
  if (FieldAt(f, ChannelField::Ctcss) == "1") e.squelch = SquelchChoice::Ctcss;
  if (FieldAt(f, ChannelField::Dcs) == "1") e.squelch = SquelchChoice::Dcs;

  e.toneIndex = ToneIndexFromCode(FieldAt(f, ChannelField::ToneFrequency));
  // The caller chooses what an empty DCS field shows; the call editor passes kNoDcsCode.
  e.dcsIndex = DcsIndexFromField(FieldAt(f, ChannelField::DcsCode), emptyDcsIndex);
  e.ctcssIndex = ToneIndexFromCode(FieldAt(f, ChannelField::CtcssFrequency));
}

std::string ShiftAndToneFields(const ChannelEntry& e) {
  const char* shift = "0";
  switch (e.shift) {
    case ShiftChoice::Plus:
      shift = "1";
      break;
    case ShiftChoice::Minus:
      shift = "2";
      break;
    case ShiftChoice::Minus76:
      shift = "3";
      break;
    case ShiftChoice::Split:
    // Split and Simplex both write shift "0"; a split is told apart by the transmit fields written
    // after these.
    case ShiftChoice::Simplex:
      break;
  }
  std::string out;
  out += shift;
  out += ',';
  // Reverse is written as "0" for a split, matching the load that clears it.
  out += Flag(e.reverse && e.shift != ShiftChoice::Split);
  out += ',';
  // The three flags come from one squelch choice, so at most one of them is "1".
  out += Flag(e.squelch == SquelchChoice::Tone);
  out += ',';
  out += Flag(e.squelch == SquelchChoice::Ctcss);
  out += ',';
  out += Flag(e.squelch == SquelchChoice::Dcs);
  out += ',';
  out += ToneCodeFromIndex(e.toneIndex) + ',';
  out += DcsFieldFromIndex(e.dcsIndex) + ',';
  out += ToneCodeFromIndex(e.ctcssIndex) + ',';
  return out;
}

}  // namespace orb
