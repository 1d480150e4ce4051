#pragma once
// The form of every field of the channel and setting records: which bytes a field may hold and
// how many. One description, used wherever a record comes from outside (the radio's answers,
// files, the clipboard) to tell a real value from a damaged one.
//
//   frequency   11 digits        "00145000000"
//   offset       9 digits        "000600000"
//   step, shift  1 digit         "3"
//   switch       "0" or "1"
//   tone code    2 digits        "09"
//   DCS code     4 digits        "0010" (position, then "0")
//   band edge    5 digits        "00118"
//   name         up to 8 characters the radio's display shows (it may hold commas)

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "image/RadioImage.h"

namespace orb {

struct FieldForm {
  enum class Kind {
    Digits,  // exactly `width` decimal digits
    Number,  // 1 to `width` decimal digits
    Switch,  // "0" or "1"
    Hex,     // exactly `width` hexadecimal digits
    Text,    // up to `width` display characters of the market
  };
  Kind kind = Kind::Digits;
  int width = 1;
  bool optional = false;  // the empty field ("not set") is allowed too
};

namespace forms {
inline constexpr FieldForm kFrequency{FieldForm::Kind::Digits, 11};
inline constexpr FieldForm kStep{FieldForm::Kind::Digits, 1};
inline constexpr FieldForm kShift{FieldForm::Kind::Digits, 1};
inline constexpr FieldForm kSwitch{FieldForm::Kind::Switch, 1};
inline constexpr FieldForm kToneCode{FieldForm::Kind::Digits, 2};
inline constexpr FieldForm kDcsCode{FieldForm::Kind::Digits, 4};
inline constexpr FieldForm kOffset{FieldForm::Kind::Digits, 9};
inline constexpr FieldForm kBandEdge{FieldForm::Kind::Digits, 5};
inline constexpr FieldForm kPower{FieldForm::Kind::Digits, 1};
inline constexpr FieldForm kName{FieldForm::Kind::Text, 8};

// Receive fields 1..11 of a channel record, in record order.
inline constexpr FieldForm kReceive[] = {
    kFrequency,
    kStep,
    kShift,
    kSwitch,
    kSwitch,
    kSwitch,
    kSwitch,
    kToneCode,
    kDcsCode,
    kToneCode,
    {FieldForm::Kind::Digits, 9, /*optional=*/true},
};
}  // namespace forms

// The same form, with the empty field allowed.
constexpr FieldForm Optional(FieldForm form) {
  form.optional = true;
  return form;
}

// Whether `field` has the form; text is checked against the display characters of `marketCode`.
bool FieldFits(const FieldForm& form, std::string_view field, char marketCode);

// Whether `text` is exactly `forms.size()` comma-separated fields, each of its form. When
// `lastRunsToEnd` is set, the last field takes the rest of the text, commas included.
bool FieldsFit(std::string_view text, std::span<const FieldForm> forms, char marketCode,
               bool lastRunsToEnd = false);

// Whether a stored channel record (memory, call or VFO layout, 18 fields) has the form of its
// fields; the empty record (an unused slot) passes.
bool ChannelRecordFits(RecordKind kind, std::string_view record, char marketCode);

}  // namespace orb
