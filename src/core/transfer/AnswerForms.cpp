#include "transfer/AnswerForms.h"

#include <array>
#include <string>

#include "image/RecordForms.h"
#include "menus/MenuItemForm.h"

namespace orb {
namespace {

using Kind = FieldForm::Kind;

// Receive fields 1..11 and the AM mode, as the radio sends a channel's receive part.
constexpr std::array<FieldForm, 12> ReceivePart() {
  std::array<FieldForm, 12> part{};
  for (std::size_t i = 0; i < 11; ++i) part[i] = forms::kReceive[i];
  part[11] = forms::kSwitch;
  return part;
}

constexpr std::array<FieldForm, 12> kReceivePart = ReceivePart();

// "identity,rest": the identity must be the one asked for, the rest of the given forms.
bool StartsWithIdentity(std::string_view payload, std::string_view identity,
                        std::string_view& rest) {
  if (payload.size() <= identity.size() || payload.substr(0, identity.size()) != identity ||
      payload[identity.size()] != ',')
    return false;
  rest = payload.substr(identity.size() + 1);
  return true;
}

}  // namespace

bool MemoryReceiveFits(std::string_view payload, std::string_view channel, bool edge) {
  std::string_view rest;
  if (!StartsWithIdentity(payload, channel, rest)) return false;
  std::array<FieldForm, 13> fields{};
  for (std::size_t i = 0; i < kReceivePart.size(); ++i) fields[i] = kReceivePart[i];
  // The lockout: one switch on a channel 001..200, nothing on an edge channel.
  fields[12] = edge ? FieldForm{Kind::Text, 0} : forms::kSwitch;
  return FieldsFit(rest, fields, '\0');
}

bool TransmitPartFits(std::string_view payload) {
  const FieldForm fields[] = {forms::kFrequency, forms::kStep};
  return FieldsFit(payload, fields, '\0');
}

bool ChannelNameFits(std::string_view payload, char marketCode) {
  return FieldFits(forms::kName, payload, marketCode);
}

bool CallReceiveFits(std::string_view payload) {
  return FieldsFit(payload, kReceivePart, '\0');
}

bool VfoReceiveFits(std::string_view payload, int band) {
  std::string_view rest;
  return StartsWithIdentity(payload, std::to_string(band + 1), rest) &&
         FieldsFit(rest, kReceivePart, '\0');
}

bool PowerFits(std::string_view payload) {
  return FieldFits(forms::kPower, payload, '\0');
}

bool ProgrammableVfoFits(std::string_view payload, int band) {
  std::string_view rest;
  const FieldForm edges[] = {forms::kBandEdge, forms::kBandEdge};
  return StartsWithIdentity(payload, std::to_string(band + 1), rest) &&
         FieldsFit(rest, edges, '\0');
}

bool NarrowFlagFits(std::string_view payload) {
  return FieldFits(forms::kSwitch, payload, '\0');
}

bool DtmfCodeFits(std::string_view payload, int memory) {
  std::string_view rest;
  const std::string number{'0', static_cast<char>('0' + memory % 10)};
  if (!StartsWithIdentity(payload, number, rest)) return false;
  // The radio sends "*" and "#" as "E" and "F".
  if (rest.empty() || rest.size() > 16) return false;
  for (char c : rest)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

bool BandSelectFits(std::string_view payload) {
  const FieldForm fields[] = {forms::kSwitch, forms::kSwitch};
  return FieldsFit(payload, fields, '\0');
}

bool MarketTypeFits(std::string_view payload) {
  // "1,2,0F,1,,1": a digit, the market code, the variant, then three fields of one digit or
  // none.
  const FieldForm fields[] = {{Kind::Digits, 1},       {Kind::Digits, 1},
                              {Kind::Hex, 2},          {Kind::Number, 1, true},
                              {Kind::Number, 1, true}, {Kind::Number, 1, true}};
  return payload.size() < RadioImage::kMarketTypeWidth && FieldsFit(payload, fields, '\0');
}

bool VoiceFlagFits(std::string_view payload) {
  return FieldFits(forms::kSwitch, payload, '\0');
}

bool BandLimitsFit(std::string_view payload) {
  // Pairs of band edges, one pair per band the radio has.
  const std::vector<std::string> fields = SplitFields(payload);
  if (fields.size() % 2 != 0 || fields.size() > 2 * kBandCount) return false;
  for (const std::string& field : fields)
    if (!FieldFits(forms::kBandEdge, field, '\0')) return false;
  return true;
}

bool DualBandFits(std::string_view payload) {
  return FieldFits(MenuItemForm(MenuTable::Radio, 0), payload, '\0');
}

bool MenuValueFits(MenuTable table, int item, std::string_view payload, char marketCode) {
  return FieldFits(MenuItemForm(table, item), payload, marketCode);
}

}  // namespace orb
