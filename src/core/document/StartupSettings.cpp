/*
 * Loads the startup settings into a StartupSettings value and the radio image, writing defaults
 * back for missing values so the store is complete afterwards. When the stored market type is
 * unusable, the user is asked for one through the callback. SaveMarketSettings writes the market
 * type, band limits and voice flag back to the store. The menu-index helpers map port and speed
 * names to menu positions.
 */
#include "document/StartupSettings.h"

#include "image/MarketType.h"

namespace orb {
namespace {

std::string ReadOrDefault(SettingsStore& store, const std::string& name,
                          const std::string& fallback) {
  std::string value = store.Read(name);
  if (value.empty()) {
    value = fallback;
    store.Write(name, value);
  }
  return value;
}

// A stored type is usable when it names one of the four markets; anything else (an edited or
// damaged store) is treated as missing so the user picks the type again.
bool IsUsableType(const std::string& type) {
  const std::string code = FieldOf(type, MarketTypeField::Market);
  // The market code must be one character between kMarketJapan and kMarketEurope inclusive, and
  // the whole record shorter than kMarketTypeWidth.
  return code.size() == 1 && code[0] >= kMarketJapan && code[0] <= kMarketEurope &&
         type.size() < RadioImage::kMarketTypeWidth;
}

}  // namespace

StartupSettings LoadStartupSettings(SettingsStore& store, RadioImage& image,
                                    const std::string& currentFolder,
                                    const std::function<std::string()>& askMarketType) {
  StartupSettings settings;
  settings.path = ReadOrDefault(store, "Path", currentFolder);
  settings.commPort = ReadOrDefault(store, "CommPort", kPortNames[0]);
  settings.commSpeed = ReadOrDefault(store, "CommSpeed", kSpeedNames[0]);

  std::string type = store.Read("Type");
  if (!IsUsableType(type)) {
    // Whatever the callback returns is stored and used without being checked again.
    type = askMarketType();
    store.Write("Type", type);
  }
  image.SetMarketTypeRecord(type);

  std::string voice = store.Read("Voice");
  // Any value but "0" or "1", the empty one included, becomes "0" and is stored.
  if (voice != "0" && voice != "1") {
    voice = "0";
    store.Write("Voice", voice);
  }
  image.SetVoiceFlag(voice);

  LoadBandLimits(image, store);
  return settings;
}

void SaveMarketSettings(SettingsStore& store, const RadioImage& image) {
  store.Write("Type", image.GetMarketTypeRecord());
  for (int band = 0; band < kBandCount; ++band)
    store.Write("Limit" + std::to_string(band), image.GetBandLimitRecord(band));
  store.Write("Voice", image.GetVoiceFlag());
}

int PortMenuIndex(std::string_view port) {
  // The search runs from 3 down to 1, so an unknown name and kPortNames[0] both give 0.
  for (int i = 3; i >= 1; --i)
    if (port == kPortNames[i]) return i;
  return 0;
}

int SpeedMenuIndex(std::string_view speed) {
  for (int i = 3; i >= 1; --i)
    if (speed == kSpeedNames[i]) return i;
  return 0;
}

}  // namespace orb
