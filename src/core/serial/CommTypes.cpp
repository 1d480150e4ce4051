/*
 * Converts the serial line settings to bit counts and port names, and parses port and speed texts
 * back; each conversion falls back to a fixed default (9600 bit/s, 8 bits, COM1) for a value it
 * does not know.
 */
#include "serial/CommTypes.h"

#include <array>

namespace orb {

int BaudRateBitsPerSecond(TBaudRate rate) {
  // Listed in TBaudRate's enumerator order, so the enum value is the index: __57600bps is 9,
  // giving 57600.
  static constexpr std::array<int, 12> kRates = {600,   1200,  2400,  4800,  9600,   14400,
                                                 19200, 38400, 56000, 57600, 115200, 128000};
  const auto index = static_cast<std::size_t>(rate);
  return index < kRates.size() ? kRates[index] : 9600;
}

int ByteSizeBits(TByteSize size) {
  switch (size) {
    // _8bit and any value outside the enum both reach the final return of 8.
    case TByteSize::_5bit:
      return 5;
    case TByteSize::_6bit:
      return 6;
    case TByteSize::_7bit:
      return 7;
    case TByteSize::_8bit:
      break;
  }
  return 8;
}

std::string CommPortName(TCommPort port) {
  const int number = static_cast<int>(port) + 1;
  // Com3 is 2, giving "COM3"; any value outside Com1..Com4 is named "COM1".
  return "COM" + std::to_string(number >= 1 && number <= 4 ? number : 1);
}

bool CommPortFromName(std::string_view name, TCommPort& port) {
  if (name.size() != 4) return false;
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  if (upper(name[0]) != 'C' || upper(name[1]) != 'O' || upper(name[2]) != 'M') return false;
  if (name[3] < '1' || name[3] > '4') return false;
  // "com2" gives '2' minus '1', so 1, which is Com2.
  port = static_cast<TCommPort>(name[3] - '1');
  return true;
}

TBaudRate BaudRateFromSpeedText(std::string_view text) {
  // Exact, case-sensitive matches, unlike CommPortFromName.
  if (text == "57600bps") return TBaudRate::__57600bps;
  if (text == "38400bps") return TBaudRate::__38400bps;
  if (text == "19200bps") return TBaudRate::__19200bps;
  return TBaudRate::___9600bps;
}

TCommPort CommPortFromPortText(std::string_view text) {
  if (text == "COM4") return TCommPort::Com4;
  if (text == "COM3") return TCommPort::Com3;
  if (text == "COM2") return TCommPort::Com2;
  return TCommPort::Com1;
}

}  // namespace orb
