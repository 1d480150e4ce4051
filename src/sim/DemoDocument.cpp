#include "sim/DemoDocument.h"

#include <cstdio>
#include <string>

#include "image/FactoryDefaults.h"
#include "image/MarketType.h"

namespace orb {
namespace {

std::string Frequency(long hz) {
  char text[24];  // room for any long, so no build warns of a cut
  std::snprintf(text, sizeof text, "%011ld", hz);
  return text;
}

// The receive part of a channel: frequency, step, shift, reverse, tone/CTCSS/DCS switches,
// their codes and the offset.
std::string ReceivePart(long hz, int i) {
  const int tone = 1 + (i % 38) + (i % 38 >= 1 ? 1 : 0);  // skips code 02
  char codes[32];
  std::snprintf(codes, sizeof codes, "%02d,%03d0,%02d", tone, 1 + i % 104, 3 + i % 37);
  return Frequency(hz) + "," + std::to_string(i % 10) + "," + std::to_string(i % 4) + "," +
         std::to_string(i % 2) + "," +
         (i % 3 == 0   ? "1,0,0,"
          : i % 3 == 1 ? "0,1,0,"
                       : "0,0,1,") +
         codes + "," + (hz < 300000000 ? "000600000" : "005000000");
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

  const long vhf = market == kMarketUsa ? 146000000 : 144000000;
  const long uhf = market == kMarketUsa ? 440000000 : 430000000;
  for (int i = 1; i <= kMemoryChannelCount; ++i) {
    const long hz = (i % 2 ? vhf : uhf) + 12500L * i;
    std::string record = MemoryChannelName(i) + "," + ReceivePart(hz, i) + ",";
    record += (i % 7 == 0 ? "1," : "0,");
    record += (i % 11 == 0 ? "1," : "0,");
    record += (i % 10 == 0 ? Frequency(hz + 1000000) + ",3," : ",,");
    record += ",";
    if (i % 50 == 0)
      record += "A,B";  // a name with a comma
    else if (i % 9 != 0)
      record += "CH" + std::to_string(i);
    image.SetMemoryRecord(i, record);
  }
  // Program-scan edges: no lockout; one pair with a split and names.
  for (int i = kMemoryChannelCount + 1; i <= kLastMemoryIndex; ++i) {
    const long hz = vhf + 100000L * i;
    std::string record = MemoryChannelName(i) + "," + ReceivePart(hz, i) + ",,";
    record += (i % 3 == 0 ? "1," : "0,");
    record += (i == 205 ? Frequency(hz + 600000) + ",6," : ",,");
    record += ",";
    if (i % 4 == 0) record += "EDGE" + std::to_string(i - kMemoryChannelCount);
    image.SetMemoryRecord(i, record);
  }

  image.SetCallRecord(
      0, "0," + ReceivePart(vhf + 500000, 5) + ",,1," + Frequency(vhf + 1500000) + ",3,,");
  image.SetVfoRecord(1, "2," + ReceivePart(vhf + 250000, 4) + ",,0,,,2,");
  image.SetVfoRecord(6, "7," + ReceivePart(uhf + 750000, 8) + ",,1,,,1,");
  image.SetProgrammableVfoRecord(1, "2,00144,00145");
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
  image.SetRadioMenuItem(41, "3");
  image.SetPacketMenuItem(0, "N0CALL-9");
  image.SetPacketMenuItem(market == kMarketJapan ? 1 : 30,
                          market == kMarketJapan ? "JA1ZZZ" : "APZ480");
  image.SetPacketMenuItem(10, "On the air, QRV 145.500");
  image.SetPacketMenuItem(15, "3540.12N,13945.6E");
  image.SetPacketMenuItem(20, "SHACK");
  image.SetPacketMenuItem(42, "RELAY,WIDE1-1,WIDE2-2");
  image.SetSstvMenuItem(0, "N0CALL");
  image.SetSstvMenuItem(2, "HELLO QRV");
  if (market == kMarketUsa) image.SetAerolinkMenuItem(0, "N0CALL-7");
  return image;
}

}  // namespace orb
