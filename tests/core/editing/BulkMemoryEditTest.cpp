/*
 * Tests ApplyBulkMemoryChange, which applies one BulkMemoryChange to a list of memory slots. The
 * change can set the squelch and tone, step, shift, offset, lock-out or AM. Each channel either
 * takes the whole change or is listed in skipped with a reason, and empty slots are passed over.
 * The result also counts changed and unchanged channels and carries an error that refuses the
 * change outright. BulkEditReport turns the result into the message for the user. Parameterized
 * cases compare every slot afterwards, and a further test undoes a bulk edit in one recorded step.
 */
#include "editing/BulkMemoryEdit.h"

#include <gtest/gtest.h>

#include "core/editing/EditorImages.h"
#include "document/Document.h"
#include "document/EditHistory.h"
#include "messages/UserTexts.h"

namespace orb {
namespace {

using test::EditorImage;

// Channels as the memory editor writes them; 7 is a split, 8 is off the 5 kHz raster, 9 at
// 480 MHz has no AM, 205 is the edge U1.
RadioImage Channels(const char* type) {
  RadioImage image = EditorImage(type);
  image.SetMemoryRecord(1, "001,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,ONE");
  image.SetMemoryRecord(2, "002,00433000000,6,2,0,0,0,0,09,0010,09,005000000,0,0,,,,TWO,2");
  image.SetMemoryRecord(7, "007,00145500000,3,0,0,0,0,0,09,0010,09,000600000,0,0,00145100000,3,,");
  image.SetMemoryRecord(8, "008,00145012500,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,");
  image.SetMemoryRecord(9, "009,00480000000,6,0,0,0,0,0,09,0010,09,005000000,0,0,,,,");
  image.SetMemoryRecord(204, "U1,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,EDGE");
  return image;
}

// Each case gives a market type, the change, the selected slots, the records expected afterwards
// and, for each skipped slot, a piece of the expected reason.
struct BulkCase {
  const char* name;
  const char* type;
  BulkMemoryChange change;
  std::vector<int> slots;
  std::map<int, std::string> records;  // expected afterwards; others stay as they were
  std::map<int, std::string> skipped;  // slot -> part of the reason
};

void PrintTo(const BulkCase& c, std::ostream* os) {
  *os << c.name;
}

class BulkEditTest : public ::testing::TestWithParam<BulkCase> {};

TEST_P(BulkEditTest, ChannelsTakeTheChangeOrAreListed) {
  const BulkCase& c = GetParam();
  RadioImage image = Channels(c.type);
  const RadioImage before = image;
  const BulkEditResult r = ApplyBulkMemoryChange(image, c.slots, c.change);
  EXPECT_EQ(r.error, "");
  // Every slot up to kLastMemoryIndex is checked, so a channel changed without being listed in
  // records fails the test.
  for (int slot = 1; slot <= kLastMemoryIndex; ++slot) {
    const auto expected = c.records.find(slot);
    EXPECT_EQ(image.GetMemoryRecord(slot),
              expected == c.records.end() ? before.GetMemoryRecord(slot) : expected->second)
        << slot;
  }
  ASSERT_EQ(r.skipped.size(), c.skipped.size());
  for (const BulkEditSkip& s : r.skipped) {
    ASSERT_TRUE(c.skipped.count(s.slot)) << s.slot << ": " << s.reason;
    // The reason only has to contain the expected piece, not equal it.
    EXPECT_NE(s.reason.find(c.skipped.at(s.slot)), std::string::npos) << s.reason;
  }
  // Each expected record is one channel counted as changed.
  EXPECT_EQ(r.changed, static_cast<int>(c.records.size()));
}

BulkMemoryChange Tone() {
  // Only the squelch and tone are set; in the cases, fields 5 and 8 change and nothing else.
  BulkMemoryChange c;
  c.squelch = SquelchChoice::Tone;
  c.toneIndex = 11;  // 100.0 Hz, code 13
  return c;
}
BulkMemoryChange StepOf(int index) {
  BulkMemoryChange c;
  c.step = index;
  return c;
}
BulkMemoryChange ShiftOf(ShiftChoice shift, const char* offset = nullptr) {
  BulkMemoryChange c;
  c.shift = shift;
  // A null offset leaves the change's offset at its default.
  if (offset) c.offset = offset;
  return c;
}
BulkMemoryChange LockoutAndAm() {
  BulkMemoryChange c;
  c.lockout = true;
  c.am = true;
  return c;
}

// In the first case slot 3 is empty, so it is neither changed nor listed as skipped.
const BulkCase kCases[] = {
    {"ToneOnEveryChannelEmptyRowsPassedOver",
     test::kGeneralType,
     Tone(),
     {1, 2, 3},
     {{1, "001,00145000000,3,0,0,1,0,0,13,0010,09,000600000,0,0,,,,ONE"},
      {2, "002,00433000000,6,2,0,1,0,0,13,0010,09,005000000,0,0,,,,TWO,2"}},
     {}},
    {"StepThatWouldRoundAFrequencyLeavesTheChannel",
     test::kGeneralType,
     StepOf(0),
     {1, 8},
     {{1, "001,00145000000,0,0,0,0,0,0,09,0010,09,000600000,0,0,,,,ONE"}},
     {{8, "145.0125 MHz is not on the 5kHz step"}}},
    {"ShiftAndOffsetButNotOnASplit",
     test::kGeneralType,
     ShiftOf(ShiftChoice::Plus, "0.67"),
     {1, 7},
     {{1, "001,00145000000,3,1,0,0,0,0,09,0010,09,000650000,0,0,,,,ONE"}},
     {{7, "split"}}},
    {"Minus76OnlyWhereTheBandHasIt",
     test::kEuropeType,
     ShiftOf(ShiftChoice::Minus76),
     {1, 2},
     {{2, "002,00433000000,6,3,0,0,0,0,09,0010,09,005000000,0,0,,,,TWO,2"}},
     {{1, "-7.6MHz"}}},
    {"Minus76NotOnThisRadio",
     test::kGeneralType,
     ShiftOf(ShiftChoice::Minus76),
     {2},
     {},
     {{2, "not available on this radio"}}},
    {"LockoutAndAmWhereAllowed",
     test::kGeneralType,
     LockoutAndAm(),
     {1, 9, 204},
     {{1, "001,00145000000,3,0,0,0,0,0,09,0010,09,000600000,1,1,,,,ONE"}},
     {{9, "AM is not available at 480.000 MHz"}, {204, "no lock-out"}}},
};
INSTANTIATE_TEST_SUITE_P(Bulk, BulkEditTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BulkEdit, ReportsWhatWasLeftAndRefusesABadOffsetWhole) {
  RadioImage image = Channels(test::kGeneralType);
  const RadioImage before = image;
  BulkMemoryChange offset;
  offset.offset = "1.2.3";
  BulkEditResult r = ApplyBulkMemoryChange(image, {1, 2}, offset);
  EXPECT_EQ(BulkEditReport(r), kInvalidOffsetText);
  // A bad offset gives the invalid-offset text and leaves every slot untouched.
  EXPECT_TRUE(image == before);

  r = ApplyBulkMemoryChange(image, {3, 4}, Tone());
  EXPECT_EQ(BulkEditReport(r), "The selected rows hold no channels.");

  r = ApplyBulkMemoryChange(image, {9}, LockoutAndAm());
  EXPECT_EQ(BulkEditReport(r),
            "No selected channel could take the change:\n009: AM is not available at 480.000 MHz");
  // When every channel is skipped, the image stays equal to before.
  EXPECT_TRUE(image == before);

  r = ApplyBulkMemoryChange(image, {1, 2, 7}, ShiftOf(ShiftChoice::Simplex));
  EXPECT_EQ(BulkEditReport(r),
            "2 channels took the change. These were left as they were:\n"
            "007: a split channel keeps its own transmit frequency");
  // Slot 1 was already simplex and slot 2 became simplex in the call above, so both count as
  // unchanged.
  EXPECT_EQ(ApplyBulkMemoryChange(image, {1, 2}, ShiftOf(ShiftChoice::Simplex)).unchanged, 2);
}

TEST(BulkEdit, OneUndoStepPutsEveryChannelBack) {
  Document document;
  document.Image() = Channels(test::kGeneralType);
  EditRecorder recorder(document);
  const DocumentSnapshot start = TakeSnapshot(document);
  EXPECT_EQ(ApplyBulkMemoryChange(document.Image(), {1, 2}, Tone()).changed, 2);
  const std::optional<EditStep> step = recorder.Take();
  ASSERT_TRUE(step);
  // Restoring the single step's before snapshot brings back both channels at once.
  RestoreSnapshot(document, step->before);
  EXPECT_TRUE(TakeSnapshot(document) == start);
}

}  // namespace
}  // namespace orb
