/*
 * Checks record text against FieldForm descriptions. FieldFits tests one field by its kind and
 * width. FieldsFit walks comma-separated text and uses one form per field. ChannelRecordFits
 * builds the 18-field channel layout and passes it to FieldsFit with the last field running to the
 * end, so commas in a name are not taken as separators.
 */
#include "image/RecordForms.h"

#include "image/DisplayCharset.h"

namespace orb {
namespace {

bool AllDigits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool AllHex(std::string_view text) {
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

bool FieldFits(const FieldForm& form, std::string_view field, char marketCode) {
  // An empty field passes when it is optional or of Text kind, so a Text field accepts empty even
  // without the optional flag.
  if (field.empty()) return form.optional || (form.kind == FieldForm::Kind::Text);
  const auto width = static_cast<std::size_t>(form.width);
  switch (form.kind) {
    case FieldForm::Kind::Digits:
      // Digits needs the exact width: "0145" fails kFrequency's 11 digits, while Number would
      // accept it up to its width.
      return field.size() == width && AllDigits(field);
    case FieldForm::Kind::Number:
      return field.size() <= width && AllDigits(field);
    case FieldForm::Kind::Switch:
      return field == "0" || field == "1";
    case FieldForm::Kind::Hex:
      return field.size() == width && AllHex(field);
    case FieldForm::Kind::Text:
      // size() counts bytes, so the width limits bytes and not characters.
      return field.size() <= width && IsDisplayText(field, marketCode);
  }
  return false;
}

bool FieldsFit(std::string_view text, std::span<const FieldForm> forms, char marketCode,
               bool lastRunsToEnd) {
  // With no forms, only the empty text fits.
  if (forms.empty()) return text.empty();
  for (std::size_t i = 0; i < forms.size(); ++i) {
    const bool last = i + 1 == forms.size();
    const std::size_t comma = text.find(',');
    if (last) {
      // Without lastRunsToEnd, a comma left in the final field means there are more fields than
      // forms.
      if (comma != std::string_view::npos && !lastRunsToEnd) return false;
      return FieldFits(forms[i], text, marketCode);
    }
    // Fewer commas than fields means the record is short.
    if (comma == std::string_view::npos) return false;
    if (!FieldFits(forms[i], text.substr(0, comma), marketCode)) return false;
    text.remove_prefix(comma + 1);
  }
  return false;
}

bool ChannelRecordFits(RecordKind kind, std::string_view record, char marketCode) {
  // The empty record is an unused slot.
  if (record.empty()) return true;
  using namespace forms;
  // Field 0 names the slot: a channel number or edge name, a band number, a call channel.
  const FieldForm identity = kind == RecordKind::Memory ? FieldForm{FieldForm::Kind::Text, 3}
                                                        : FieldForm{FieldForm::Kind::Number, 1};
  // A memory record's identity is up to 3 display characters ("001", "L0"), and the other kinds
  // use one digit. Fields 12 to 16 are optional because records that do not use them leave them
  // empty.
  const FieldForm layout[] = {
      identity,          kReceive[0],       kReceive[1],
      kReceive[2],       kReceive[3],       kReceive[4],
      kReceive[5],       kReceive[6],       kReceive[7],
      kReceive[8],       kReceive[9],       kReceive[10],
      Optional(kSwitch), Optional(kSwitch), Optional(kFrequency),
      Optional(kStep),   Optional(kPower),  kName,
  };
  return FieldsFit(record, layout, marketCode, /*lastRunsToEnd=*/true);
}

}  // namespace orb
