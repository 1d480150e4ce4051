/*
 * Maps the four port names to the devices they stand for and builds their menu captions.
 * ResolvePortDevice turns a recognized name into a device: on Windows the name itself, elsewhere
 * the path stored under DeviceSettingName, or UnboundPortDevice when none is stored. Ports count
 * from zero, so Com1 gives "Device1" and "/dev/ttyS0".
 */
#include "serial/PortDevice.h"

namespace orb {

std::string DeviceSettingName(TCommPort port) {
  return "Device" + std::to_string(static_cast<int>(port) + 1);
}

std::string UnboundPortDevice(TCommPort port) {
#ifdef _WIN32
  return CommPortName(port);
#else
  return "/dev/ttyS" + std::to_string(static_cast<int>(port));
#endif
}

std::string ResolvePortDevice(const std::string& portName, SettingsStore& settings) {
  TCommPort port = TCommPort::Com1;
  // Com1 is only a starting value; any text CommPortFromName does not recognize is returned as
  // given.
  if (!CommPortFromName(portName, port)) return portName;
#ifdef _WIN32
  (void)settings;
  return CommPortName(port);
#else
  const std::string bound = settings.Read(DeviceSettingName(port));
  // An empty setting counts as unbound.
  if (!bound.empty()) return bound;
  return UnboundPortDevice(port);
#endif
}

std::string PortItemCaption(TCommPort port, const std::string& device) {
  std::string caption = "Com&" + std::to_string(static_cast<int>(port) + 1);
  if (device.empty()) return caption;
  // An ampersand in a device path must not turn the next letter into the item's mnemonic.
  std::string shown;
  for (const char c : device) {
    shown += c;
    // Doubling keeps the ampersand literal: "/dev/a&b" is shown as "Com&1 (/dev/a&&b)".
    if (c == '&') shown += '&';
  }
  return caption + " (" + shown + ")";
}

}  // namespace orb
