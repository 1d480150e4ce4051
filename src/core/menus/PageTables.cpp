/*
 * Builds the one table of rows that the settings pages are made from, and offers the lookups and
 * conversions that go with it. BuildRows lists every control with its page, menu table and item,
 * component name, kind, frame, caption, choice list, encoding, visibility, text rule and length.
 * Rows builds that vector once, on first use, and every span and pointer handed out refers into
 * it. EncodeChoice/DecodeChoice and EncodeFlag/DecodeFlag turn a control's state into item text
 * and back according to the row's Encoding, while ReadItem and WriteItem move that text through
 * the RadioImage. Visibility comes from the market code through the MarketType helpers.
 */
#include "menus/PageTables.h"

#include <array>
#include <cstdio>
#include <vector>

#include "image/MarketType.h"
#include "image/RecordFormats.h"
#include "menus/MenuChoices.h"

namespace orb {
namespace {

using List = std::span<const char* const>;

// Choice lists used by the pages alone; the ones the printed listing shares are in MenuChoices.
constexpr std::array<const char*, 2> kBandAB = {"\"A\" band", "\"B\" band"};
// "OFF" is position 0, so with Index encoding the item "0" means off and "7" the loudest step.
constexpr std::array<const char*, 8> kBeepVolume = {"OFF", "1", "2", "3", "4", "5", "6", "7"};
constexpr std::array<const char*, 4> kVoice = {"OFF", "English", "Japanese", "APRS Only"};
// There is no "OFF" entry here; the row stores it as IndexPlus1, so the item text equals the
// caption: position 0, "1", is written "1".
constexpr std::array<const char*, 7> kVoiceVolume = {"1", "2", "3", "4", "5", "6", "7"};
constexpr std::array<const char*, 2> kMode2 = {"Mode 1", "Mode 2"};
constexpr std::array<const char*, 3> kMode3 = {"Mode 1", "Mode 2", "Mode 3"};
constexpr std::array<const char*, 5> kDimmer = {"OFF", "1", "2", "3", "4"};
// Stored as TwoDigitPlus1, so position 0 ("1") is written "01" and position 15 ("16") is written
// "16".
constexpr std::array<const char*, 16> kContrast = {"1", "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                                   "9", "10", "11", "12", "13", "14", "15", "16"};
constexpr std::array<const char*, 2> kLanguage = {"English", "Japanese"};
constexpr std::array<const char*, 4> kHangTime = {"OFF", "125ms", "250ms", "500ms"};
constexpr std::array<const char*, 2> kTxSpeed = {"Slow", "Fast"};
constexpr std::array<const char*, 7> kPause = {"100ms",  "250ms",  "500ms", "750ms",
                                               "1000ms", "1500ms", "2000ms"};
// Shared by the TNC data band on Radio menu 2 and the data band on APRS menu 1.
constexpr std::array<const char*, 4> kDataBand = {"\"A\" band", "\"B\" band", "\"A\":TX  \"B\":RX",
                                                  "\"A\":RX  \"B\":TX"};
constexpr std::array<const char*, 2> kDcdSense = {"Data (RX) band", "\"A\"and\"B\" bands"};
constexpr std::array<const char*, 3> kTot = {"3 min", "5 min", "10 min"};
constexpr std::array<const char*, 4> kVisualScan = {"31 ch", "61 ch", "91 ch", "181 ch"};
constexpr std::array<const char*, 3> kScanResume = {"Time", "Carrier", "Seek"};
constexpr std::array<const char*, 2> kDataSpeed = {"1200bps", "9600bps"};

// The POSIRAY page offers only the first six entries, without "DGPS" (see waypointNoDgps below).
constexpr std::array<const char*, 7> kWaypoint = {
    "OFF",           "6 Digits NMEA",     "7 Digits NMEA", "8 Digits NMEA",
    "9 Digits NMEA", "6 Digits MAGELLAN", "DGPS"};
constexpr std::array<const char*, 9> kTxInterval = {"0.2min", "0.5min", "1min",  "2min", "3min",
                                                    "5min",   "10min",  "20min", "30min"};
constexpr std::array<const char*, 9> kStatusRate = {"OFF", "1/1", "1/2", "1/3", "1/4",
                                                    "1/5", "1/6", "1/7", "1/8"};
constexpr std::array<const char*, 3> kPacketTx = {"Manual", "PTT", "Auto"};
constexpr std::array<const char*, 4> kAprsBeep = {"Off", "Mine", "All new", "All"};
constexpr std::array<const char*, 3> kAprsGps = {"Not used", "NMEA", "NMEA96"};
constexpr std::array<const char*, 2> kDistanceUnit = {"mile", "km"};
constexpr std::array<const char*, 2> kTemperature = {"degree F", "degree C"};
constexpr std::array<const char*, 5> kAmbiguity = {"Off", "1", "2", "3", "4"};
constexpr std::array<const char*, 3> kPosirayGps = {"Not uded", "NMEA", "IPS"};
constexpr std::array<const char*, 3> kPosirayBeep = {"Off", "New", "All"};
constexpr std::array<const char*, 2> kPositionFormat = {"dd mm ss.s", "dd mm.mmm"};
constexpr std::array<const char*, 2> kSpeedUnit = {"km/h", "knots"};

// The 38 tone frequencies offered for the Aerolink tone, in code order.
List ToneList() {
  // The lambda runs once, when this local static is first initialised. Entry i takes the caption
  // of kUsedToneCodes[i], and the returned span stays valid because it points into the static.
  static const std::array<const char*, 38> tones = [] {
    std::array<const char*, 38> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = ToneCaption(kUsedToneCodes[i]);
    return t;
  }();
  return tones;
}

// The empty choice list for rows that have none: check boxes, edits and special controls.
constexpr List kNone{};

using enum PageId;
using enum ControlKind;
using E = Encoding;
using S = Shown;
using R = TextRule;
// Short names for the menu table column of the rows below.
constexpr MenuTable kRadio = MenuTable::Radio;
constexpr MenuTable kPacket = MenuTable::Packet;
constexpr MenuTable kSstv = MenuTable::Sstv;
constexpr MenuTable kAero = MenuTable::Aerolink;

// A group of separate radio buttons names its buttons as a comma list of component names.
std::vector<PageRow> BuildRows() {
  // keysFromAB drops the first caption. PF2 to PF4 store it as TwoDigitPlus1, so position p of
  // keysFromAB, which is caption p + 1 of keys, is written TwoDigits(p + 1). That is the same code
  // PF1 writes for that caption with TwoDigit. For example, caption 1 of keys is "01" from either
  // list.
  const List keys = KeyFunctionCaptions();
  const List keysFromAB = keys.subspan(1);
  // Index codes 0 to 5 mean the same on both pages, but a stored "6" decodes to no choice on the
  // POSIRAY page because its count is 6.
  const List waypointNoDgps = List(kWaypoint).first(6);
  // Several items are edited by more than one control. Radio item 23 is CheckBox1 on APRS menu 1
  // and CheckBox18 on the POSIRAY page, and packet items 0, 2 to 7, 25, 42, 43 and 44 appear on
  // both packet pages. Both band-select rows use item 0, and both lock rows use item 5. In every
  // comma-list group below, the button count equals the choice count, and the buttons are in
  // choice order.
  return {
      // Radio menu 1
      {RadioMenu1, kRadio, 0, "CheckBox9", Special, "Band Select", "\"A\" band", kNone, E::Special},
      {RadioMenu1, kRadio, 0, "CheckBox19", Special, "Band Select", "\"B\" band", kNone,
       E::Special},
      {RadioMenu1, kRadio, 1, "RadioGroup8", RadioGroup, "Band Select", "Transmit Band", kBandAB,
       E::Index},
      {RadioMenu1, kRadio, 2, "RadioGroup9", RadioGroup, "Band Select", "Control Band", kBandAB,
       E::Index},
      {RadioMenu1, kRadio, 3, "CheckBox12", CheckBox, "Function", "Mute", kNone, E::Flag},
      {RadioMenu1, kRadio, 4, "CheckBox30", CheckBox, "Function", "A.B.C.", kNone, E::Flag},
      {RadioMenu1, kRadio, 5, "CheckBox3", Special, "Lock", "Lock", kNone, E::Special},
      {RadioMenu1, kRadio, 5, "CheckBox11", Special, "Lock", "All Lock", kNone, E::Special},
      {RadioMenu1, kRadio, 6, "ComboBox15", ComboBox, "Audio", "Beep volume", kBeepVolume,
       E::Index},
      {RadioMenu1, kRadio, 7, "CheckBox13", CheckBox, "Audio", "Key beep", kNone, E::Flag},
      {RadioMenu1, kRadio, 8, "ComboBox27", ComboBox, "Audio", "Voice", kVoice, E::Index,
       S::VoiceOption},
      {RadioMenu1, kRadio, 45, "ComboBox26", ComboBox, "Audio", "Voice volume", kVoiceVolume,
       E::IndexPlus1, S::VoiceOption},
      {RadioMenu1, kRadio, 9, "RadioGroup3", RadioGroup, "Audio", "Speaker", kMode2, E::IndexPlus1},
      {RadioMenu1, kRadio, 10, "Edit3", Edit, "Display", "Power on message", kNone, E::Text,
       S::Always, R::DisplayText, 8},
      {RadioMenu1, kRadio, 11, "ComboBox22", ComboBox, "Display", "Key function", kMode3,
       E::IndexPlus1},
      {RadioMenu1, kRadio, 12, "ComboBox14", ComboBox, "Display", "Dimmer", kDimmer, E::Index},
      {RadioMenu1, kRadio, 13, "ComboBox1", ComboBox, "Display", "Contrast", kContrast,
       E::TwoDigitPlus1},
      {RadioMenu1, kRadio, 14, "CheckBox26", CheckBox, "Display", "Auto dimmer", kNone, E::Flag},
      {RadioMenu1, kRadio, 15, "CheckBox27", CheckBox, "Display", "Negative", kNone, E::Flag},
      {RadioMenu1, kRadio, 16, "RadioGroup1", RadioGroup, "Display", "Language", kLanguage,
       E::Index, S::LanguageChoice},
      {RadioMenu1, kRadio, 17, "CheckBox20", CheckBox, "TX/RX", "VHF AIP", kNone, E::Flag},
      {RadioMenu1, kRadio, 18, "CheckBox15", CheckBox, "TX/RX", "\"A\"band S-meter squelch", kNone,
       E::Flag},
      {RadioMenu1, kRadio, 19, "CheckBox33", CheckBox, "TX/RX", "\"B\" band S-meter squelch", kNone,
       E::Flag},
      {RadioMenu1, kRadio, 20, "ComboBox16", ComboBox, "TX/RX", "Squelch hang time", kHangTime,
       E::Index},
      {RadioMenu1, kRadio, 21, "RadioGroup2", RadioGroup, "DTMF", "Tx speed", kTxSpeed, E::Index},
      {RadioMenu1, kRadio, 22, "ComboBox4", ComboBox, "DTMF", "Pause", kPause, E::Index},

      // Radio menu 2
      {RadioMenu2, kRadio, 24, "RadioGroup6", RadioGroup, "TNC", "Data band", kDataBand, E::Index},
      {RadioMenu2, kRadio, 25, "RadioGroup4", RadioGroup, "TNC", "DCD sense", kDcdSense, E::Index},
      {RadioMenu2, kRadio, 26, "ComboBox17", ComboBox, "TNC", "Time zone", TimeZoneCaptions(),
       E::TwoDigit},
      {RadioMenu2, kRadio, 27, "CheckBox16", CheckBox, "Repeater", "1750Hz key", kNone, E::Flag},
      {RadioMenu2, kRadio, 28, "CheckBox6", CheckBox, "Repeater", "1750Hz hold", kNone, E::Flag},
      {RadioMenu2, kRadio, 29, "CheckBox2", CheckBox, "Repeater", "Auto offset", kNone, E::Flag,
       S::AutoRepeaterOffset},
      {RadioMenu2, kRadio, 30, "CheckBox22", CheckBox, "Repeater", "Repeater hold", kNone, E::Flag,
       S::RepeaterHold},
      {RadioMenu2, kRadio, 31, "MaskEdit15", MaskEdit, "Remote control", "Code", kNone, E::Text,
       S::Aerolink, R::RemoteCode, 3},
      {RadioMenu2, kRadio, 32, "CheckBox5", CheckBox, "Remote control", "Answer back", kNone,
       E::Flag, S::Aerolink},
      {RadioMenu2, kRadio, 33, "ComboBox2", ComboBox, "MIC", "PF1 (PF)", keys, E::TwoDigit},
      {RadioMenu2, kRadio, 34, "ComboBox3", ComboBox, "MIC", "PF2 (MR)", keysFromAB,
       E::TwoDigitPlus1},
      {RadioMenu2, kRadio, 35, "ComboBox18", ComboBox, "MIC", "PF3 (VFO)", keysFromAB,
       E::TwoDigitPlus1},
      {RadioMenu2, kRadio, 36, "ComboBox19", ComboBox, "MIC", "PF4 (CALL)", keysFromAB,
       E::TwoDigitPlus1},
      {RadioMenu2, kRadio, 37, "CheckBox24", CheckBox, "MIC", "MIC control", kNone, E::Flag},
      {RadioMenu2, kRadio, 38, "CheckBox25", CheckBox, "MIC", "DTMF monitor", kNone, E::Flag},
      {RadioMenu2, kRadio, 39, "CheckBox7", CheckBox, "AUX", "Auto PM store", kNone,
       E::InvertedFlag},
      {RadioMenu2, kRadio, 40, "CheckBox23", CheckBox, "AUX", "APO", kNone, E::Flag},
      {RadioMenu2, kRadio, 41, "ComboBox20", ComboBox, "AUX", "TOT", kTot, E::Index},
      {RadioMenu2, kRadio, 42, "ComboBox21", ComboBox, "AUX", "Visual scan", kVisualScan,
       E::IndexPlus1},
      {RadioMenu2, kRadio, 43, "RadioGroup5", RadioGroup, "AUX", "Scan resume", kScanResume,
       E::Index},
      {RadioMenu2, kRadio, 44, "RadioGroup7", RadioGroup, "AUX", "Data speed", kDataSpeed,
       E::Index},

      // APRS menu 1
      {AprsMenu1, kRadio, 23, "CheckBox1", CheckBox, "APRS", "APRS", kNone, E::Flag},
      {AprsMenu1, kPacket, 0, "Edit5", Edit, "My callsign", "", kNone, E::Text, S::Always,
       R::MyCallSign, 9},
      {AprsMenu1, kPacket, 28, "ComboBox5", ComboBox, "Position comment", "",
       PositionCommentCaptions(), E::TwoDigit},
      {AprsMenu1, kPacket, 30, "Edit13", Edit, "Unprotocol", "", kNone, E::Text, S::Always,
       R::Unprotocol, 9},
      {AprsMenu1, kPacket, 3, "ComboBox25", ComboBox, "Waypoint", "", kWaypoint, E::Index},
      {AprsMenu1, kPacket, 2, "ComboBox13", ComboBox, "Tx interval", "", kTxInterval, E::Index},
      {AprsMenu1, kPacket, 29, "ComboBox23", ComboBox, "Status Tx rate", "", kStatusRate, E::Index},
      {AprsMenu1, kPacket, 7, "UpDown1", Special, "Station icon", "", kNone, E::Special},
      {AprsMenu1, kPacket, 31, "RadioButton14,RadioButton15,RadioButton16", RadioGroup, "Packet Tx",
       "", kPacketTx, E::Index},
      {AprsMenu1, kPacket, 41, "RadioButton3,RadioButton4", RadioGroup, "Packet speed", "",
       kDataSpeed, E::Index},
      {AprsMenu1, kPacket, 36, "Edit9", Edit, "UIDIGI", "", kNone, E::Text, S::Always, R::Path, 39},
      {AprsMenu1, kPacket, 4, "CheckBox31", CheckBox, "Digipeater", "Digipeater", kNone, E::Flag},
      {AprsMenu1, kPacket, 42, "Edit8", Edit, "Packet path", "", kNone, E::Text, S::Always, R::Path,
       79},
      {AprsMenu1, kPacket, 6, "RadioButton5,RadioButton6,RadioButton7,RadioButton8", RadioGroup,
       "Data band", "", kDataBand, E::Index},
      {AprsMenu1, kPacket, 25, "RadioButton26,RadioButton27,RadioButton28,RadioButton29",
       RadioGroup, "Beep", "", kAprsBeep, E::Index},
      {AprsMenu1, kPacket, 5, "RadioButton9,RadioButton10,RadioButton21", RadioGroup, "GPS unit",
       "", kAprsGps, E::Index},
      {AprsMenu1, kPacket, 32, "CheckBox8", Special, "Position limit", "ON", kNone, E::Special,
       S::Always, R::Distance, 4},
      {AprsMenu1, kPacket, 33, "RadioButton30,RadioButton31", RadioGroup, "mile/kilometer", "",
       kDistanceUnit, E::Index},
      {AprsMenu1, kPacket, 34, "RadioButton32,RadioButton33", RadioGroup, "Temperature", "",
       kTemperature, E::Index},
      {AprsMenu1, kPacket, 35,
       "RadioButton34,RadioButton35,RadioButton36,RadioButton37,RadioButton38", RadioGroup,
       "POS ambiguity", "", kAmbiguity, E::Index},

      // APRS menu 2
      {AprsMenu2, kPacket, 43, "StringGrid8", Special, "Status text", "", kNone, E::Special},
      {AprsMenu2, kPacket, 44, "StringGrid7", Special, "My Position", "", kNone, E::Special},
      {AprsMenu2, kPacket, 37, "CheckBox32", CheckBox, "Reply Message", "Auto message reply", kNone,
       E::NonZeroFlag},
      {AprsMenu2, kPacket, 38, "Memo1", Memo, "Reply Message", "", kNone, E::Text, S::Always,
       R::ReplyMessage, 64},
      {AprsMenu2, kPacket, 39, "Edit10", Edit, "BLN group", "", kNone, E::Text, S::Always,
       R::BlnGroup, 29},
      {AprsMenu2, kPacket, 40, "Memo2", Memo, "MSG group", "", kNone, E::Text, S::Always,
       R::MsgGroup, 59},

      // POSIRAY menu
      {PosirayMenu, kRadio, 23, "CheckBox18", CheckBox, "POSIRAY", "POSIRAY", kNone, E::Flag},
      {PosirayMenu, kPacket, 4, "CheckBox17", CheckBox, "Digipeater", "Digipeater", kNone, E::Flag},
      {PosirayMenu, kPacket, 0, "Edit4", Edit, "My callsign", "", kNone, E::Text, S::Always,
       R::MyCallSign, 9},
      {PosirayMenu, kPacket, 1, "Edit6", Edit, "My Alias", "", kNone, E::Text, S::Always, R::Alias,
       9},
      {PosirayMenu, kPacket, 2, "ComboBox8", ComboBox, "Tx interval", "", kTxInterval, E::Index},
      {PosirayMenu, kPacket, 3, "ComboBox24", ComboBox, "Waypoint", "", waypointNoDgps, E::Index},
      {PosirayMenu, kPacket, 5, "RadioButton11,RadioButton12,RadioButton13", RadioGroup, "GPS unit",
       "", kPosirayGps, E::Index},
      {PosirayMenu, kPacket, 6, "RadioButton1,RadioButton2", RadioGroup, "Data band", "", kBandAB,
       E::Index},
      {PosirayMenu, kPacket, 7, "UpDown2", Special, "Station icon", "", kNone, E::Special},
      {PosirayMenu, kPacket, 8, "CheckBox10", CheckBox, "Group", "Group Mode", kNone,
       E::NonZeroFlag},
      {PosirayMenu, kPacket, 9, "MaskEdit11", MaskEdit, "Group", "Code", kNone, E::Text, S::Always,
       R::GroupCode, 3},
      {PosirayMenu, kPacket, 43, "StringGrid6", Special, "Message", "", kNone, E::Special},
      {PosirayMenu, kPacket, 44, "StringGrid5", Special, "My Position", "", kNone, E::Special},
      {PosirayMenu, kPacket, 25, "RadioButton17,RadioButton18,RadioButton19", RadioGroup, "Beep",
       "", kPosirayBeep, E::Index},
      {PosirayMenu, kPacket, 26, "RadioButton22,RadioButton23", RadioGroup, "Position format", "",
       kPositionFormat, E::Index},
      {PosirayMenu, kPacket, 27, "RadioButton24,RadioButton25", RadioGroup, "Speed", "", kSpeedUnit,
       E::Index},
      {PosirayMenu, kPacket, 42, "Edit7", Edit, "Packet path", "", kNone, E::Text, S::Always,
       R::Path, 79},

      // SSTV/Aerolink menu
      {SstvAerolink, kSstv, 0, "Edit14", Edit, "SSTV", "My call sign", kNone, E::Text, S::Always,
       R::SstvText, 8},
      {SstvAerolink, kSstv, 1, "ComboBox9", ComboBox, "SSTV", "My call color", SstvColourCaptions(),
       E::Index},
      {SstvAerolink, kSstv, 2, "Edit15", Edit, "SSTV", "Message", kNone, E::Text, S::Always,
       R::SstvText, 9},
      {SstvAerolink, kSstv, 3, "ComboBox10", ComboBox, "SSTV", "Message color",
       SstvColourCaptions(), E::Index},
      {SstvAerolink, kSstv, 4, "Edit16", Edit, "SSTV", "RSV etc.", kNone, E::Text, S::Always,
       R::SstvText, 10},
      {SstvAerolink, kSstv, 5, "ComboBox11", ComboBox, "SSTV", "RSV color", SstvColourCaptions(),
       E::Index},
      {SstvAerolink, kAero, 0, "Edit17", Edit, "Aerolink", "Commander call sign", kNone, E::Text,
       S::Aerolink, R::AerolinkCall, 9},
      {SstvAerolink, kAero, 1, "Edit18", Edit, "Aerolink", "Transporter call sign", kNone, E::Text,
       S::Aerolink, R::AerolinkCall, 9},
      {SstvAerolink, kAero, 2, "ComboBox12", ComboBox, "Aerolink", "Tone frequency", ToneList(),
       E::ToneCode, S::Aerolink},
  };
}

// Built once on first call and kept for the program's life. This is why PageRows' span and
// FindPageRow's pointers stay valid.
const std::vector<PageRow>& Rows() {
  static const std::vector<PageRow> rows = BuildRows();
  return rows;
}

// Reads a decimal number of 1 to 3 digits; -1 for anything else.
int SmallNumber(std::string_view value) {
  // Accepts 1 to 3 characters, all of them digits. "007" gives 7, while "0100", "-1", " 5" and ""
  // each give -1, so DecodeChoice reports no choice for them.
  if (value.empty() || value.size() > 3) return -1;
  int n = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string TwoDigits(int n) {
  char buf[16];
  // No cut to two places: 5 gives "05", 12 gives "12" and 123 gives "123".
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

}  // namespace

std::span<const PageRow> PageRows() {
  return Rows();
}

const PageRow* FindPageRow(std::string_view control) {
  // A linear search by string content that returns the first match. A group row's name is the
  // whole comma list, so one button's name such as "RadioButton3" alone finds nothing.
  for (const PageRow& row : Rows())
    if (control == row.control) return &row;
  return nullptr;
}

std::string PageCaption(PageId page, char marketCode) {
  // Only the last page's caption depends on the market code.
  switch (page) {
    case RadioMenu1:
      return "Radio menu 1";
    case RadioMenu2:
      return "Radio menu 2";
    case AprsMenu1:
      return "APRS menu 1";
    case AprsMenu2:
      return "APRS menu 2";
    case PosirayMenu:
      return "POSIRAY menu";
    case SstvAerolink:
      return HasAerolink(marketCode) ? "SSTV/Aerolink menu" : "SSTV menu";
  }
  // Reached only for a value outside the enumerators, and gives an empty caption.
  return {};
}

bool PageShown(PageId page, char marketCode) {
  // The APRS pages follow HasAprs and the POSIRAY page follows HasPosiray; the other pages are
  // always shown.
  switch (page) {
    case AprsMenu1:
    case AprsMenu2:
      return HasAprs(marketCode);
    case PosirayMenu:
      return HasPosiray(marketCode);
    default:
      return true;
  }
}

bool IsShown(Shown shown, const RadioImage& image) {
  // The market code is read once from the image. RepeaterHold and VoiceOption are answered from
  // the whole image rather than from the code alone.
  const char market = MarketCode(image);
  switch (shown) {
    case S::Always:
      return true;
    case S::LanguageChoice:
      return HasLanguageChoice(market);
    case S::Aprs:
      return HasAprs(market);
    case S::Aerolink:
      return HasAerolink(market);
    case S::AutoRepeaterOffset:
      return HasAutoRepeaterOffset(market);
    case S::RepeaterHold:
      return HasRepeaterHold(image);
    case S::VoiceOption:
      return HasVoiceOption(image);
  }
  // Reached only for a value outside the enumerators, which counts as shown.
  return true;
}

std::span<const char* const> ChoicesFor(const PageRow& row, char marketCode) {
  // The radio of the Japanese market has no "APRS Only" voice.
  if (row.table == kRadio && row.item == 8 && marketCode == kMarketJapan)
    return row.choices.first(3);
  // Callers that pass the size of the returned span to DecodeChoice get -1 for a stored "3" on a
  // Japanese-market radio.
  return row.choices;
}

std::string EncodeChoice(Encoding encoding, int position) {
  // A negative position (nothing selected) gives empty text for every encoding.
  if (position < 0) return {};
  switch (encoding) {
    case E::Index:
      return std::to_string(position);
    case E::IndexPlus1:
      return std::to_string(position + 1);
    case E::TwoDigit:
      return TwoDigits(position);
    case E::TwoDigitPlus1:
      return TwoDigits(position + 1);
    case E::ToneCode:
      // Tone codes skip "02": position 0 is "01", position 1 is "03" and position 5 is "07".
      return position == 0 ? "01" : TwoDigits(position + 2);
    default:
      // Flag, Text and Special encodings have no choices and give "".
      return {};
  }
}

int DecodeChoice(Encoding encoding, std::string_view value, int count) {
  // Examples: IndexPlus1 "1" gives 0, and "0" gives -1. TwoDigit "05" gives 5. ToneCode "01" and
  // "02" both give 0, "03" gives 1, and "00" gives -1.
  const int n = SmallNumber(value);
  if (n < 0) return -1;
  int position = -1;
  switch (encoding) {
    case E::Index:
    case E::TwoDigit:
      position = n;
      break;
    case E::IndexPlus1:
    case E::TwoDigitPlus1:
      position = n - 1;
      break;
    // Code 1 is the first tone; code 2 is never written, and any higher code is the entry two
    // below its number.
    case E::ToneCode:
      position = n <= 1 ? n - 1 : n - 2;
      break;
    default:
      return -1;
  }
  // A number past the list is rejected: Index "9" with 7 choices gives -1.
  return position >= 0 && position < count ? position : -1;
}

std::string EncodeFlag(Encoding encoding, bool checked) {
  // NonZeroFlag falls to the plain case, so a checked box writes "1" and an unchecked one writes
  // "0".
  if (encoding == E::InvertedFlag) return checked ? "0" : "1";
  return checked ? "1" : "0";
}

bool DecodeFlag(Encoding encoding, std::string_view value) {
  switch (encoding) {
    case E::InvertedFlag:
      // Only "0" reads as checked, so "1", "2" and "" all show unchecked.
      return value == "0";
    case E::NonZeroFlag:
      // Any text but "0" shows checked, including empty text.
      return value != "0";
    default:
      // Only exactly "1" is checked, so empty text or "2" shows unchecked.
      return value == "1";
  }
}

std::string ReadItem(const RadioImage& image, const PageRow& row) {
  // Goes through the row's table and item, so two rows that share an item read the same text.
  return image.GetMenuItem(row.table, row.item);
}

void WriteItem(RadioImage& image, const PageRow& row, std::string_view text) {
  // A row that shares its item with another row changes what that other row reads as well.
  image.SetMenuItem(row.table, row.item, text);
}

}  // namespace orb
