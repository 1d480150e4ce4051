#include "document/DocumentDiff.h"

#include <gtest/gtest.h>

#include "document/Document.h"
#include "image/FactoryDefaults.h"
#include "support/FullDocument.h"

namespace orb {

void PrintTo(const DiffEntry& e, std::ostream* os) {
  *os << e.slot << " [" << e.before << "] -> [" << e.after << "]";
}

namespace {

Document DocumentOf(const char* type) {
  Document d;
  d.Image() = testing::FullDocument(type);
  return d;
}

TEST(DocumentDiff, SameDocumentsHaveNoEntries) {
  const Document a = DocumentOf("1,2,0F,1,,1");
  EXPECT_TRUE(DiffDocuments(a, a).empty());
}

TEST(DocumentDiff, ChannelVfoMenuItemAndCommentEachGiveOneLine) {
  const Document a = DocumentOf("1,2,0F,1,,1");
  Document b = a;
  b.Image().SetMemoryRecord(5, "005,00146520000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,New");
  b.Image().SetMemoryRecord(203, "");
  b.Image().SetVfoRecord(6, "7,00445000000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,0,");
  b.Image().SetPacketMenuItem(3, a.Image().GetPacketMenuItem(3) == "1" ? "0" : "1");
  b.Image().SetCallRecord(1, "1,00446000000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,,");
  b.SetComment("changed");
  const std::vector<DiffEntry> d = DiffDocuments(a, b);
  ASSERT_EQ(d.size(), 6u);
  EXPECT_EQ(d[0],
            (DiffEntry{"Memory 005", a.Image().GetMemoryRecord(5), b.Image().GetMemoryRecord(5)}));
  EXPECT_EQ(d[1].slot, "Memory L1");
  EXPECT_EQ(d[1].after, "");
  EXPECT_EQ(d[2].slot, "Call 440MHz");
  EXPECT_EQ(d[3].slot, "VFO 440MHz");
  EXPECT_EQ(d[4], (DiffEntry{"APRS menu 3", a.Image().GetPacketMenuItem(3),
                             b.Image().GetPacketMenuItem(3), MenuTable::Packet, 3}));
  EXPECT_EQ(d[5], (DiffEntry{"Comment", "", "changed"}));
  EXPECT_EQ(DiffLine(d[5], '2'), "Comment\t\tchanged");
  EXPECT_EQ(DiffLine({"Comment", "a\tb", ""}, '2'), "Comment\ta\\tb\t");
  // An escape sequence in a comment cannot clear the terminal the diff is printed on.
  EXPECT_EQ(DiffLine({"Comment", "\x1b[2J\x1b]0;x\x07", ""}, '2'),
            "Comment\t\\x1b[2J\\x1b]0;x\\x07\t");
}

TEST(DocumentDiff, ScopeLeavesOutChannelsOrMenus) {
  const RadioImage a = FactoryDocument("1,0,01,,,");
  RadioImage b = a;
  b.SetDtmfRecord(3, "03,123,Home");
  b.SetRadioMenuItem(12, "3");
  b.SetNarrowFlag(1, "1");
  EXPECT_EQ(DiffImages(a, b).size(), 3u);
  const std::vector<DiffEntry> channels = DiffImages(a, b, {true, false});
  ASSERT_EQ(channels.size(), 2u);
  EXPECT_EQ(channels[0].slot, "DTMF 3");
  EXPECT_EQ(channels[1].slot, "Narrow 144MHz");
  const std::vector<DiffEntry> menus = DiffImages(a, b, {false, true});
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].slot, "Radio menu 12");
  EXPECT_EQ(DiffLine({"Memory 001", "001,\xB1", ""}, '0'), "Memory 001\t001,\xEF\xBD\xB1\t");
}

}  // namespace
}  // namespace orb
