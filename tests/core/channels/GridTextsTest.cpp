/*
 * Tests the texts the channel grids show: the mark, frequency and name cells of memory rows, the
 * row labels of the memory, VFO, call and DTMF grids, and the VFO bands each market shows. It also
 * tests the mapping from a grid row back to its record slot. Documents are built from a
 * market-type record plus factory defaults, so the VFO and call texts come from those defaults.
 */
#include "channels/GridTexts.h"

#include <gtest/gtest.h>

#include "image/FactoryDefaults.h"
#include "image/MarketType.h"

namespace orb {
namespace {

RadioImage DocumentOf(const char* type) {
  RadioImage image;
  image.SetMarketTypeRecord(type);
  LoadFactoryDefaults(image);
  return image;
}

constexpr const char* kUsa = "1,2,0F,1,,1";
constexpr const char* kGeneral = "1,1,03,,,";
constexpr const char* kJapan = "1,0,01,,,";

TEST(MemoryGrid, RowsShowFrequencyNameAndLockoutOfChannelsOnly) {
  RadioImage image = DocumentOf(kGeneral);
  image.SetMemoryRecord(5, "005,00145012500,3,0,0,0,0,0,09,0010,09,000600000,1,0,,,,Club,Net");
  image.SetMemoryRecord(200, "200,01295000000,3,0,0,0,0,0,09,0010,09,000600000,1,0,,,,Top");
  image.SetMemoryRecord(201, "L0,00145000000,3,0,0,0,0,0,09,0010,09,000600000,1,0,,,,Edge");
  image.SetMemoryRecord(6, "006,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,");
  image.SetMemoryRecord(7, "x");

  struct Case {
    int row;
    const char* mark;
    const char* frequency;
    const char* name;
  };
  // The mark is * only for a channel whose lockout field is 1; row 201 also has 1 but is an edge
  // row, so it gets no mark. 00145012500 shows as 145.0125, with three decimals when that is
  // enough, and the name keeps its comma. A malformed record (row 7) and an unset row (row 8) show
  // empty cells.
  const Case cases[] = {
      {5, "*", "145.0125", "Club,Net"},
      {200, "*", "1295.000", "Top"},
      {201, "", "145.000", "Edge"},
      {6, "", "145.000", ""},
      {7, "", "", ""},
      {8, "", "", ""},
  };
  for (const Case& c : cases) {
    const MemoryRowCells cells = MemoryRowTexts(image, c.row);
    EXPECT_EQ(cells.mark, c.mark) << c.row;
    EXPECT_EQ(cells.frequency, c.frequency) << c.row;
    EXPECT_EQ(cells.name, c.name) << c.row;
  }
}

TEST(MemoryGrid, RowLabelsAreChannelNames) {
  // Rows 201 and 202 are L0 and U0 and row 220 is U9, so the edge rows come in L and U pairs
  // numbered 0 to 9.
  EXPECT_EQ(MemoryRowLabel(1), "001");
  EXPECT_EQ(MemoryRowLabel(200), "200");
  EXPECT_EQ(MemoryRowLabel(201), "L0");
  EXPECT_EQ(MemoryRowLabel(202), "U0");
  EXPECT_EQ(MemoryRowLabel(220), "U9");
}

TEST(VfoGrid, WideBandRadiosShowNineBandsOthersFour) {
  // The kUsa market shows all nine VFO bands 0 to 8; the general and Japanese markets show only
  // bands 1, 2, 6 and 7.
  EXPECT_EQ(VfoGridBands(DocumentOf(kUsa)), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(VfoGridBands(DocumentOf(kGeneral)), (std::vector<int>{1, 2, 6, 7}));
  EXPECT_EQ(VfoGridBands(DocumentOf(kJapan)), (std::vector<int>{1, 2, 6, 7}));
}

TEST(VfoGrid, BandLabelsFollowTheMarket) {
  EXPECT_EQ(VfoRowLabel(6, '2'), "440MHz");
  EXPECT_EQ(VfoRowLabel(7, '2'), "S440MHz");
  EXPECT_EQ(VfoRowLabel(6, '1'), "430MHz");
  EXPECT_EQ(VfoRowLabel(7, '3'), "S430MHz");
  EXPECT_EQ(VfoRowLabel(8, '2'), "1200MHz");
  EXPECT_EQ(CallRowLabel(1, '2'), "144MHz");
  EXPECT_EQ(CallRowLabel(2, '2'), "440MHz");
  EXPECT_EQ(CallRowLabel(2, '0'), "430MHz");
  EXPECT_EQ(DtmfRowLabel(1), "0");
  EXPECT_EQ(DtmfRowLabel(10), "9");
}

TEST(VfoGrid, ABandWithoutFrequencyShowsAnEmptyCell) {
  RadioImage image = DocumentOf(kGeneral);
  image.SetVfoRecord(2, "3,,3,0,0,0,0,0,09,0010,09,000600000,,0,,,,");
  EXPECT_EQ(VfoFrequencyText(image, 2), "");
  EXPECT_EQ(VfoFrequencyText(image, 6), "430.000");
}

TEST(GridRows, RowsMapToTheirRecords) {
  EXPECT_EQ(RecordSlotOfRow(GridKind::Memory, 1, "001", false), 1);
  EXPECT_EQ(RecordSlotOfRow(GridKind::Memory, 220, "U9", false), 220);
  // A row without a label has no record and gives -1, on the memory and DTMF grids alike.
  EXPECT_EQ(RecordSlotOfRow(GridKind::Memory, 0, "", false), -1);
  // The VFO record is the band of the row's label, wherever the row stands.
  EXPECT_EQ(RecordSlotOfRow(GridKind::Vfo, 2, "S144MHz", false), 2);
  EXPECT_EQ(RecordSlotOfRow(GridKind::Vfo, 3, "S144MHz", true), 2);
  EXPECT_EQ(RecordSlotOfRow(GridKind::Vfo, 3, "440MHz", false), 6);
  EXPECT_EQ(RecordSlotOfRow(GridKind::Vfo, 9, "1200MHz", true), 8);
  EXPECT_EQ(RecordSlotOfRow(GridKind::Vfo, 1, "118MHz", true), 0);
  // Call slots start at 0, so row 2, labeled 440MHz, is call slot 1.
  EXPECT_EQ(RecordSlotOfRow(GridKind::Call, 2, "440MHz", false), 1);
  EXPECT_EQ(RecordSlotOfRow(GridKind::Dtmf, 10, "9", false), 9);
  EXPECT_EQ(RecordSlotOfRow(GridKind::Dtmf, 11, "", false), -1);
}

}  // namespace
}  // namespace orb
