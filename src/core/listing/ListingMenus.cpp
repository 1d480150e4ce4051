// Menu setting lines of the printed listing: radio menu, programmable VFOs, packet (POSIRAY or
// APRS), SSTV and Aerolink. A value outside its line's list prints the label alone.

#include <array>
#include <initializer_list>
#include <optional>

#include "image/MarketType.h"
#include "image/RecordFormats.h"
#include "listing/ListingLines.h"
#include "menus/MenuChoices.h"

namespace orb {
namespace {

// Any value other than exactly "0" prints ON, including an empty or out-of-range value, so a
// switch line never prints its label alone.
std::string OnOff(const std::string& value) {
  return value == "0" ? "OFF" : "ON";
}

// The caption for item values "0", "1", ... in list order; "" for any other value.
std::string Choice(const std::string& value, std::initializer_list<const char*> captions) {
  // The value is compared with the decimal text of the running index, so "01" or " 1" match no
  // caption and give the empty text; for example "2" against four captions returns the third.
  int n = 0;
  for (const char* caption : captions) {
    if (value == std::to_string(n)) return caption;
    ++n;
  }
  return {};
}

// A one- or two-digit item as a number; nullopt for anything else.
std::optional<int> SmallNumber(const std::string& value) {
  // An empty text or one of three or more characters is refused before parsing, so any result lies
  // in 0..99; for example "07" gives 7 and "7a" gives nullopt.
  if (value.empty() || value.size() > 2) return std::nullopt;
  int n = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

// Unlike Choice this accepts a leading zero, so "05" reads as 5; CaptionAt then bounds-checks the
// number, so a value past the list's end prints the label alone.
std::string CaptionOfNumber(std::span<const char* const> list, const std::string& value) {
  const std::optional<int> n = SmallNumber(value);
  return n ? CaptionAt(list, *n) : std::string();
}

// An all-zero text collapses to "0" and an empty text stays empty; for example "0144" becomes
// "144" and "000" becomes "0".
std::string WithoutLeadingZeros(const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return digits.empty() ? digits : "0";
  return digits.substr(first);
}

// Appends one line per band, in band order, after the radio menu lines. The nine labels are
// indexed by band number, and only the 430/440 pair changes with the market.
void ProgrammableVfoLines(const RadioImage& image, std::vector<std::string>& out) {
  const bool japan = MarketCode(image) == kMarketJapan;
  const std::array<const char*, 9> labels = {
      "118MHz Program VFO : ",
      "144MHz Program VFO : ",
      "S144MHz Program VFO : ",
      "200MHz Program VFO : ",
      "300MHz Program VFO : ",
      "S300MHz Program VFO : ",
      japan ? "430MHz Program VFO : " : "440MHz Program VFO : ",
      japan ? "S430MHz Program VFO : " : "S440MHz Program VFO : ",
      "1200MHz Program VFO : ",
  };
  for (int b = 0; b < kBandCount; ++b) {
    const std::string lower =
        image.GetRecordField(RecordKind::ProgrammableVfo, b, ProgrammableVfoField::Lower);
    // A lower limit shorter than two characters skips the band entirely, and its upper limit is
    // not read.
    if (lower.size() < 2) continue;
    const std::string upper =
        image.GetRecordField(RecordKind::ProgrammableVfo, b, ProgrammableVfoField::Upper);
    // For example a lower limit "0144" and an upper limit "0148" give "144MHz Program VFO : 144MHz
    // - 148MHz".
    out.push_back(labels[static_cast<std::size_t>(b)] + WithoutLeadingZeros(lower) + "MHz - " +
                  WithoutLeadingZeros(upper) + "MHz");
  }
}

// Station icon, packet item 7: "0,p" is built-in icon p (0..9, A..E); any other code of the APRS
// flavour is a free symbol "1,<table><symbol>".
std::string IconText(const std::string& code, bool posiray) {
  // Codes under three characters have no position character and print nothing. Position characters
  // '0'..'9' map to 0..9 and 'A'..'E' to 10..14; any other character leaves -1, which CaptionAt
  // turns into the empty text.
  if (code.size() < 3) return {};
  const char p = code[2];
  int position = -1;
  if (p >= '0' && p <= '9') position = p - '0';
  if (p >= 'A' && p <= 'E') position = p - 'A' + 10;
  // The POSIRAY flavour ignores the first character and always looks up the position; APRS looks
  // it up only when the code starts with '0'.
  if (posiray) return CaptionAt(PosirayIconNames(), position);
  if (code[0] == '0') return CaptionAt(AprsIconNames(), position);
  if (code.size() < 4) return {};
  // Characters 2 and 3 are printed as they stand; for example "1,/>" prints "Free />".
  return std::string("Free ") + code[2] + code[3];
}

}  // namespace

std::string ListingPositionText(std::string_view pos, char marketCode, bool minutesFraction) {
  if (pos.size() < 17) return {};
  // Every slice lies inside the first 17 characters, which the length check above guarantees.
  auto s = [&](std::size_t at, std::size_t n) { return std::string(pos.substr(at, n)); };
  const char ns = pos[7] == '0' ? 'N' : 'S';
  const char ew = pos[16] == '0' ? 'E' : 'W';
  std::string latFraction;
  std::string lonFraction;
  // Only the Japanese market without the minutes-fraction setting prints seconds. Other cases
  // print the minutes fraction, with three digits for Japan and the first two stored digits
  // elsewhere.
  if (marketCode == kMarketJapan && !minutesFraction) {
    // Seconds from thousandths of a minute, rounded to a tenth: fraction * 60 / 1000 seconds is
    // fraction * 6 / 10 tenths, never a tie since fraction * 6 is even.
    auto seconds = [](std::string_view thousandths) -> std::string {
      int f = 0;
      // A non-digit counts as zero instead of failing the line.
      for (char c : thousandths) f = f * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
      // For example "500" gives f = 500 and tenths = 3005 / 10 = 300, printing " 30.0"; "999"
      // gives 5999 / 10 = 599, printing " 59.9".
      const int tenths = (f * 6 + 5) / 10;
      std::string text = std::to_string(tenths / 10);
      // Whole seconds are padded to two digits; for example "012" gives tenths = 77 / 10 = 7,
      // printing " 00.7".
      if (text.size() < 2) text.insert(0, 1, '0');
      return " " + text + "." + std::to_string(tenths % 10);
    };
    latFraction = seconds(pos.substr(4, 3));
    lonFraction = seconds(pos.substr(13, 3));
  } else {
    const std::size_t digits = marketCode == kMarketJapan ? 3 : 2;
    latFraction = "." + s(4, digits);
    lonFraction = "." + s(13, digits);
  }
  // For example "35401230139456780" prints "35 40.12N, 139 45.67E" outside Japan, and "35 40.123N,
  // 139 45.678E" for Japan with the minutes fraction set.
  return s(0, 2) + " " + s(2, 2) + latFraction + ns + ", " + s(8, 3) + " " + s(11, 2) +
         lonFraction + ew;
}

// Lines follow a fixed print order rather than item order: key beep (item 7) comes before beep
// volume (item 6), and voice volume is item 45. Some lines depend on the market or on image
// features. Item 23 is printed by the packet section instead.
std::vector<std::string> RadioMenuListingLines(const RadioImage& image) {
  const char market = MarketCode(image);
  auto item = [&](int n) { return image.GetRadioMenuItem(n); };
  const bool voice = HasVoiceOption(image);
  std::vector<std::string> out;
  auto add = [&](const char* label, const std::string& value) { out.push_back(label + value); };

  // Two-way lines test only the first value, so any other value, including empty, prints the
  // second caption.
  add("Band Select : ", item(0) == "0" ? "Single Band" : "Dual Band");
  add("Transmit band : ", item(1) == "0" ? "Band A" : "Band B");
  add("Control band : ", item(2) == "0" ? "Band A" : "Band B");
  add("Mute : ", OnOff(item(3)));
  add("A.B.C. : ", OnOff(item(4)));
  const std::string lock = item(5);
  // The lock line changes its label with the value, so it is pushed whole rather than through add.
  // "2" and "1" print ON; every other value prints "Lock : OFF".
  out.push_back(lock == "2" ? "All Lock : ON" : lock == "1" ? "Lock : ON" : "Lock : OFF");
  add("Key beep : ", OnOff(item(7)));
  // Level items print the stored text unchecked.
  add("Beep volume : Level ", item(6));
  if (voice) {
    const std::string v = item(8);
    // Any value outside "1".."3", including empty, prints OFF.
    add("Voice : ", v == "1" ? "English" : v == "2" ? "Japanese" : v == "3" ? "APRS Only" : "OFF");
    add("Voice volume : Level ", item(45));
  }
  add("Speaker : ", item(9) == "2" ? "Mode 2" : "Mode 1");
  add("Power-ON message : ", item(10));
  const std::string keys = item(11);
  add("Key function : ", keys == "3" ? "Mode 3" : keys == "2" ? "Mode 2" : "Mode 1");
  add("Dimmer : Level ", item(12));
  add("Contrast : Level ", item(13));
  add("Auto dimmer : ", OnOff(item(14)));
  add("Display reverse mode : ", item(15) == "0" ? "Positive" : "Negative");
  if (HasLanguageChoice(market)) add("Language : ", item(16) == "0" ? "English" : "Japanese");
  add("VHF AIP : ", OnOff(item(17)));
  add("A band S-meter squelch : ", OnOff(item(18)));
  add("B band S-meter squelch : ", OnOff(item(19)));
  add("S-meter squelch hang time : ", Choice(item(20), {"OFF", "125 ms", "250 ms", "500 ms"}));
  add("DTMF Tx speed : ", item(21) == "0" ? "Slow" : "Fast");
  add("DTMF Pause : ",
      Choice(item(22), {"100 ms", "250 ms", "500 ms", "750 ms", "1000 ms", "1500 ms", "2000 ms"}));
  add("TNC Data band : ", Choice(item(24), {"A", "B", "A:TX B:RX", "A:RX B:TX"}));
  add("DCD Sense : ", item(25) == "0" ? "Data (TX) band" : "A and B bands");
  // For example "24" prints "UTC" and "05" prints "UTC -9:30".
  add("Time zone : ", CaptionOfNumber(TimeZoneCaptions(), item(26)));
  add("1750 Key : ", item(27) == "0" ? "CALL" : "1750");
  add("1750 Tx Hold : ", OnOff(item(28)));
  if (HasAutoRepeaterOffset(market)) add("Automatic Repeater Offset : ", OnOff(item(29)));
  if (HasRepeaterHold(image)) add("Repeater Tx hold : ", OnOff(item(30)));
  if (HasAerolink(market)) {
    add("Remote control code : ", item(31));
    add("Remote control answer back : ", OnOff(item(32)));
  }
  const std::array<const char*, 4> pf = {"PF1 : ", "PF2 : ", "PF3 : ", "PF4 : "};
  // PF1..PF4 read the consecutive items 33..36; for example item 33 holding "35" prints "PF1 :
  // POS".
  for (int k = 0; k < 4; ++k)
    add(pf[static_cast<std::size_t>(k)], CaptionOfNumber(KeyFunctionCaptions(), item(33 + k)));
  add("MIC control : ", OnOff(item(37)));
  add("DTMF monitor : ", OnOff(item(38)));
  // The page shows this item checked for "0"; the listing prints the item's own value.
  add("Auto PM store  : ", OnOff(item(39)));
  add("APO : ", OnOff(item(40)));
  add("TOT : ", Choice(item(41), {"3 min", "5 min", "10 min"}));
  const std::string scan = item(42);
  // Visual scan has no caption for "0", so "0" or any value outside "1".."4" prints the label
  // alone.
  add("Visual scan : ", scan == "1"   ? "Mode 1 (31ch)"
                        : scan == "2" ? "Mode 2 (61ch)"
                        : scan == "3" ? "Mode 3 (91ch)"
                        : scan == "4" ? "Mode 4 (181ch)"
                                      : "");
  add("Scan resume : ",
      Choice(item(43), {"Time-Operated mode", "Carrier-Operated mode", "Seek mode"}));
  add("Data speed : ", item(44) == "0" ? "1200 bps" : "9600 bps");
  ProgrammableVfoLines(image, out);
  return out;
}

// Flavour-specific labels test only posiray, so a market without POSIRAY gets the APRS labels. The
// POSIRAY and APRS-only blocks further down are each gated on their own flag.
std::vector<std::string> PacketMenuListingLines(const RadioImage& image) {
  const bool posiray = HasPosiray(MarketCode(image));
  const bool aprs = HasAprs(MarketCode(image));
  auto item = [&](int n) { return image.GetPacketMenuItem(n); };
  std::vector<std::string> out;
  auto add = [&](const std::string& label, const std::string& value) {
    out.push_back(label + value);
  };

  // The TNC switch is radio menu item 23, so it is read from the radio menu, not the packet menu.
  add(posiray ? "TNC POSIRAY : " : "TNC APRS : ", OnOff(image.GetRadioMenuItem(23)));
  add("My call sign : ", item(0));
  if (posiray) add("Myalias : ", item(1));
  add("TX interval : ",
      Choice(item(2), {"0.2 minutes", "0.5 minutes", "1 minutes", "2 minutes", "3 minutes",
                       "5minutes", "10minutes", "20minutes", "30minutes"}));
  add("Waypoint : ", Choice(item(3), {"Off", "6 Digits NMEA", "7 Digits NMEA", "8 Digits NMEA",
                                      "9 Digits NMEA", "6 Digits MAGELLAN", "DGPS"}));
  add("Digipeater : ", OnOff(item(4)));
  const std::string gps = item(5);
  // A value of "2" prints a caption that depends on the flavour; anything other than "1" or "2"
  // prints "Not used".
  add("GPS unit : ", gps == "1" ? "NMEA" : gps == "2" ? (posiray ? "IPS" : "NMEA96") : "Not used");
  const std::string band = item(6);
  add("Data band : ", band == "1"   ? "\"B\" band"
                      : band == "2" ? "\"A\":Tx \"B\":Rx"
                      : band == "3" ? "\"A\":Rx \"B\":Tx"
                                    : "\"A\" band");
  add("Icon : ", IconText(item(7), posiray));
  if (posiray) {
    add("Grupe mode : ", OnOff(item(8)));
    add("Grupe code : ", item(9));
  }
  // Item 43 names the text in use as "1".."5", and only the matching line gets " [Use]". The texts
  // themselves are items 10..14.
  const std::string textInUse = item(43);
  for (int n = 1; n <= 5; ++n) {
    const std::string number = std::to_string(n);
    std::string value = item(10 + n - 1);
    if (textInUse == number) value += " [Use]";
    add((posiray ? "Message " : "Status text ") + number + " : ", value);
  }
  const std::string positionInUse = item(44);
  // Item 26 set to "1" selects the minutes fraction. The same flag drives the position text below
  // and the POSIRAY "Position format" line.
  const bool minutesFraction = item(26) == "1";
  for (int n = 1; n <= 5; ++n) {
    const std::string number = std::to_string(n);
    // Positions are items 15..19 and their names are items 20..24; for example n = 3 reads items
    // 17 and 22. A position too short to format prints empty, but its name and " [Use]" are still
    // appended.
    std::string value = ListingPositionText(item(15 + n - 1), MarketCode(image), minutesFraction);
    const std::string name = item(20 + n - 1);
    if (!name.empty()) value += " Name:" + name;
    if (positionInUse == number) value += " [Use]";
    add("Position " + number + " : ", value);
  }
  // Item 25 is shared by both beep lines, and its captions depend on the flavour.
  const std::string beep = item(25);
  if (posiray) {
    add("POSIRAY Beep : ", beep == "1" ? "New" : beep == "2" ? "All" : "OFF");
    add("Position format : ", minutesFraction ? "dd mm.mmm" : "dd mm ss.s");
    add("Speed unit : ", item(27) == "1" ? "knot" : "km");
  }
  if (aprs) {
    add("APRS Beep : ", beep == "1"   ? "Mine"
                        : beep == "2" ? "All new"
                        : beep == "3" ? "All"
                                      : "OFF");
    add("Position comment : ", CaptionOfNumber(PositionCommentCaptions(), item(28)));
    const std::string rate = item(29);
    std::string rateText;
    if (rate == "0") rateText = "OFF";
    // "0" prints OFF and a single digit "1".."8" prints "1/n", for example "4" gives "1/4"; any
    // other value prints the label alone.
    if (rate.size() == 1 && rate[0] >= '1' && rate[0] <= '8') rateText = "1/" + rate;
    add("Status Tx rate : ", rateText);
    add("Unprotocol : ", item(30));
    const std::string tx = item(31);
    add("Packet TX : ", tx == "1" ? "PTT" : tx == "2" ? "Auto" : "Manual");
    const std::string limit = item(32);
    // Only exactly "0000" prints OFF; any other value prints the stored digits as they stand, for
    // example "0120".
    add("Position limit : ", limit == "0000" ? std::string("OFF") : limit);
    add("mile/kilometer : ", item(33) == "0" ? "mile" : "km");
    add("Temperature : ", item(34) == "0" ? "degrees F" : "degrees C");
    add("Position ambiguity : ",
        Choice(item(35), {"OFF", "1 digit", "2 digits", "3 digits", "4 digits"}));
    add("UIDIGI : ", item(36));
    // This switch tests for "1" rather than "0", so an empty value prints OFF.
    add("Auto message reply : ", item(37) == "1" ? "ON" : "OFF");
    add("Reply messege : ", item(38));
    add("BLN group : ", item(39));
    add("MSG group : ", item(40));
    add("Packet speed : ", item(41) == "1" ? "9600 bps" : "1200 bps");
  }
  // The packet path is printed for every market, after the flavour-specific blocks.
  add("Packet path : ", item(42));
  return out;
}

std::vector<std::string> SstvMenuListingLines(const RadioImage& image) {
  auto item = [&](int n) { return image.GetSstvMenuItem(n); };
  // For example "07" prints "White"; values outside 0..7 print the label alone.
  auto colour = [&](int n) { return CaptionOfNumber(SstvColourCaptions(), item(n)); };
  return {
      "My call sign : " + item(0), "My call sign color : " + colour(1),
      "Message : " + item(2),      "Message color : " + colour(3),
      "RSV : " + item(4),          "RSV color : " + colour(5),
  };
}

std::vector<std::string> AerolinkMenuListingLines(const RadioImage& image) {
  auto item = [&](int n) { return image.GetAerolinkMenuItem(n); };
  // Item 2 must be one or two digits; otherwise the tone line prints its label alone, and a parsed
  // number is passed to ToneCaption.
  const std::optional<int> tone = SmallNumber(item(2));
  return {
      "Commander call sign : " + item(0),
      "Transpoter call sign : " + item(1),
      std::string("Tone frequency : ") + (tone ? ToneCaption(*tone) : ""),
  };
}

}  // namespace orb
