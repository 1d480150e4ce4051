#pragma once
// Market types: the four built-in type strings, the wide-band flag, band captions and band
// limits (from the settings store at start, from the radio's frequency-limit answer on a read).

#include <array>
#include <string>
#include <string_view>

#include "image/RadioImage.h"
#include "image/SettingsStore.h"

namespace orb {

struct MarketChoice {
  const char* caption;     // as in the market type dialog
  const char* typeString;  // the MarketTypeRecord it yields
  const char* cliName;     // the command-line name
};
// In dialog order: U.S.A./Canada, Europe, Japan, general market.
extern const std::array<MarketChoice, 4> kMarketChoices;

inline constexpr char kMarketJapan = '0';
inline constexpr char kMarketGeneral = '1';
inline constexpr char kMarketUsa = '2';
inline constexpr char kMarketEurope = '3';

// Field 1 of the market type record, first character; '\0' when empty.
char MarketCode(const RadioImage& image);
// Field 2 of the market type record.
std::string VariantCode(const RadioImage& image);
bool IsWideBand(const RadioImage& image);
// Bands 0, 3, 4, 5 and 8 exist only on a wide-band radio.
bool IsWideBandOnlyBand(int band);
// Whether band `band` is shown for the image's market type.
bool BandExists(const RadioImage& image, int band);

// Functions only some versions of the radio have. The settings pages, the radio's command list
// and the printed listing all decide by these, so a page never shows what is not sent or printed.
// Japan's packet terminal runs POSIRAY, every other market's runs APRS.
bool HasPosiray(char marketCode);
bool HasAprs(char marketCode);
// The Aerolink remote control (with its remote control code and answer back): U.S.A./Canada.
bool HasAerolink(char marketCode);
// The English/Japanese display language choice: Japan.
bool HasLanguageChoice(char marketCode);
// The automatic repeater offset: every market but the general one.
bool HasAutoRepeaterOffset(char marketCode);
// The repeater hold function and the voice option, as the document's radio reports them.
bool HasRepeaterHold(const RadioImage& image);
bool HasVoiceOption(const RadioImage& image);

// "118MHz" .. "1200MHz"; "440MHz"/"S440MHz" for the U.S.A./Canada market.
std::string BandCaption(int band, char marketCode);

// Default of settings value "Limit<band>" for a market type (empty for a missing band).
std::string DefaultBandLimit(int band, char marketCode, bool wideBand);
// Fills the nine band limit records from the store, falling back to the defaults, and writes
// every value in use back to the store.
void LoadBandLimits(RadioImage& image, SettingsStore& store);
// Fills the nine band limit records from the radio's answer (without its command head):
// 5-digit whole-MHz values in pairs, lower edge first.
void ParseRadioBandLimits(RadioImage& image, std::string_view answer);

}  // namespace orb
