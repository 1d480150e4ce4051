#pragma once
// The settings pages as tables: one row per control, naming the menu item it edits, the frame and
// caption it sits under, its choices in order, how a choice is written into the item, and for
// which radios it is shown. The pages are built from these rows; the few items with rules of
// their own (band select, lock, station icon, position limit, call signs, paths, groups, grids)
// are marked with a special kind and handled beside the table.

#include <span>
#include <string>
#include <string_view>

#include "image/RadioImage.h"

namespace orb {

enum class PageId { RadioMenu1, RadioMenu2, AprsMenu1, AprsMenu2, PosirayMenu, SstvAerolink };
inline constexpr int kPageCount = 6;

enum class ControlKind {
  CheckBox,
  RadioGroup,  // a captioned group of choices (one control)
  ComboBox,    // drop-down list without free text
  Edit,
  MaskEdit,
  Memo,
  Special,  // built by its own handler (band check boxes, lock, icon, position limit, grids)
};

// How a control's state becomes the item text and back.
enum class Encoding {
  Flag,           // "1" checked, "0" not
  InvertedFlag,   // "0" checked, "1" not
  NonZeroFlag,    // stored as a flag, shown checked for any value but "0"
  Index,          // position from 0, decimal
  IndexPlus1,     // position from 1, decimal
  TwoDigit,       // position from 0, "%02d"
  TwoDigitPlus1,  // position from 1, "%02d"
  ToneCode,       // tone list: entry 0 is "01", entry n is n + 2, "%02d"
  Text,           // the control's text
  Special,
};

// Which radios show a control: those with the function it sets (see MarketType.h).
enum class Shown {
  Always,
  LanguageChoice,      // Japan
  Aprs,                // every market but Japan
  Aerolink,            // U.S.A./Canada
  AutoRepeaterOffset,  // every market but the general one
  RepeaterHold,        // the market type reports repeater hold
  VoiceOption,         // the voice flag is "1"
};

// The check an edit's text goes through (see TextRules.h and CallSignRules.h).
enum class TextRule {
  None,
  DisplayText,   // power-on message: the display character set
  MyCallSign,    // call-sign rule, empty gives "NOCALL"
  Alias,         // call-sign rule, empty stays empty
  Unprotocol,    // call-sign rule, empty gives "APZ101"
  AerolinkCall,  // call-sign rule with a leading-zero SSID allowed, empty gives "NOCALL"
  Path,          // comma list of up to 8 call signs
  BlnGroup,      // group list, names of up to 4 characters
  MsgGroup,      // group list, names of up to 9 characters, "*" allowed
  GroupCode,     // three letters or digits, blanks stored as "0"
  ReplyMessage,  // printable ASCII, stored unchanged
  SstvText,      // 0-9 A-Z - / ! ? and blank
  RemoteCode,    // three digit positions, stored with blanks
  Distance,      // position limit distance
};

struct PageRow {
  PageId page;
  MenuTable table;
  int item;
  const char* control;  // the control's component name
  ControlKind kind;
  const char* frame;    // the frame the control sits in ("" for none)
  const char* caption;  // caption of a check box or group, or the label beside a list or edit
  std::span<const char* const> choices;
  Encoding encoding;
  Shown shown = Shown::Always;
  TextRule rule = TextRule::None;
  int maxLength = 0;  // edits: characters the edit takes
};

// Every row, pages in order and rows in the order the page shows them.
std::span<const PageRow> PageRows();
// The row of a control name, or nullptr.
const PageRow* FindPageRow(std::string_view control);

// The page captions and whether the page is shown for a market code.
std::string PageCaption(PageId page, char marketCode);
bool PageShown(PageId page, char marketCode);

// Whether a control of `shown` is visible for the document's market type and voice flag.
bool IsShown(Shown shown, const RadioImage& image);

// The choices a row offers for a market code (the voice list loses "APRS Only" for Japan).
std::span<const char* const> ChoicesFor(const PageRow& row, char marketCode);

// Item text of choice `position` (0-based) of a list or group; "" for an encoding without choices.
std::string EncodeChoice(Encoding encoding, int position);
// The choice an item text selects, or -1 when it selects none of `count` choices.
int DecodeChoice(Encoding encoding, std::string_view value, int count);
// Item text of a check box state, and the state an item text shows.
std::string EncodeFlag(Encoding encoding, bool checked);
bool DecodeFlag(Encoding encoding, std::string_view value);

// The item of a row as text, and storing into it.
std::string ReadItem(const RadioImage& image, const PageRow& row);
void WriteItem(RadioImage& image, const PageRow& row, std::string_view text);

}  // namespace orb
