/*
 * Maps a port name to the device to open: "COM1" to "COM4" go through the settings bindings, and
 * any other name passes unchanged.
 */
#include "serial/PortDevice.h"

namespace orb {

std::string DeviceSettingName(TCommPort port) {
  return "Device" + std::to_string(static_cast<int>(port) + 1);
}

std::string ResolvePortDevice(const std::string& portName, SettingsStore& settings) {
  TCommPort port = TCommPort::Com1;
  if (!CommPortFromName(portName, port)) return portName;
#ifdef _WIN32
  (void)settings;
  return CommPortName(port);
#else
  const std::string bound = settings.Read(DeviceSettingName(port));
  if (!bound.empty()) return bound;
  // This is the fallback when no binding is stored, e.g. "COM3" with an empty "Device3" gives
  // "/dev/ttyS2".
  return "/dev/ttyS" + std::to_string(static_cast<int>(port));
#endif
}

}  // namespace orb
