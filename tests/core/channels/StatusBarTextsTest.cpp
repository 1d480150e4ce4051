/*
 * Tests the four status-bar panel texts that StatusBarPanels builds for one row of a grid. The
 * four panels are the offset or transmit frequency, the shift and reverse sign, the tone, and, for
 * VFO rows only, the programmable VFO band. Each test puts one record into a fresh RadioImage
 * through the setter for its grid kind. It then compares the whole StatusPanelTexts, or a single
 * panel of it, for that row.
 */
#include "channels/StatusBarTexts.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// A memory record from its interesting fields; the others are plain.
std::string Memory(const char* shift, const char* reverse, const char* tone, const char* ctcss,
                   const char* dcs, const char* split, const char* offset = "000600000") {
  // The varied fields are the shift (3), reverse (4), tone (5), CTCSS (6) and DCS (7) flags, the
  // offset (11) and the split transmit frequency (14). Field 10 holds 13, which shows as 100.0Hz
  // once the CTCSS flag is set, and the name stays last.
  return std::string("001,00145000000,3,") + shift + "," + reverse + "," + tone + "," + ctcss +
         "," + dcs + ",09,0010,13," + offset + ",0,0," + split + ",,,Name";
}

TEST(StatusBar, PanelsDescribeShiftSplitReverseAndTones) {
  struct Case {
    std::string record;
    StatusPanelTexts panels;
  };
  // Offset digits scale so that 000600000 reads 0.60MHz and 010000000 reads 10.00MHz. An empty
  // offset blanks the first panel while the shift sign still shows. Shift 3 shows -7.6 with no
  // offset text.
  const Case cases[] = {
      {Memory("0", "0", "0", "0", "0", ""), {"", "", "", ""}},
      {Memory("0", "1", "0", "0", "0", ""), {"", " R", "", ""}},
      {Memory("1", "0", "1", "0", "0", ""), {"Offset : 0.60MHz", "+", "T : 88.5Hz", ""}},
      {Memory("2", "1", "0", "1", "0", "", "007600000"),
       {"Offset : 7.60MHz", "- R", "CT : 100.0Hz", ""}},
      {Memory("3", "0", "0", "0", "1", ""), {"", "-7.6", "DCS : 023", ""}},
      {Memory("1", "0", "0", "0", "0", "", "010000000"), {"Offset : 10.00MHz", "+", "", ""}},
      {Memory("1", "0", "0", "0", "0", "", ""), {"", "+", "", ""}},
      // An odd split wins over the offset and never shows reverse.
      {Memory("0", "1", "0", "0", "0", "00146500000"), {"Tx Frequency : 146.500MHz", "+-", "", ""}},
      {Memory("1", "1", "0", "0", "0", "00146500000"),
       {"Tx Frequency : 146.500MHz", "+ R", "", ""}},
  };
  for (const Case& c : cases) {
    RadioImage image;
    image.SetMemoryRecord(1, c.record);
    // The record is streamed on failure so that the failing case can be told apart among the
    // loop's iterations.
    EXPECT_EQ(StatusBarPanels(image, GridKind::Memory, 1), c.panels) << c.record;
  }
}

TEST(StatusBar, ToneCodesOutsideTheTableShowNothing) {
  RadioImage image;
  image.SetMemoryRecord(1, "001,00145000000,3,0,0,1,0,0,77,0010,09,000600000,0,0,,,,X");
  // With the tone flag on and code 77 in field 8, the label is kept and no value follows it,
  // rather than the panel being left empty.
  EXPECT_EQ(StatusBarPanels(image, GridKind::Memory, 1)[2], "T : ");
  image.SetMemoryRecord(1, "001,00145000000,3,0,0,0,0,1,09,9990,09,000600000,0,0,,,,X");
  EXPECT_EQ(StatusBarPanels(image, GridKind::Memory, 1)[2], "DCS : ");
}

TEST(StatusBar, VfoRowsShowTheProgrammableVfoOfTheirBand) {
  RadioImage image;
  image.SetVfoRecord(2, "3,00144000000,3,1,0,0,0,0,09,0010,09,000600000,,0,,,,");
  // VFO row 2 takes programmable VFO record 2, and its limits 00144 and 00148 are printed as
  // 144-148 without leading zeros.
  image.SetProgrammableVfoRecord(2, "3,00144,00148");
  EXPECT_EQ(StatusBarPanels(image, GridKind::Vfo, 2),
            (StatusPanelTexts{"Offset : 0.60MHz", "+", "", "Programmable VFO : 144-148"}));
}

TEST(StatusBar, CallRowsHaveNoProgrammableVfoPanel) {
  RadioImage image;
  image.SetCallRecord(1, "1,00440000000,6,2,0,0,0,0,09,0010,09,005000000,,0,,,,");
  // Shift 2 with offset 005000000 gives 5.00MHz and a minus sign. The fourth panel stays empty
  // where a VFO row would fill it.
  EXPECT_EQ(StatusBarPanels(image, GridKind::Call, 1),
            (StatusPanelTexts{"Offset : 5.00MHz", "-", "", ""}));
}

TEST(StatusBar, DtmfRowsShowTheMemoryName) {
  RadioImage image;
  image.SetDtmfRecord(3, "03,123,Home,Base");
  image.SetDtmfRecord(4, "04,555,");
  // The name runs to the end of the DTMF record, so its comma stays in the shown text.
  EXPECT_EQ(StatusBarPanels(image, GridKind::Dtmf, 3),
            (StatusPanelTexts{"Name : Home,Base", "", "", ""}));
  // An empty name gives no panel at all, not a bare "Name : " label. A negative row gives four
  // empty panels.
  EXPECT_EQ(StatusBarPanels(image, GridKind::Dtmf, 4), (StatusPanelTexts{"", "", "", ""}));
  EXPECT_EQ(StatusBarPanels(image, GridKind::Memory, -1), (StatusPanelTexts{"", "", "", ""}));
}

}  // namespace
}  // namespace orb
