/*
 * Tests how port names and line settings are resolved. COM1 to COM4 map to serial devices unless a
 * "DeviceN" entry in a settings store binds them elsewhere. Setting texts map to port and speed
 * enumerations with fallbacks. Speed and byte-size enumerations map to numbers. ECommError carries
 * a plain or printf-style formatted message.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "serial/CommTypes.h"
#include "serial/ECommError.h"
#include "serial/PortDevice.h"
#include "support/MapSettingsStore.h"

namespace orb {
namespace {

// One resolution case; an empty `boundDevice2` means no binding is stored.
struct ResolveCase {
  const char* name;
  const char* portName;
  const char* boundDevice2;  // "Device2" in the store, or empty
  const char* device;
};

// Names the case in gtest output instead of printing its pointers.
void PrintTo(const ResolveCase& c, std::ostream* os) {
  *os << c.name;
}

class ResolvePortDeviceTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolvePortDeviceTest, NameResolvesToDevice) {
  const ResolveCase& c = GetParam();
  MapSettingsStore store;
  // Only "Device2" is ever bound, so every other name must fall back to its default device.
  if (*c.boundDevice2) store.values["Device2"] = c.boundDevice2;
  EXPECT_EQ(ResolvePortDevice(c.portName, store), c.device);
}

#ifndef _WIN32
// Unbound COMn resolves to /dev/ttyS(n-1), so COM4 becomes /dev/ttyS3. The lower-case "com2" still
// finds Device2. Device paths, COM0, COM5 and "" pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    PortNames, ResolvePortDeviceTest,
    ::testing::Values(ResolveCase{"Com1Unbound", "COM1", "", "/dev/ttyS0"},
                      ResolveCase{"Com4Unbound", "COM4", "", "/dev/ttyS3"},
                      ResolveCase{"Com2Unbound", "COM2", "", "/dev/ttyS1"},
                      ResolveCase{"Com2Bound", "COM2", "/dev/ttyUSB0", "/dev/ttyUSB0"},
                      // A binding of another name does not leak into this one.
                      ResolveCase{"OtherNameBound", "COM3", "/dev/ttyUSB0", "/dev/ttyS2"},
                      ResolveCase{"LowerCaseName", "com2", "/dev/ttyACM1", "/dev/ttyACM1"},
                      ResolveCase{"DevicePath", "/dev/pts/7", "/dev/ttyUSB0", "/dev/pts/7"},
                      ResolveCase{"Com5", "COM5", "", "COM5"},
                      ResolveCase{"Com0", "COM0", "", "COM0"}, ResolveCase{"Empty", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });
#endif

TEST(PortNames, DeviceSettingNames) {
  EXPECT_EQ(DeviceSettingName(TCommPort::Com1), "Device1");
  EXPECT_EQ(DeviceSettingName(TCommPort::Com4), "Device4");
}

// CommPortFromPortText needs an exact upper-case match. CommPortFromName ignores case, takes only
// COM1 to COM4, and reports failure through its return value.
TEST(PortNames, PortTextAndName) {
  EXPECT_EQ(CommPortFromPortText("COM4"), TCommPort::Com4);
  EXPECT_EQ(CommPortFromPortText("COM3"), TCommPort::Com3);
  EXPECT_EQ(CommPortFromPortText("COM2"), TCommPort::Com2);
  // Anything else, a damaged setting included, is COM1.
  for (const char* other : {"COM1", "", "COM5", "com2", "COM22"})
    EXPECT_EQ(CommPortFromPortText(other), TCommPort::Com1) << other;
  EXPECT_EQ(CommPortName(TCommPort::Com3), "COM3");

  TCommPort port = TCommPort::Com1;
  EXPECT_TRUE(CommPortFromName("com4", port));
  EXPECT_EQ(port, TCommPort::Com4);
  for (const char* other : {"COM0", "COM5", "COM", "COM12", "/dev/ttyS0", "XOM1"})
    EXPECT_FALSE(CommPortFromName(other, port)) << other;
}

// Any text other than the three listed speeds, including "115200bps" and "57600" without its unit,
// gives 9600.
TEST(PortNames, SpeedTextToBaudRate) {
  EXPECT_EQ(BaudRateFromSpeedText("57600bps"), TBaudRate::__57600bps);
  EXPECT_EQ(BaudRateFromSpeedText("38400bps"), TBaudRate::__38400bps);
  EXPECT_EQ(BaudRateFromSpeedText("19200bps"), TBaudRate::__19200bps);
  for (const char* other : {"9600bps", "", "115200bps", "57600"})
    EXPECT_EQ(BaudRateFromSpeedText(other), TBaudRate::___9600bps) << other;
}

// Casts the indexes 0 to 11 straight to TBaudRate, so the table also pins the enumeration order.
TEST(PortNames, LineSpeedsInEnumerationOrder) {
  const int expected[] = {600,   1200,  2400,  4800,  9600,   14400,
                          19200, 38400, 56000, 57600, 115200, 128000};
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(BaudRateBitsPerSecond(static_cast<TBaudRate>(i)), expected[i]) << i;
  EXPECT_EQ(ByteSizeBits(TByteSize::_5bit), 5);
  EXPECT_EQ(ByteSizeBits(TByteSize::_8bit), 8);
}

// A message with a format and a number is formatted like printf, negative numbers included.
TEST(CommError, CarriesTextOrFormattedText) {
  EXPECT_STREQ(ECommError("Read data Timeout").what(), "Read data Timeout");
  EXPECT_EQ(ECommError("Communication Read Error  ErrorMask=%d", 8).Message(),
            "Communication Read Error  ErrorMask=8");
  EXPECT_EQ(ECommError("Communication Write Error  ErrorMask=%d", -1).Message(),
            "Communication Write Error  ErrorMask=-1");
}

}  // namespace
}  // namespace orb
