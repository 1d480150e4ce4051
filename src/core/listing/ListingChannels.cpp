// Channel and DTMF lines of the printed listing.

#include <array>
#include <string_view>
#include <utility>

#include "image/FrequencyRules.h"
#include "image/MarketType.h"
#include "image/RecordFormats.h"
#include "listing/ListingLines.h"

namespace orb {
namespace {

// A two-digit code field as a number; 0 (which names nothing) for anything else.
int CodeNumber(const std::string& field) {
  // More than two characters gives 0, which ToneCaption turns into an empty caption; "09" gives 9,
  // which is "88.5Hz".
  if (field.empty() || field.size() > 2) return 0;
  int n = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string StepCaption(const std::string& code) {
  // Only a single digit has a caption: "3" gives "12.5kHz".
  if (code.size() != 1 || code[0] < '0' || code[0] > '9') return {};
  return kStepCodes[static_cast<std::size_t>(code[0] - '0')].caption;
}

// Band captions of the listing by band number 1..9. Band 4 is printed as "220MHz".
std::string ListingBandCaption(int bandNumber, char marketCode) {
  // Captions are indexed by band number minus 1.
  static const std::array<const char*, 9> captions = {
      "118MHz", "144MHz", "S144MHz", "220MHz", "300MHz", "S300MHz", "430MHz", "S430MHz", "1200MHz"};
  if (bandNumber < 1 || bandNumber > kBandCount) return {};
  // In the U.S.A. market bands 7 and 8 print as 440 rather than 430.
  if (marketCode == kMarketUsa && bandNumber == 7) return "440MHz";
  if (marketCode == kMarketUsa && bandNumber == 8) return "S440MHz";
  return captions[static_cast<std::size_t>(bandNumber - 1)];
}

// The 18 fields of a channel record, split once; field 17 (the name) runs to the end.
class ChannelFields {
 public:
  // Once there are no more commas, start moves past the end, so every remaining field stays an
  // empty view. A short record such as "1,00145000000" fills fields 0 and 1 only.
  explicit ChannelFields(std::string record) : record_(std::move(record)) {
    std::size_t start = 0;
    for (std::size_t n = 0; n < fields_.size(); ++n) {
      if (start > record_.size()) break;
      const std::size_t comma =
          n == ChannelField::Name ? std::string::npos : record_.find(',', start);
      const std::size_t end = comma == std::string::npos ? record_.size() : comma;
      fields_[n] = std::string_view(record_).substr(start, end - start);
      start = comma == std::string::npos ? record_.size() + 1 : comma + 1;
    }
  }
  // The fields point into the record held here.
  ChannelFields(const ChannelFields&) = delete;
  ChannelFields& operator=(const ChannelFields&) = delete;

  // Returns a copy, so callers may keep the text past the object's lifetime.
  std::string operator()(int n) const { return std::string(fields_[static_cast<std::size_t>(n)]); }

 private:
  std::string record_;
  std::array<std::string_view, ChannelField::Count> fields_{};
};

// Everything after the identity, from the record's fields; `narrow` adds the narrow mark of a
// European VFO.
std::string ChannelDetails(const ChannelFields& field, bool narrow) {
  // The leading space separates the details from the identity that callers put in front.
  std::string line = " " + FrequencyDisplayText(field(ChannelField::RxFrequency)) + "MHz " +
                     StepCaption(field(ChannelField::Step));

  const std::string shift = field(ChannelField::Shift);
  if (shift == "1") line += " +";
  if (shift == "2") line += " -";
  if (shift == "3") line += " -7.6";
  if (field(ChannelField::Reverse) == "1") line += " R";

  if (field(ChannelField::Tone) == "1")
    line += std::string(" T:") + ToneCaption(CodeNumber(field(ChannelField::ToneFrequency)));
  if (field(ChannelField::Ctcss) == "1")
    line += std::string(" CT:") + ToneCaption(CodeNumber(field(ChannelField::CtcssFrequency)));
  if (field(ChannelField::Dcs) == "1") line += " DCS:" + DcsCaption(field(ChannelField::DcsCode));

  const std::string split = field(ChannelField::TxFrequency);
  const std::string offset = field(ChannelField::Offset);
  // An offset is shown only for plus or minus shift with no odd-split frequency; shift "3" already
  // prints its fixed "-7.6".
  if ((shift == "1" || shift == "2") && split.empty() && offset.size() >= 2)
    line += " Offset:" + OffsetDisplayText(offset) + "MHz";
  // A length of at least 2 is the test for a set frequency here, as for the receive frequency
  // below.
  if (split.size() >= 2)
    line +=
        " TX:" + FrequencyDisplayText(split) + "MHz " + StepCaption(field(ChannelField::TxStep));

  const std::string name = field(ChannelField::Name);
  if (!name.empty()) line += " Name:" + name;

  const std::string power = field(ChannelField::Power);
  const std::string powerCaption = PowerCaption(power);
  // An empty or unknown power code gives an empty caption, so no RF part is added.
  if (!powerCaption.empty()) line += " RF:" + powerCaption;

  if (field(ChannelField::Am) == "1") line += " AM";
  if (narrow) line += " Narrow";
  if (field(ChannelField::Lockout) == "1") line += " *";
  return line;
}

}  // namespace

std::string MemoryListingLine(const RadioImage& image, int slot) {
  const ChannelFields fields(image.GetMemoryRecord(slot));
  // A receive frequency shorter than two characters marks an unused slot; the empty line returned
  // is dropped by AddIfPresent.
  if (fields(ChannelField::RxFrequency).size() < 2) return {};
  return fields(ChannelField::Identity) + ChannelDetails(fields, false);
}

std::string VfoListingLine(const RadioImage& image, int band) {
  const ChannelFields fields(image.GetVfoRecord(band));
  if (fields(ChannelField::RxFrequency).size() < 2) return {};
  const char market = MarketCode(image);
  // The band number of the record names the band; a record without one stands in its slot.
  const std::string number = fields(ChannelField::Identity);
  // A valid digit 1..9 in the identity wins; otherwise band index 2 gives band 3, "S144MHz".
  int bandNumber =
      number.size() == 1 && number[0] >= '1' && number[0] <= '9' ? number[0] - '0' : band + 1;
  // The narrow mark applies only in the Europe market when the band's flag is "1".
  const bool narrow = market == kMarketEurope && image.GetNarrowFlag(band) == "1";
  return ListingBandCaption(bandNumber, market) + ChannelDetails(fields, narrow);
}

std::string CallListingLine(const RadioImage& image, int slot) {
  const ChannelFields fields(image.GetCallRecord(slot));
  if (fields(ChannelField::RxFrequency).size() < 2) return {};
  // Call identity "0" is the 144 MHz channel; any other identity prints as the 430 MHz one, or 440
  // MHz in the U.S.A.
  const bool vhf = fields(ChannelField::Identity) == "0";
  const std::string identity =
      vhf ? "144MHz" : (MarketCode(image) == kMarketUsa ? "440MHz" : "430MHz");
  return identity + ChannelDetails(fields, false);
}

std::string DtmfListingLine(const RadioImage& image, int slot) {
  const std::string code = image.GetRecordField(RecordKind::Dtmf, slot, DtmfField::Code);
  // A DTMF slot with an empty code is treated as unused.
  if (code.empty()) return {};
  std::string line = image.GetRecordField(RecordKind::Dtmf, slot, DtmfField::Number) + " " + code;
  const std::string name = image.GetRecordField(RecordKind::Dtmf, slot, DtmfField::Name);
  if (!name.empty()) line += " Name:" + name;
  return line;
}

}  // namespace orb
