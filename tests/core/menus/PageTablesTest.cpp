/*
 * Tests the page table that binds named UI controls to menu items of a RadioImage. It checks that
 * rows cover every item, that names are unique and edits fit their items, that each choice encodes
 * and decodes back, sample stored codes, the flag encodings, which controls and pages each market
 * shows, and that factory items decode on every shown list. Small helpers build an image from a
 * market type record and voice flag, fetch a row by control name, and turn a caption into its
 * stored text.
 */
#include "menus/PageTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "image/FactoryDefaults.h"
#include "image/MarketType.h"

namespace orb {
namespace {

// Only the market type record and voice flag are set; visibility checks read nothing else.
RadioImage ImageOf(const char* typeString, const char* voice = "0") {
  RadioImage image;
  image.SetMarketTypeRecord(typeString);
  image.SetVoiceFlag(voice);
  return image;
}

// An unknown control records a failure but returns a static empty row, so the calling test can go
// on without dereferencing null.
const PageRow& Row(const char* control) {
  const PageRow* row = FindPageRow(control);
  EXPECT_NE(row, nullptr) << control;
  static const PageRow none{};
  return row ? *row : none;
}

// Finds the caption's index among the row's choices and encodes it with the row's encoding; an
// unknown caption adds a failure and returns an empty string.
std::string ChoiceStored(const char* control, const char* caption) {
  const PageRow& row = Row(control);
  for (std::size_t i = 0; i < row.choices.size(); ++i)
    if (std::string(row.choices[i]) == caption)
      return EncodeChoice(row.encoding, static_cast<int>(i));
  ADD_FAILURE() << caption << " is not a choice of " << control;
  return {};
}

TEST(PageTables, EveryMenuItemHasAControl) {
  // Covered items are (table, item) pairs; every item from 0 below MenuItemCount of each of the
  // four tables must appear.
  std::set<std::pair<MenuTable, int>> covered;
  for (const PageRow& row : PageRows()) covered.insert({row.table, row.item});
  // The grids stand for the five texts and positions beside their "in use" items; the position
  // names are edited in the position editor only.
  for (int n = 10; n <= 24; ++n) covered.insert({MenuTable::Packet, n});
  for (MenuTable table :
       {MenuTable::Radio, MenuTable::Packet, MenuTable::Sstv, MenuTable::Aerolink})
    for (int n = 0; n < RadioImage::MenuItemCount(table); ++n)
      EXPECT_TRUE(covered.count({table, n}))
          << "table " << static_cast<int>(table) << " item " << n;
}

TEST(PageTables, ControlNamesAreUnique) {
  std::set<std::string> names;
  for (const PageRow& row : PageRows())
    EXPECT_TRUE(names.insert(row.control).second) << row.control;
}

TEST(PageTables, EditsFitTheirItems) {
  for (const PageRow& row : PageRows()) {
    // maxLength 0 marks a row with no length limit, which is skipped.
    if (row.maxLength == 0) continue;
    EXPECT_LE(static_cast<std::size_t>(row.maxLength) + 1,
              RadioImage::MenuItemWidth(row.table, row.item))
        << row.control;
  }
}

// Each choice is written into a fresh image and read back; decoding must give the same index,
// which also fails if the item is too narrow for the encoded text.
TEST(PageTables, EveryChoiceIsStoredAndShownBackAndFitsItsItem) {
  for (const PageRow& row : PageRows()) {
    const int count = static_cast<int>(row.choices.size());
    for (int p = 0; p < count; ++p) {
      RadioImage image;
      WriteItem(image, row, EncodeChoice(row.encoding, p));
      EXPECT_EQ(DecodeChoice(row.encoding, ReadItem(image, row), count), p)
          << row.control << " choice " << p;
    }
  }
}

TEST(PageTables, StoredValuesOfSampleChoices) {
  // Trailing comments name the menu item. Contrast stores its caption as two digits, time zone
  // stores the list index ("UTC" is 24), and a radio-button group's row is named by all its
  // controls joined with commas.
  EXPECT_EQ(ChoiceStored("ComboBox2", "POWER SWITCH"), "00");  // PF1
  EXPECT_EQ(ChoiceStored("ComboBox3", "A/B"), "01");           // PF2
  EXPECT_EQ(ChoiceStored("ComboBox19", "POS"), "35");          // PF4
  EXPECT_EQ(ChoiceStored("ComboBox1", "1"), "01");             // contrast
  EXPECT_EQ(ChoiceStored("ComboBox1", "16"), "16");
  EXPECT_EQ(ChoiceStored("ComboBox17", "UTC"), "24");  // time zone
  EXPECT_EQ(ChoiceStored("ComboBox17", "UTC -12:00"), "00");
  EXPECT_EQ(ChoiceStored("ComboBox21", "181 ch"), "4");   // visual scan
  EXPECT_EQ(ChoiceStored("RadioGroup3", "Mode 1"), "1");  // speaker
  EXPECT_EQ(ChoiceStored("ComboBox5", "EMERGENCY!"), "14");
  EXPECT_EQ(ChoiceStored("ComboBox12", "67.0Hz"), "01");  // Aerolink tone
  EXPECT_EQ(ChoiceStored("ComboBox12", "71.9Hz"), "03");
  EXPECT_EQ(ChoiceStored("ComboBox12", "250.3Hz"), "39");
  EXPECT_EQ(ChoiceStored("RadioButton14,RadioButton15,RadioButton16", "Auto"), "2");
}

TEST(PageTables, FlagsAndTheInvertedAutoPmStore) {
  // CheckBox7 stores inverted, so checked is "0". Flag reads "2" as clear, while NonZeroFlag reads
  // any value but "0" as set.
  EXPECT_EQ(Row("CheckBox7").encoding, Encoding::InvertedFlag);
  EXPECT_EQ(EncodeFlag(Encoding::InvertedFlag, true), "0");
  EXPECT_EQ(EncodeFlag(Encoding::InvertedFlag, false), "1");
  EXPECT_TRUE(DecodeFlag(Encoding::InvertedFlag, "0"));
  EXPECT_FALSE(DecodeFlag(Encoding::InvertedFlag, "1"));
  EXPECT_EQ(EncodeFlag(Encoding::Flag, true), "1");
  EXPECT_FALSE(DecodeFlag(Encoding::Flag, "2"));
  EXPECT_TRUE(DecodeFlag(Encoding::NonZeroFlag, "2"));
  EXPECT_FALSE(DecodeFlag(Encoding::NonZeroFlag, "0"));
}

TEST(PageTables, ValuesOutsideTheChoicesSelectNothing) {
  // Each encoding gives -1 for text outside 0 to count - 1: "8" of 8 indices, "0" plus one, "00"
  // two-digit plus one, "49" of 49, and tone codes "00" and "40" of 38.
  EXPECT_EQ(DecodeChoice(Encoding::Index, "8", 8), -1);
  EXPECT_EQ(DecodeChoice(Encoding::Index, "", 8), -1);
  EXPECT_EQ(DecodeChoice(Encoding::Index, "x", 8), -1);
  EXPECT_EQ(DecodeChoice(Encoding::Index, "-1", 8), -1);
  EXPECT_EQ(DecodeChoice(Encoding::IndexPlus1, "0", 4), -1);
  EXPECT_EQ(DecodeChoice(Encoding::TwoDigitPlus1, "00", 16), -1);
  EXPECT_EQ(DecodeChoice(Encoding::TwoDigit, "49", 49), -1);
  EXPECT_EQ(DecodeChoice(Encoding::ToneCode, "00", 38), -1);
  EXPECT_EQ(DecodeChoice(Encoding::ToneCode, "40", 38), -1);
  // Code 2 is never written; it reads as the entry two below, the first tone.
  EXPECT_EQ(DecodeChoice(Encoding::ToneCode, "02", 38), 0);
}

// The bools say which market-dependent controls are shown; lastPage is the caption of the
// SSTV/Aerolink page and aprs whether APRS pages replace the Posiray page.
struct MarketCase {
  const char* name;
  const char* typeString;
  bool language, autoOffset, repeaterHold, remoteControl, aerolink;
  const char* lastPage;
  bool aprs;
};

std::ostream& operator<<(std::ostream& os, const MarketCase& c) {
  return os << c.name;
}

class MarketVisibility : public testing::TestWithParam<MarketCase> {};

// The market code read from the image drives page visibility and captions, while IsShown takes the
// image itself. ComboBox27 lists 4 choices on an APRS market and 3 otherwise.
TEST_P(MarketVisibility, ShowsTheMarketsControlsAndPages) {
  const MarketCase& c = GetParam();
  const RadioImage image = ImageOf(c.typeString);
  const char market = MarketCode(image);
  EXPECT_EQ(IsShown(Row("RadioGroup1").shown, image), c.language);
  EXPECT_EQ(IsShown(Row("CheckBox2").shown, image), c.autoOffset);
  EXPECT_EQ(IsShown(Row("CheckBox22").shown, image), c.repeaterHold);
  EXPECT_EQ(IsShown(Row("MaskEdit15").shown, image), c.remoteControl);
  EXPECT_EQ(IsShown(Row("CheckBox5").shown, image), c.remoteControl);
  for (const char* aero : {"Edit17", "Edit18", "ComboBox12"})
    EXPECT_EQ(IsShown(Row(aero).shown, image), c.aerolink) << aero;
  EXPECT_EQ(PageCaption(PageId::SstvAerolink, market), c.lastPage);
  EXPECT_EQ(PageShown(PageId::AprsMenu1, market), c.aprs);
  EXPECT_EQ(PageShown(PageId::AprsMenu2, market), c.aprs);
  EXPECT_EQ(PageShown(PageId::PosirayMenu, market), !c.aprs);
  EXPECT_TRUE(PageShown(PageId::RadioMenu1, market));
  EXPECT_EQ(ChoicesFor(Row("ComboBox27"), market).size(), c.aprs ? 4u : 3u);
}

// Only the Usa case shows the remote-control and Aerolink controls and names the last page
// "SSTV/Aerolink menu"; only Japan shows the language group and the Posiray page instead of the
// APRS pages.
INSTANTIATE_TEST_SUITE_P(
    AllMarkets, MarketVisibility,
    testing::Values(
        MarketCase{"Usa", "1,2,0F,1,,1", false, true, true, true, true, "SSTV/Aerolink menu", true},
        MarketCase{"Europe", "1,3,07,,,", false, true, false, false, false, "SSTV menu", true},
        MarketCase{"Japan", "1,0,01,,,", true, true, false, false, false, "SSTV menu", false},
        MarketCase{"General", "1,1,03,,,", false, false, false, false, false, "SSTV menu", true}),
    [](const testing::TestParamInfo<MarketCase>& info) { return std::string(info.param.name); });

TEST(PageTables, VoiceControlsFollowTheVoiceFlag) {
  // Voice flag "1" shows both controls; "0" and an empty flag hide them.
  EXPECT_TRUE(IsShown(Row("ComboBox27").shown, ImageOf("1,3,07,,,", "1")));
  EXPECT_TRUE(IsShown(Row("ComboBox26").shown, ImageOf("1,3,07,,,", "1")));
  EXPECT_FALSE(IsShown(Row("ComboBox27").shown, ImageOf("1,3,07,,,", "0")));
  EXPECT_FALSE(IsShown(Row("ComboBox26").shown, ImageOf("1,3,07,,,", "")));
}

TEST(PageTables, FactoryItemsShowAChoiceOnEveryShownList) {
  // The factory document of every market selects a valid entry in every list and group of the
  // pages that market shows (items of the hidden packet flavour keep their own values).
  for (const auto& choice : kMarketChoices) {
    RadioImage image = ImageOf(choice.typeString);
    LoadFactoryMenuItems(image);
    const char market = MarketCode(image);
    for (const PageRow& row : PageRows()) {
      if (row.choices.empty() || !PageShown(row.page, market)) continue;
      // Counting the market's own choices makes a trimmed list fail when a factory value points
      // past its shown end.
      const int count = static_cast<int>(ChoicesFor(row, market).size());
      EXPECT_GE(DecodeChoice(row.encoding, ReadItem(image, row), count), 0)
          << choice.cliName << " " << row.control << " holds \"" << ReadItem(image, row) << "\"";
    }
  }
}

}  // namespace
}  // namespace orb
