/*
 * Answers from the image's market type record which bands and functions a radio has, and fills the
 * nine band limit records. Market questions compare the first character of the market field with
 * the four market constants, and band questions combine the wide-band flag with the fixed set of
 * wide-band-only bands. LoadBandLimits takes limits from the settings store, falling back to
 * per-market defaults. ParseRadioBandLimits takes them from the radio's answer. Both leave an
 * absent band with an empty record.
 */
#include "image/MarketType.h"

namespace orb {

const std::array<MarketChoice, 4> kMarketChoices = {{
    {"XR-Q480A (U.S.A./Canada)", "1,2,0F,1,,1", "us"},
    {"XR-Q480E (Europe)", "1,3,07,,,", "eu"},
    {"XR-Q480 (Japan)", "1,0,01,,,", "jp"},
    {"XR-Q480A (General market)", "1,1,03,,,", "general"},
}};

char MarketCode(const RadioImage& image) {
  const std::string code = image.GetRecordField(RecordKind::MarketType, 0, MarketTypeField::Market);
  // An empty market field gives '\0', which matches no market constant, so such an image reports
  // APRS and automatic repeater offset but no POSIRAY, Aerolink or language choice.
  return code.empty() ? '\0' : code[0];
}

std::string VariantCode(const RadioImage& image) {
  return image.GetRecordField(RecordKind::MarketType, 0, MarketTypeField::Variant);
}

bool IsWideBand(const RadioImage& image) {
  return image.GetRecordField(RecordKind::MarketType, 0, MarketTypeField::WideBand) == "1";
}

bool HasPosiray(char marketCode) {
  return marketCode == kMarketJapan;
}

bool HasAprs(char marketCode) {
  return !HasPosiray(marketCode);
}

bool HasAerolink(char marketCode) {
  return marketCode == kMarketUsa;
}

bool HasLanguageChoice(char marketCode) {
  return marketCode == kMarketJapan;
}

bool HasAutoRepeaterOffset(char marketCode) {
  return marketCode != kMarketGeneral;
}

bool HasRepeaterHold(const RadioImage& image) {
  return image.GetRecordField(RecordKind::MarketType, 0, MarketTypeField::RepeaterHold) == "1";
}

bool HasVoiceOption(const RadioImage& image) {
  return image.GetVoiceFlag() == "1";
}

bool IsWideBandOnlyBand(int band) {
  return band == 0 || band == 3 || band == 4 || band == 5 || band == 8;
}

bool BandExists(const RadioImage& image, int band) {
  // Bands 1, 2, 6 and 7 are shown on every radio; the other five only when the wide-band field is
  // "1".
  return band >= 0 && band < kBandCount && (!IsWideBandOnlyBand(band) || IsWideBand(image));
}

std::string BandCaption(int band, char marketCode) {
  static const std::array<const char*, 9> captions = {
      "118MHz", "144MHz", "S144MHz", "200MHz", "300MHz", "S300MHz", "430MHz", "S430MHz", "1200MHz"};
  if (band < 0 || band >= kBandCount) return {};
  if (marketCode == kMarketUsa && band == 6) return "440MHz";
  if (marketCode == kMarketUsa && band == 7) return "S440MHz";
  return captions[static_cast<std::size_t>(band)];
}

std::string DefaultBandLimit(int band, char marketCode, bool wideBand) {
  static const std::array<const char*, 9> usa = {"00118,00135", "00136,00199", "00144,00174",
                                                 "00200,00299", "00300,00399", "00300,00399",
                                                 "00410,00523", "00410,00469", "00800,01299"};
  static const std::array<const char*, 9> others = {"", "00144,00145", "00144,00145", "", "",
                                                    "", "00430,00439", "00430,00439", ""};
  if (band < 0 || band >= kBandCount) return {};
  // A wide-band-only band takes the U.S.A. limits in every market, e.g. band 3 on a wide-band
  // European radio gives "00200,00299".
  if (IsWideBandOnlyBand(band)) return wideBand ? usa[static_cast<std::size_t>(band)] : "";
  return marketCode == kMarketUsa ? usa[static_cast<std::size_t>(band)]
                                  : others[static_cast<std::size_t>(band)];
}

void LoadBandLimits(RadioImage& image, SettingsStore& store) {
  const bool wide = IsWideBand(image);
  const char market = MarketCode(image);
  for (int band = 0; band < kBandCount; ++band) {
    const std::string name = "Limit" + std::to_string(band);
    std::string value;
    // Without the wide-band flag these bands keep an empty value, which is also written back to
    // the store, replacing any limit stored there.
    if (!IsWideBandOnlyBand(band) || wide) {
      value = store.Read(name);
      if (value.empty()) value = DefaultBandLimit(band, market, wide);
    }
    store.Write(name, value);
    image.SetBandLimitRecord(band, value);
  }
}

void ParseRadioBandLimits(RadioImage& image, std::string_view answer) {
  for (int band = 0; band < kBandCount; ++band) image.SetBandLimitRecord(band, "");

  const std::vector<std::string> values = SplitFields(answer);
  // One switch shared by the 144, 300 and 430 MHz groups picks the first or second band of a
  // group; in the radio's ascending order each group gets its two bands.
  bool second = false;
  // Values are taken in pairs, so an odd trailing value is ignored and an empty answer (one empty
  // field) assigns nothing.
  for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
    const std::string& lower = values[i];
    const std::string& upper = values[i + 1];
    int band;
    // Edges are 5-digit zero-padded text, so string comparison orders them as numbers: "00144" is
    // not below "00136" but is below "00200".
    if (lower < "00136") {
      band = 0;
    } else if (lower < "00200") {
      // Example: two pairs starting "00144" go to band 1 then band 2, leaving the switch false
      // again for the 300 MHz group.
      band = second ? 2 : 1;
      second = !second;
    } else if (lower < "00300") {
      band = 3;
    } else if (lower < "00400") {
      band = second ? 5 : 4;
      second = !second;
    } else if (lower < "00600") {
      band = second ? 7 : 6;
      second = true;
    } else {
      band = 8;
    }
    image.SetBandLimitRecord(band, lower + "," + upper);
  }
}

}  // namespace orb
