/*
 * Tests that a DTMF record is the two-digit channel, the code and the name joined by commas.
 * Loading splits only at the first two commas, so names with commas or high bytes come back whole,
 * and an empty image loads an empty entry.
 */
#include "editing/DtmfEditing.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(DtmfEditor, RecordsAreBuiltFromCodeAndNameAndReadBackWhole) {
  const std::tuple<int, DtmfEntry, const char*> cases[] = {
      {3, {"123*#", "HOME"}, "03,123*#,HOME"},
      {0, {"", ""}, "00,,"},
      {9, {"1 2", "A,B,C"}, "09,1 2,A,B,C"},
      {5, {"0123456789ABCD*#", "\xB1\xB2"}, "05,0123456789ABCD*#,\xB1\xB2"},
  };
  for (const auto& [channel, entry, record] : cases) {
    EXPECT_EQ(BuildDtmfRecord(channel, entry), record);
    RadioImage image;
    image.SetDtmfRecord(channel, record);
    EXPECT_EQ(LoadDtmfEntry(image, channel), entry) << record;
  }
  RadioImage empty;
  EXPECT_EQ(LoadDtmfEntry(empty, 4), (DtmfEntry{"", ""}));
}

}  // namespace
}  // namespace orb
