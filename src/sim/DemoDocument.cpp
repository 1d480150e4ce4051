#include "sim/DemoDocument.h"

#include <cstdio>
#include <string>

#include "image/FactoryDefaults.h"
#include "image/MarketType.h"
#include "image/RecordFormats.h"

namespace orb {
namespace {

std::string Frequency(long hz) {
  char text[24];  // room for any long, so no build warns of a cut
  std::snprintf(text, sizeof text, "%011ld", hz);
  return text;
}

// The receive part of a channel: frequency, step, shift, reverse, tone/CTCSS/DCS switches,
// their codes and the offset. The frequency lies on the raster of its step; `shift` is the
// shift code.
std::string ReceivePart(long hz, int step, int shift, int i) {
  const int tone = 1 + (i % 38) + (i % 38 >= 1 ? 1 : 0);  // skips code 02
  char codes[32];
  std::snprintf(codes, sizeof codes, "%02d,%03d0,%02d", tone, 1 + i % 104, 3 + i % 37);
  return Frequency(hz) + "," + std::to_string(step) + "," + std::to_string(shift) + "," +
         (shift != 0 && i % 2 ? "1," : "0,") +
         (i % 3 == 0   ? "1,0,0,"
          : i % 3 == 1 ? "0,1,0,"
                       : "0,0,1,") +
         codes + "," + (hz < 300000000 ? "000600000" : "005000000");
}

// A frequency `n` steps of step code `step` above `base` (a whole 100 kHz), kept within `span`
// Hz of it so it stays inside the band of every market.
// The steps used: 15 and 30 kHz lay their raster from the band edge, not from whole 100 kHz.
int StepFor(int i) {
  static const int steps[] = {0, 1, 2, 3, 5, 6, 8, 9};
  return steps[i % 8];
}

long OnRaster(long base, int step, int n, long span) {
  const long hz = StepHz(step);
  return base + hz * (n % (span / hz));
}

}  // namespace

RadioImage DemoDocument(std::string_view typeString) {
  RadioImage image;
  image.SetMarketTypeRecord(typeString);
  const char market = MarketCode(image);
  const bool wide = IsWideBand(image);
  for (int band = 0; band < kBandCount; ++band)
    image.SetBandLimitRecord(band, DefaultBandLimit(band, market, wide));
  image.SetVoiceFlag("1");
  LoadFactoryDefaults(image);

  // Inside the 144 and 430 MHz bands of every market (Europe's are the narrowest).
  const long vhf = market == kMarketUsa ? 146000000 : 144000000;
  const long uhf = market == kMarketUsa ? 440000000 : 430000000;
  constexpr long kVhfSpan = 1900000;
  constexpr long kUhfSpan = 9000000;
  const bool europe = market == kMarketEurope;
  for (int i = 1; i <= kMemoryChannelCount; ++i) {
    const bool uhfChannel = i % 2 == 0;
    const int step = StepFor(i);
    const long hz = OnRaster(uhfChannel ? uhf : vhf, step, 7 * i, uhfChannel ? kUhfSpan : kVhfSpan);
    // Every tenth channel is an odd split, which has no shift; the -7.6 MHz shift is Europe's
    // on 430 MHz only.
    const bool split = i % 10 == 0;
    const int shift = split ? 0 : europe && uhfChannel ? i % 4 : i % 3;
    std::string record = MemoryChannelName(i) + "," + ReceivePart(hz, step, shift, i) + ",";
    record += (i % 7 == 0 ? "1," : "0,");
    record += (i % 11 == 0 ? "1," : "0,");
    if (split) {
      const int txStep = StepFor(i / 10);
      record +=
          Frequency(OnRaster(uhfChannel ? uhf : vhf, txStep, i, uhfChannel ? kUhfSpan : kVhfSpan)) +
          "," + std::to_string(txStep) + ",";
    } else {
      record += ",,";
    }
    record += ",";
    if (i % 50 == 0)
      record += "A,B";  // a name with a comma
    else if (i % 9 != 0)
      record += "CH" + std::to_string(i);
    image.SetMemoryRecord(i, record);
  }
  // Program-scan edges: no lockout; one pair with a split and names.
  for (int i = kMemoryChannelCount + 1; i <= kLastMemoryIndex; ++i) {
    const int step = StepFor(i);
    const long hz = OnRaster(vhf, step, 3 * i, kVhfSpan);
    const bool split = i == 205;
    std::string record =
        MemoryChannelName(i) + "," + ReceivePart(hz, step, split ? 0 : i % 3, i) + ",,";
    record += (i % 3 == 0 ? "1," : "0,");
    record += (split ? Frequency(OnRaster(vhf, 0, 2 * i, kVhfSpan)) + ",0," : ",,");
    record += ",";
    if (i % 4 == 0) record += "EDGE" + std::to_string(i - kMemoryChannelCount);
    image.SetMemoryRecord(i, record);
  }

  image.SetCallRecord(
      0, "0," + ReceivePart(vhf + 500000, 3, 0, 5) + ",,1," + Frequency(vhf + 1500000) + ",3,,");
  image.SetVfoRecord(1, "2," + ReceivePart(vhf + 250000, 6, 1, 4) + ",,0,,,2,");
  image.SetVfoRecord(6, "7," + ReceivePart(uhf + 750000, 8, 2, 8) + ",,0,,,1,");
  // The 144 MHz program VFO around the VFO's frequency.
  image.SetProgrammableVfoRecord(
      1, "2,00" + std::to_string(vhf / 1000000) + ",00" + std::to_string(vhf / 1000000 + 1));
  for (int band = 0; band < kBandCount; ++band)
    if (market == kMarketEurope && BandExists(image, band))
      image.SetNarrowFlag(band, band % 2 ? "1" : "0");

  const char* codes[] = {"0123456789ABCD*#", "*#", "911", "1", "22#", "A", "B*", "C", "D", "0"};
  for (int d = 0; d < kDtmfSlotCount; ++d) {
    std::string name = d == 3 ? "HOME,QTH" : "MEM" + std::to_string(d);
    image.SetDtmfRecord(d, "0" + std::to_string(d) + "," + codes[d] + "," + name);
  }

  image.SetRadioMenuItem(0, "0");
  image.SetRadioMenuItem(1, "1");
  image.SetRadioMenuItem(2, "0");
  image.SetRadioMenuItem(3, "1");
  image.SetRadioMenuItem(10, "ORB Q480");
  image.SetRadioMenuItem(31, "123");
  image.SetRadioMenuItem(41, "2");  // TOT "10 min"
  image.SetPacketMenuItem(0, "N0CALL-9");
  image.SetPacketMenuItem(market == kMarketJapan ? 1 : 30,
                          market == kMarketJapan ? "JA1ZZZ" : "APZ480");
  image.SetPacketMenuItem(10, "On the air, QRV 145.500");
  image.SetPacketMenuItem(15, "35401200139456000");  // 35 40.120 N, 139 45.600 E
  image.SetPacketMenuItem(20, "SHACK");
  image.SetPacketMenuItem(42, "RELAY,WIDE1-1,WIDE2-2");
  image.SetSstvMenuItem(0, "N0CALL");
  image.SetSstvMenuItem(2, "HELLO QRV");
  if (market == kMarketUsa) image.SetAerolinkMenuItem(0, "N0CALL-7");
  return image;
}

}  // namespace orb
