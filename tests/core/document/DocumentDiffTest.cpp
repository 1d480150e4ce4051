/*
 * Tests the document comparison: DiffDocuments and DiffImages produce one DiffEntry per differing
 * slot, menu item or comment. Each entry holds a slot label, the before and after texts, and
 * either a record kind or a menu table and index. DiffLine turns an entry into one tab-separated
 * line, escaping tabs and control bytes. ChangedFields splits a record entry into the named fields
 * that differ. The documents start from the FullDocument fixture for a market type, so every slot
 * has content to change.
 */
#include "document/DocumentDiff.h"

#include <gtest/gtest.h>

#include "document/Document.h"
#include "image/FactoryDefaults.h"
#include "support/FullDocument.h"

namespace orb {

// Lets gtest print a failing DiffEntry as its slot followed by the bracketed before and after
// texts.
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
  // Flips the item whatever value the fixture holds, so a difference is certain.
  b.Image().SetPacketMenuItem(3, a.Image().GetPacketMenuItem(3) == "1" ? "0" : "1");
  b.Image().SetCallRecord(1, "1,00446000000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,,");
  b.SetComment("changed");
  // Entries come in a fixed order, not in edit order: memory 005, the edge slot L1, call, VFO, the
  // APRS menu item, then the comment.
  const std::vector<DiffEntry> d = DiffDocuments(a, b);
  ASSERT_EQ(d.size(), 6u);
  EXPECT_EQ(d[0].slot, "Memory 005");
  EXPECT_EQ(d[0].before, a.Image().GetMemoryRecord(5));
  EXPECT_EQ(d[0].after, b.Image().GetMemoryRecord(5));
  EXPECT_TRUE(d[0].record && d[0].kind == RecordKind::Memory);
  // Slot 203 is labelled L1, and a cleared slot shows an empty after text.
  EXPECT_EQ(d[1].slot, "Memory L1");
  EXPECT_EQ(d[1].after, "");
  EXPECT_EQ(d[2].slot, "Call 440MHz");
  EXPECT_EQ(d[3].slot, "VFO 440MHz");
  EXPECT_EQ(d[4], (DiffEntry{"APRS menu 3", a.Image().GetPacketMenuItem(3),
                             b.Image().GetPacketMenuItem(3), MenuTable::Packet, 3}));
  EXPECT_EQ(d[5], (DiffEntry{"Comment", "", "changed"}));
  // A tab inside a value is written as \t, so the three tab-separated columns stay apart.
  EXPECT_EQ(DiffLine(d[5], '2'), "Comment\t\tchanged");
  EXPECT_EQ(DiffLine({"Comment", "a\tb", ""}, '2'), "Comment\ta\\tb\t");
  // An escape sequence in a comment cannot clear the terminal the diff is printed on.
  EXPECT_EQ(DiffLine({"Comment", "\x1b[2J\x1b]0;x\x07", ""}, '2'),
            "Comment\t\\x1b[2J\\x1b]0;x\\x07\t");
}

TEST(DocumentDiff, ChangedFieldsNameEachDifferingField) {
  DiffEntry channel{"Memory 005", "005,00145500000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,Old,x",
                    "005,00146520000,3,0,0,0,0,0,09,0010,09,005000000,0,0,,,,New,y"};
  channel.record = true;
  const std::vector<FieldChange> c = ChangedFields(channel);
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0].name, "Frequency");
  // Frequency 00145500000 is shown as 145.50000 and offset 000600000 as 0.60000. Equal fields are
  // left out, so only three of the record's fields are listed.
  EXPECT_EQ(c[0].before, "145.50000");
  EXPECT_EQ(c[0].after, "146.52000");
  EXPECT_EQ(c[1].name, "Offset");
  EXPECT_EQ(c[1].before, "0.60000");
  EXPECT_EQ(c[1].after, "5.00000");
  EXPECT_EQ(c[2].name, "Name");  // runs to the end of the record, comma and all
  EXPECT_EQ(c[2].before, "Old,x");

  DiffEntry dtmf{"DTMF 3", "03,911,HOME", "03,912,HOME"};
  dtmf.record = true;
  // The kind selects the field names: the second DTMF field is called Code.
  dtmf.kind = RecordKind::Dtmf;
  ASSERT_EQ(ChangedFields(dtmf).size(), 1u);
  EXPECT_EQ(ChangedFields(dtmf)[0].name, "Code");

  // A slot empty on one side, and a menu item: the whole value, without a field name.
  DiffEntry added{"Memory 006", "", channel.after};
  added.record = true;
  ASSERT_EQ(ChangedFields(added).size(), 1u);
  EXPECT_EQ(ChangedFields(added)[0].after, channel.after);
  // An entry whose record flag is not set is never split, so its single change has an empty name.
  EXPECT_EQ(ChangedFields({"Comment", "a", "b"})[0].name, "");
}

TEST(DocumentDiff, ScopeLeavesOutChannelsOrMenus) {
  const RadioImage a = FactoryDocument("1,0,01,,,");
  RadioImage b = a;
  b.SetDtmfRecord(3, "03,123,Home");
  b.SetRadioMenuItem(12, "3");
  b.SetNarrowFlag(1, "1");
  EXPECT_EQ(DiffImages(a, b).size(), 3u);
  // The second argument chooses {channels, menus}. DTMF records and narrow flags count as
  // channels, and radio menu items count as menus.
  const std::vector<DiffEntry> channels = DiffImages(a, b, {true, false});
  ASSERT_EQ(channels.size(), 2u);
  EXPECT_EQ(channels[0].slot, "DTMF 3");
  EXPECT_EQ(channels[1].slot, "Narrow 144MHz");
  const std::vector<DiffEntry> menus = DiffImages(a, b, {false, true});
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].slot, "Radio menu 12");
  // With '0' as the second argument, the single high byte comes out as the three bytes shown
  // rather than being copied unchanged.
  EXPECT_EQ(DiffLine({"Memory 001", "001,\xB1", ""}, '0'), "Memory 001\t001,\xEF\xBD\xB1\t");
}

}  // namespace
}  // namespace orb
