#pragma once
// Which device a port name stands for. On Windows "COM1" ... "COM4" are the devices themselves.
// Elsewhere each of the four names is bound to a device path kept in the settings store
// ("Device1" ... "Device4"); an unbound name falls back to /dev/ttyS0 ... /dev/ttyS3. A device
// path (starting with "/") is taken as it is, so scripts and tests can name a port directly.

#include <string>

#include "image/SettingsStore.h"
#include "serial/CommTypes.h"

namespace orb {

// "Device1" ... "Device4".
std::string DeviceSettingName(TCommPort port);

// The device a port name stands for while it is not bound: /dev/ttyS0 ... /dev/ttyS3 ("COM1"
// ... "COM4" themselves on Windows).
std::string UnboundPortDevice(TCommPort port);

// The device to open for `portName`; any other text is returned unchanged (the serial layer
// then reports it as missing).
std::string ResolvePortDevice(const std::string& portName, SettingsStore& settings);

// The port menu's item for `port`: "Com&1" ... "Com&4", followed by the device it stands for
// in brackets where the names are not devices themselves (`device` empty: the name alone).
std::string PortItemCaption(TCommPort port, const std::string& device);

}  // namespace orb
