#pragma once
// Line settings of the serial component and the port/speed names the menus and the settings
// store use. The value names and their order are those the component has always persisted.

#include <string>
#include <string_view>

namespace orb {

enum class TCommPort { Com1, Com2, Com3, Com4 };

enum class TBaudRate {
  ____600bps,
  ___1200bps,
  ___2400bps,
  ___4800bps,
  ___9600bps,
  __14400bps,
  __19200bps,
  __38400bps,
  __56000bps,
  __57600bps,
  _115200bps,
  _128000bps,
};

enum class TParity { None, Odd, Even, Mark, Space };
enum class TByteSize { _5bit, _6bit, _7bit, _8bit };
enum class TStopBits { _1bit, _1_5bit, _2bit };
enum class TFlowControl { Disable, DtrDsr, XonXoff, RtsCts };
enum class TEventType { RxEvent, CharEvent };

// 600 ... 128000.
int BaudRateBitsPerSecond(TBaudRate rate);

// 5 ... 8.
int ByteSizeBits(TByteSize size);

// "COM1" ... "COM4".
std::string CommPortName(TCommPort port);

// True and `port` set when `name` is one of "COM1" ... "COM4" (any letter case).
bool CommPortFromName(std::string_view name, TCommPort& port);

// The menus' speed text to a line speed: "57600bps", "38400bps", "19200bps"; anything else
// (a damaged setting included) is 9600 bit/s.
TBaudRate BaudRateFromSpeedText(std::string_view text);

// The menus' port text to a port: "COM2", "COM3", "COM4"; anything else is COM1.
TCommPort CommPortFromPortText(std::string_view text);

}  // namespace orb
