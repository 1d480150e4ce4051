#pragma once
// The persisted settings the main window reads when it is built: the dialogs' start folder, the
// serial port and speed, the market type, the voice flag and the band limits. Missing, empty or
// unusable values get their first-run defaults, which are written back at once.

#include <functional>
#include <string>
#include <string_view>

#include "image/RadioImage.h"
#include "image/SettingsStore.h"

namespace orb {

inline constexpr const char* kPortNames[4] = {"COM1", "COM2", "COM3", "COM4"};
inline constexpr const char* kSpeedNames[4] = {"9600bps", "19200bps", "38400bps", "57600bps"};

struct StartupSettings {
  std::string path;       // start folder of the open and save dialogs
  std::string commPort;   // the stored text, kept even when it names no menu item
  std::string commSpeed;  // likewise
};

// Reads "Path", "CommPort", "CommSpeed", "Type", "Voice" and "Limit0".."Limit8" in that order.
// `currentFolder` is the first-run "Path"; `askMarketType` is called only when no usable "Type"
// is stored and yields the type string to store. Fills the market type, voice flag and band
// limit records of `image`.
StartupSettings LoadStartupSettings(SettingsStore& store, RadioImage& image,
                                    const std::string& currentFolder,
                                    const std::function<std::string()>& askMarketType);

// Writes "Type", "Limit0".."Limit8" and "Voice" from the image (after a read from the radio).
void SaveMarketSettings(SettingsStore& store, const RadioImage& image);

// The menu item (0..3) a stored port or speed text ticks: the COM1 / 9600bps item for any text
// that names none of the others.
int PortMenuIndex(std::string_view port);
int SpeedMenuIndex(std::string_view speed);

}  // namespace orb
