/*
 * Checks the conversion of records between comma and tab forms for each RecordKind. It also checks
 * the lookup of step, tone, DCS and power captions from record codes.
 */
#include "image/RecordFormats.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(TabForm, MemoryRecordTurnsEighteenCommasIntoTabsIncludingTheFirstOfTheName) {
  const std::string record = "001,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,A,B,C";
  const std::string tab = ToTabForm(RecordKind::Memory, record);
  // The 17 field separators plus the first comma of the name give 18 tabs, and "B,C" keeps its
  // comma.
  EXPECT_EQ(tab, "001\t00145000000\t3\t0\t0\t0\t0\t0\t09\t0010\t09\t000600000\t0\t0\t\t\t\tA\tB,C");
  // FromTabForm takes no kind and turns each tab back into a comma.
  EXPECT_EQ(FromTabForm(tab), record);
}

TEST(TabForm, DtmfRecordKeepsTheCommasOfItsName) {
  EXPECT_EQ(ToTabForm(RecordKind::Dtmf, "03,123,X,Y"), "03\t123\tX,Y");
  EXPECT_EQ(FromTabForm("03\t123\tX,Y"), "03,123,X,Y");
}

TEST(TabForm, VfoCallAndProgrammableVfoRecordsTurnEveryComma) {
  for (RecordKind kind : {RecordKind::Vfo, RecordKind::Call, RecordKind::ProgrammableVfo})
    EXPECT_EQ(ToTabForm(kind, "2,00144,00145,,"), "2\t00144\t00145\t\t");
}

TEST(CodeTables, StepsTonesDcsAndPower) {
  EXPECT_EQ(StepHz('3'), 12500);
  // StepHz accepts both the digit character and the plain number.
  EXPECT_EQ(StepHz(1), 6250);
  EXPECT_EQ(StepHz('x'), 0);
  EXPECT_STREQ(kStepCodes[9].caption, "100kHz");
  EXPECT_STREQ(ToneCaption(1), "67.0Hz");
  EXPECT_STREQ(ToneCaption(9), "88.5Hz");
  EXPECT_STREQ(ToneCaption(39), "250.3Hz");
  EXPECT_STREQ(ToneCaption(2), "");
  // Tone code 2 has no caption and is left out of kUsedToneCodes, which runs 1, 3, …, 39.
  EXPECT_EQ(kUsedToneCodes.front(), 1);
  EXPECT_EQ(kUsedToneCodes[1], 3);
  EXPECT_EQ(kUsedToneCodes.back(), 39);
  EXPECT_EQ(DcsCaption("0010"), "023");
  EXPECT_EQ(DcsCaption("1040"), "754");
  EXPECT_EQ(DcsCaption("1050"), "");
  EXPECT_EQ(DcsCaption(""), "");
  EXPECT_STREQ(PowerCaption("0"), "High");
  EXPECT_STREQ(PowerCaption("3"), "EL");
  EXPECT_STREQ(PowerCaption(""), "");
}

}  // namespace
}  // namespace orb
