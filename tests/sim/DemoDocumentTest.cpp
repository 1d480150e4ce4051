// The simulated radio's "--full" memory for each market is a document the program itself could
// have written: every editor's OK on an unchanged entry stores the same record, no frequency is
// rounded, each menu choice is one of its list, and the positions are in the radio's form.

#include "sim/DemoDocument.h"

#include <gtest/gtest.h>

#include <string>

#include "editing/CallEditing.h"
#include "editing/MemoryEditing.h"
#include "editing/VfoEditing.h"
#include "image/MarketType.h"
#include "image/RecordFormats.h"
#include "menus/PositionText.h"

namespace orb {
namespace {

std::string WithField(const std::string& record, int field, const std::string& value) {
  std::size_t start = 0;
  for (int f = 0; f < field; ++f) start = record.find(',', start) + 1;
  const std::size_t end = record.find(',', start);
  return record.substr(0, start) + value + record.substr(end);
}

class FullRadioTest : public testing::TestWithParam<const char*> {};

TEST_P(FullRadioTest, MemoryEditorOkChangesNoChannel) {
  const RadioImage image = DemoDocument(GetParam());
  for (int position = 1; position <= kLastMemoryIndex; ++position) {
    const std::string stored = image.GetMemoryRecord(position);
    if (stored.empty()) continue;
    const BuiltRecord built = BuildMemoryRecord(image, position, LoadMemoryEntry(image, position));
    ASSERT_TRUE(built.ok()) << stored << ": " << built.error;
    EXPECT_FALSE(built.rounded) << stored;
    std::string expected = stored;
    // The radio keeps no lock-out for the program-scan edges: a read leaves it empty, and the
    // editor stores "0" there.
    if (position > kMemoryChannelCount) expected = WithField(stored, 12, "0");
    EXPECT_EQ(built.record, expected);
  }
}

TEST_P(FullRadioTest, CallAndVfoEditorsOkChangeNothing) {
  const RadioImage image = DemoDocument(GetParam());
  for (int channel = 0; channel < 2; ++channel) {
    const std::string stored = image.GetCallRecord(channel);
    if (stored.empty()) continue;
    const BuiltRecord built = BuildCallRecord(image, channel, LoadCallEntry(image, channel));
    ASSERT_TRUE(built.ok()) << stored << ": " << built.error;
    EXPECT_FALSE(built.rounded) << stored;
    EXPECT_EQ(built.record, stored);
  }
  for (int band = 0; band < kBandCount; ++band) {
    const std::string stored = image.GetVfoRecord(band);
    if (stored.empty() || !BandExists(image, band)) continue;
    const VfoSave save = BuildVfoRecords(image, band, LoadVfoEntry(image, band));
    ASSERT_TRUE(save.vfo.ok()) << stored << ": " << save.vfo.error;
    EXPECT_FALSE(save.vfo.rounded) << stored;
    EXPECT_EQ(save.vfo.record, stored);
    EXPECT_EQ(save.programVfoRecord, image.GetProgrammableVfoRecord(band)) << band;
  }
}

TEST_P(FullRadioTest, PositionsAreInTheRadiosForm) {
  const RadioImage image = DemoDocument(GetParam());
  const char market = MarketCode(image);
  for (int item = 15; item < 20; ++item) {
    const std::string text = image.GetPacketMenuItem(item);
    if (text.empty()) continue;
    // What the position editor shows and stores again.
    const bool seconds = UsesSeconds(market, image.GetPacketMenuItem(26));
    EXPECT_EQ(SavePositionBoxes(LoadPositionBoxes(text, market, seconds), market, seconds), text);
  }
}

INSTANTIATE_TEST_SUITE_P(Markets, FullRadioTest,
                         testing::Values("1,2,0F,1,,1", "1,3,07,,,", "1,0,01,,,", "1,1,03,,,"));

}  // namespace
}  // namespace orb
