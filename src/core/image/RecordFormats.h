#pragma once
// Code tables of the channel records and the tab form used by the .480 file and the clipboard.

#include <array>
#include <string>
#include <string_view>

#include "image/RadioImage.h"

namespace orb {

struct StepCode {
  const char* caption;
  long hz;
};
// Index = step code 0..9.
extern const std::array<StepCode, 10> kStepCodes;
// Step in Hz for a code digit '0'..'9'; 0 for anything else.
long StepHz(int code);

// Tone captions by tone code 1..39 ("67.0Hz"); code 2 is never used and has an empty caption.
const char* ToneCaption(int code);
// The 38 tone codes offered to the user, in code order.
extern const std::array<int, 38> kUsedToneCodes;
inline constexpr int kDefaultToneCode = 9;

// The 104 standard DCS codes, by position 1..104 (index 0 is position 1).
extern const std::array<const char*, 104> kDcsCodes;
// Caption of a DCS field ("0010" -> "023"); empty when the field names no position.
std::string DcsCaption(std::string_view dcsField);

// Power codes "0".."3": "High", "Mid", "Low", "EL".
const char* PowerCaption(std::string_view code);

// Tab form: the first 18 commas of a memory record, every comma of VFO, call and programmable VFO
// records, and the first 2 commas of a DTMF record become tabs. Other kinds are returned unchanged.
std::string ToTabForm(RecordKind kind, std::string_view text);
// Every tab becomes a comma.
std::string FromTabForm(std::string_view text);

}  // namespace orb
