#pragma once
// What the frequency, shift, tone and mode controls of the memory, VFO and call editors hold,
// and the field mappings the three editors share. The widgets copy these values into their
// controls and back; every rule about them lives here.

#include <string>
#include <string_view>
#include <vector>

#include "image/FrequencyRules.h"
#include "image/RadioImage.h"

namespace orb {

enum class ShiftChoice { Split, Simplex, Plus, Minus, Minus76 };
// At most one of "Tone", "CTCSS" and "DCS" is checked.
enum class SquelchChoice { None, Tone, Ctcss, Dcs };

inline constexpr int kDefaultToneIndex = 7;  // "88.5Hz"
inline constexpr int kNoDcsCode = -1;        // the DCS list without a selection

struct ChannelEntry {
  std::string rxText;  // "Rx Frequency"
  int rxStep = 0;      // receive "Step" list index
  ShiftChoice shift = ShiftChoice::Simplex;
  bool reverse = false;
  bool reverseEnabled = true;
  std::string offsetText;  // "Offset"
  std::string txText;      // "Tx Frequency"; holds the receive text when not split
  int txStep = 0;          // transmit "Step" list index
  bool minus76Visible = false;
  bool minus76Enabled = false;
  SquelchChoice squelch = SquelchChoice::None;
  int toneIndex = kDefaultToneIndex;   // "Tone Frequency"
  int ctcssIndex = kDefaultToneIndex;  // "CTCSS Frequency"
  int dcsIndex = 0;                    // "DCS Code"; kNoDcsCode for none
  bool am = false;
  bool amVisible = true;

  friend bool operator==(const ChannelEntry&, const ChannelEntry&) = default;
};

// Whether `a` and `b` hold different values in the controls (texts, list choices, check marks);
// which controls are shown or enabled does not count.
bool ShowsOtherValues(const ChannelEntry& a, const ChannelEntry& b);

// A normalised entry and the message to show with it (empty for none). When the message is an
// error the entry is returned unchanged.
template <class Entry>
struct Normalised {
  Entry entry;
  std::string message;
};

// A record built by a save, or the message that rejected the entry.
struct BuiltRecord {
  std::string record;    // empty when rejected
  std::string error;     // rejection message; empty on success
  bool rounded = false;  // a fitting moved a frequency: kFrequencyRoundedText after storing
  int rxStep = 0;        // step indexes after the fitting
  int txStep = 0;
  bool ok() const { return error.empty(); }
};

// Step list index of a step field, `fallback` when the field is empty or no step code.
int StepIndexFromField(std::string_view field, int fallback);
// Tone list index of a two-digit tone code: 1 gives 0, 2 gives 1, n >= 3 gives n - 2; an empty
// or unknown code gives the default index.
int ToneIndexFromCode(std::string_view code);
// The code written for a list index: 0 gives "01", k >= 1 gives k + 2 ("03".."39"); "02" is
// never written.
std::string ToneCodeFromIndex(int index);
// DCS list index of a DCS field (its first three digits are the 1-based position);
// `fallback` when the field is empty, kNoDcsCode when it names no position.
int DcsIndexFromField(std::string_view field, int fallback);
// Position + 1 as three digits and "0": index 0 gives "0010", no selection gives "0000".
std::string DcsFieldFromIndex(int index);

// Hz digits in the record's 11-digit form ("0" before 10 digits, "00" before 9).
std::string RecordFrequency(std::string_view hz);
// "1" or "0".
inline const char* Flag(bool on) {
  return on ? "1" : "0";
}
// A receive text from 470 to 599 MHz: "4" and a digit above "6", or a leading "5".
bool InNoAmRange(std::string_view rxText);
// AM is not offered from 470 to 599 MHz nor in the 1200 MHz band.
bool AmBarred(std::string_view rxText, bool wideBand);

// Fitting of a frequency to a band and step; the step index may change (1200 MHz band).
struct Fitted {
  std::string hz;
  int step = 0;
  bool changed = false;
};
Fitted FitToBand(const RadioImage& image, std::string hz, int band, RangeSource source, int step);

// Enter in a channel editor, after the receive row: a split transmit frequency `txHz` is fitted
// to `band` as the receive one was, otherwise the transmit row shows the receive frequency; the
// offset box shows `offsetHz` as parsed. True when the transmit frequency had to be fitted.
bool NormaliseTransmitAndOffset(const RadioImage& image, ChannelEntry& entry,
                                const std::string& txHz, int band, const std::string& offsetHz);

// Load of fields 3 to 10 shared by the three editors: shift (with split when field 14 is not
// empty and `splitAllowed`), the transmit row, reverse and the tone/CTCSS/DCS choice and codes.
// `rxText` and `rxStep` must be set before. Fields are split at every comma.
void LoadShiftAndTones(ChannelEntry& entry, const std::vector<std::string>& fields,
                       bool splitAllowed, int emptyDcsIndex);

// Fields 3 to 10 as written by the editors, each followed by a comma.
std::string ShiftAndToneFields(const ChannelEntry& entry);

// Field `n` of split fields, or "".
inline const std::string& FieldAt(const std::vector<std::string>& fields, std::size_t n) {
  static const std::string empty;
  return n < fields.size() ? fields[n] : empty;
}

}  // namespace orb
