/*
 * Fills a RadioImage with factory records and menu items chosen by its market code, variant and
 * wide-band flag. FactoryDocument sets the market type record, then the default band limits, then
 * runs LoadFactoryDefaults, which writes channels and then menu items. The band limits must be in
 * place before LoadFactoryChannels, because it copies them into the programmable VFO ranges.
 * SupplyWideBandVfos fills or empties the wide-band VFO slots after a read from the radio.
 */
#include "image/FactoryDefaults.h"

#include <array>
#include <string>

#include "image/MarketType.h"

namespace orb {
namespace {

// The three records of one band for one market: two VFO records and a call record, each a string
// literal, so the pointers stay valid after return.
struct VhfUhfRecords {
  const char* vfoMain;
  const char* vfoSub;
  const char* call;
};

// The first field is the slot number plus one for VFOs and the slot number for calls.
// "00145000000" shows as "145.000" through FrequencyDisplayText, and the third field equals
// DefaultVhfStep of the same market (5, 0 or 3).
VhfUhfRecords VhfRecords(char market) {
  switch (market) {
    case kMarketJapan:
      return {"2,00145000000,5,0,0,0,0,0,09,0010,09,000600000,,0,,,0,",
              "3,00145000000,5,0,0,0,0,0,09,0010,09,000600000,,0,,,,",
              "0,00145000000,5,0,0,0,0,0,09,0010,09,000600000,,0,,,,"};
    case kMarketUsa:
      return {"2,00144000000,0,0,0,0,0,0,09,0010,09,000600000,,0,,,0,",
              "3,00144000000,0,0,0,0,0,0,09,0010,09,000600000,,0,,,,",
              "0,00144000000,0,0,0,0,0,0,09,0010,09,000600000,,0,,,,"};
    default:
      return {"2,00144000000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,0,",
              "3,00144000000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,,",
              "0,00144000000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,,"};
  }
}

VhfUhfRecords UhfRecords(char market, const std::string& variant) {
  switch (market) {
    case kMarketJapan:
      return {"7,00433000000,5,0,0,0,0,0,09,0010,09,005000000,,0,,,0,",
              "8,00433000000,5,0,0,0,0,0,09,0010,09,005000000,,0,,,,",
              "1,00433000000,5,0,0,0,0,0,09,0010,09,005000000,,0,,,,"};
    case kMarketUsa:
      return {"7,00440000000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,0,",
              "8,00440000000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,,",
              "1,00440000000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,,"};
    case kMarketEurope:
      // Only Europe splits by variant: "05" and "03" start at "00432000000", any other variant at
      // "00430000000". Its twelfth field also differs from the other markets.
      if (variant == "05" || variant == "03")
        return {"7,00432000000,6,0,0,0,0,0,09,0010,09,001600000,,0,,,0,",
                "8,00432000000,6,0,0,0,0,0,09,0010,09,001600000,,0,,,,",
                "1,00432000000,6,0,0,0,0,0,09,0010,09,001600000,,0,,,,"};
      return {"7,00430000000,6,0,0,0,0,0,09,0010,09,001600000,,0,,,0,",
              "8,00430000000,6,0,0,0,0,0,09,0010,09,001600000,,0,,,,",
              "1,00430000000,6,0,0,0,0,0,09,0010,09,001600000,,0,,,,"};
    default:
      return {"7,00430000000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,0,",
              "8,00430000000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,,",
              "1,00430000000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,,"};
  }
}

// The five slots only a wide-band radio uses, 0, 3, 4, 5 and 8, which is the same set
// SupplyWideBandVfos empties; only slot 8 depends on the market.
void WriteWideBandVfos(RadioImage& image, char market) {
  image.SetVfoRecord(0, "1,00118000000,3,0,0,0,0,0,09,0010,09,000000000,,1,,,,");
  image.SetVfoRecord(3, "4,00223000000,3,0,0,0,0,0,09,0010,09,000000000,,0,,,,");
  image.SetVfoRecord(4, "5,00340000000,3,0,0,0,0,0,09,0010,09,000000000,,0,,,,");
  image.SetVfoRecord(5, "6,00340000000,3,0,0,0,0,0,09,0010,09,000000000,,0,,,,");
  // "01295000000" shows as "1295.000", matching Default1200Frequency for Japan.
  image.SetVfoRecord(8, market == kMarketJapan
                            ? "9,01295000000,6,0,0,0,0,0,09,0010,09,000000000,,0,,,,"
                            : "9,01240000000,6,0,0,0,0,0,09,0010,09,000000000,,0,,,,");
}

}  // namespace

// Slots are fixed: VHF goes in VFOs 1 and 2 and call 0, UHF in VFOs 6 and 7 and call 1. Market and
// variant are read from the image, so its market type record must be set first.
void LoadFactoryChannels(RadioImage& image) {
  const char market = MarketCode(image);
  const std::string variant = VariantCode(image);

  const VhfUhfRecords vhf = VhfRecords(market);
  image.SetVfoRecord(1, vhf.vfoMain);
  image.SetVfoRecord(2, vhf.vfoSub);
  image.SetCallRecord(0, vhf.call);

  const VhfUhfRecords uhf = UhfRecords(market, variant);
  image.SetVfoRecord(6, uhf.vfoMain);
  image.SetVfoRecord(7, uhf.vfoSub);
  image.SetCallRecord(1, uhf.call);

  if (IsWideBand(image)) WriteWideBandVfos(image, market);

  // Each programmable VFO record is the band number plus one and the band's lower and upper limit,
  // so band 0 with limits L and U gets "1,L,U" and spans the whole band.
  for (int band = 0; band < kBandCount; ++band) {
    image.SetProgrammableVfoRecord(
        band, std::to_string(band + 1) + "," +
                  image.GetRecordField(RecordKind::BandLimit, band, BandLimitField::Lower) + "," +
                  image.GetRecordField(RecordKind::BandLimit, band, BandLimitField::Upper));
    image.SetNarrowFlag(band, "0");
  }
}

// The tables are written first and single items are overridden by market afterwards, so each
// override must follow its loop.
void LoadFactoryMenuItems(RadioImage& image) {
  const char market = MarketCode(image);
  const bool japan = market == kMarketJapan;

  // Indexed by item number; a std::array of kRadioMenuItemCount rejects a table with more entries
  // at compile time.
  static const std::array<const char*, kRadioMenuItemCount> radio = {
      "1", "0",  "0",  "0",  "0",  "0", "5", "1", "0", "1", "HELLO !!", "1", "1", "08", "0", "0",
      "0", "0",  "0",  "0",  "0",  "1", "2", "0", "0", "0", "24",       "0", "0", "1",  "0", "926",
      "0", "01", "09", "08", "10", "0", "0", "0", "0", "2", "2",        "0", "0", "5"};
  for (int n = 0; n < kRadioMenuItemCount; ++n)
    image.SetRadioMenuItem(n, radio[static_cast<std::size_t>(n)]);
  // Japan changes item 26 from "24" to "42", and Europe changes item 36 from "10" to "05".
  if (japan) image.SetRadioMenuItem(26, "42");
  if (market == kMarketEurope) image.SetRadioMenuItem(36, "05");

  static const std::array<const char*, kPacketMenuItemCount> packet = {"NOCALL",
                                                                       "",
                                                                       "4",
                                                                       "0",
                                                                       "0",
                                                                       "0",
                                                                       "0",
                                                                       "0,0",
                                                                       "0",
                                                                       "000",
                                                                       "",
                                                                       "",
                                                                       "",
                                                                       "",
                                                                       "",
                                                                       "",
                                                                       "",
                                                                       "",
                                                                       "",
                                                                       "",
                                                                       "",
                                                                       "",
                                                                       "",
                                                                       "",
                                                                       "",
                                                                       "3",
                                                                       "0",
                                                                       "0",
                                                                       "0",
                                                                       "0",
                                                                       "APZ101",
                                                                       "0",
                                                                       "0000",
                                                                       "0",
                                                                       "0",
                                                                       "0",
                                                                       "RELAY",
                                                                       "0",
                                                                       "",
                                                                       "",
                                                                       "ALL,QST,CQ,TLV",
                                                                       "0",
                                                                       "RELAY,WIDE",
                                                                       "1",
                                                                       "1"};
  for (int n = 0; n < kPacketMenuItemCount; ++n)
    image.SetPacketMenuItem(n, packet[static_cast<std::size_t>(n)]);
  // Items 15 to 19 are empty in the table, and all five get this one position text, Japan's or the
  // one for other markets, kept as it is.
  const char* position = japan ? "35392430139420930" : "00000000000000001";
  for (int n = 15; n <= 19; ++n) image.SetPacketMenuItem(n, position);
  // Japan also changes item 6 from "0" to "1" and item 25 from "3" to "2", and empties item 42,
  // which is "RELAY,WIDE" in the table.
  if (japan) {
    image.SetPacketMenuItem(6, "1");
    image.SetPacketMenuItem(25, "2");
    image.SetPacketMenuItem(42, "");
  }

  // SSTV items alternate an empty text and "7"; the three Aerolink items are set one by one.
  static const std::array<const char*, kSstvMenuItemCount> sstv = {"", "7", "", "7", "", "7"};
  for (int n = 0; n < kSstvMenuItemCount; ++n)
    image.SetSstvMenuItem(n, sstv[static_cast<std::size_t>(n)]);
  image.SetAerolinkMenuItem(0, "NOCALL");
  image.SetAerolinkMenuItem(1, "NOCALL");
  image.SetAerolinkMenuItem(2, "09");
}

void LoadFactoryDefaults(RadioImage& image) {
  LoadFactoryChannels(image);
  LoadFactoryMenuItems(image);
}

// The market type record goes in first because the band limits are chosen by MarketCode and
// IsWideBand of the image, and LoadFactoryDefaults then reads those limits.
RadioImage FactoryDocument(std::string_view typeString) {
  RadioImage image;
  image.SetMarketTypeRecord(typeString);
  for (int band = 0; band < kBandCount; ++band)
    image.SetBandLimitRecord(band, DefaultBandLimit(band, MarketCode(image), IsWideBand(image)));
  LoadFactoryDefaults(image);
  return image;
}

// A wide-band image whose slot 0 VFO has a receive frequency is left alone. One with that field
// empty gets all five factory wide-band VFOs, replacing slots 3, 4, 5 and 8 as well. Any other
// image has those five slots set to empty records.
void SupplyWideBandVfos(RadioImage& image) {
  if (IsWideBand(image)) {
    if (image.GetRecordField(RecordKind::Vfo, 0, ChannelField::RxFrequency).empty())
      WriteWideBandVfos(image, MarketCode(image));
    return;
  }
  for (int band : {0, 3, 4, 5, 8}) image.SetVfoRecord(band, "");
}

}  // namespace orb
