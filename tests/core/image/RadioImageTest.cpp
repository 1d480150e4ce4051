/*
 * Checks RadioImage as a set of fixed-width text slots. Records, flags and menu items are written
 * by setters that cut or refuse input, and are read back by getters. GetRecordField splits a
 * stored record at its commas according to its RecordKind. The file also covers ClearImage and the
 * mapping between memory slot indexes and channel names.
 */
#include "image/RadioImage.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(RadioImage, MemoryNameRunsToTheEndOfTheRecord) {
  RadioImage image;
  image.SetMemoryRecord(5, "005,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,A,B");
  // Counting from field 0, "A,B" is field 17, the name, and it keeps its comma; fields 14 to 16
  // are the empty ones between the run of commas.
  EXPECT_EQ(image.GetRecordField(RecordKind::Memory, 5, 17), "A,B");
  EXPECT_EQ(image.GetRecordField(RecordKind::Memory, 5, 16), "");
  EXPECT_EQ(image.GetRecordField(RecordKind::Memory, 5, 1), "00145000000");
  EXPECT_EQ(image.GetRecordField(RecordKind::Memory, 5, 0), "005");
}

TEST(RadioImage, DtmfNameRunsToTheEndButTheCodeDoesNot) {
  RadioImage image;
  image.SetDtmfRecord(3, "03,123,X,Y");
  // Field 2, the name, keeps its commas, but field 1 "123" ends at the next comma.
  EXPECT_EQ(image.GetRecordField(RecordKind::Dtmf, 3, 2), "X,Y");
  EXPECT_EQ(image.GetRecordField(RecordKind::Dtmf, 3, 1), "123");
}

TEST(RadioImage, ClipboardIsReadAsMemoryOrAsDtmf) {
  RadioImage image;
  image.SetClipboardRecord("03,123,X,Y");
  // Read with the DTMF layout, the clipboard gives the whole tail "X,Y" even for slot 7. Read with
  // the memory layout, where the name is field 17, field 2 is just "X".
  EXPECT_EQ(image.GetRecordField(RecordKind::ClipboardAsDtmf, 7, 2), "X,Y");
  EXPECT_EQ(image.GetRecordField(RecordKind::Clipboard, 0, 2), "X");
}

TEST(RadioImage, FieldsPastTheEndAndEmptySlotsAreEmpty) {
  RadioImage image;
  image.SetVfoRecord(1, "2,00144000000,3");
  EXPECT_EQ(image.GetRecordField(RecordKind::Vfo, 1, 20), "");
  EXPECT_EQ(image.GetRecordField(RecordKind::Vfo, 1, 5), "");
  // Slot 2 was never written, and 221 lies past the last memory slot, 220.
  EXPECT_EQ(image.GetRecordField(RecordKind::Vfo, 2, 0), "");
  EXPECT_EQ(image.GetRecordField(RecordKind::Memory, 221, 0), "");
  EXPECT_EQ(image.GetRecordField(RecordKind::Vfo, -1, 0), "");
}

TEST(RadioImage, SettersCutTextsToTheSlotAndIgnoreBadIndexes) {
  RadioImage image;
  image.SetNarrowFlag(0, "123");
  // The narrow flag keeps one character, and a 250-character memory record keeps 99.
  EXPECT_EQ(image.GetNarrowFlag(0), "1");
  image.SetMemoryRecord(1, std::string(250, 'x'));
  EXPECT_EQ(image.GetMemoryRecord(1), std::string(99, 'x'));
  // DTMF slot 10 and memory slot -3 are out of range. Comparing with an image built from only the
  // two valid writes shows these calls changed nothing.
  image.SetDtmfRecord(10, "10,1,overflow");
  image.SetMemoryRecord(-3, "bad");
  EXPECT_EQ(image, RadioImage([] {
              RadioImage expected;
              expected.SetNarrowFlag(0, "1");
              expected.SetMemoryRecord(1, std::string(99, 'x'));
              return expected;
            }()));
  // Setting an empty text empties a slot that held data.
  image.SetMemoryRecord(1, "");
  EXPECT_EQ(image.GetMemoryRecord(1), "");
}

TEST(RadioImage, AnEmptyViewWithoutDataEmptiesTheSlot) {
  // A default view has no data pointer at all; the sanitized build checks it is never copied.
  RadioImage image;
  image.SetMemoryRecord(1, "001,00145000000");
  image.SetRadioMenuItem(10, "HELLO");
  // The setter must treat a view with a null data pointer and zero size as empty text and clear
  // the slot, rather than keep "001,00145000000".
  image.SetMemoryRecord(1, std::string_view());
  image.SetRadioMenuItem(10, std::string_view());
  EXPECT_EQ(image.GetMemoryRecord(1), "");
  EXPECT_EQ(image.GetRadioMenuItem(10), "");
}

TEST(RadioImage, MenuItemsHaveTheirWidthsAndStayApart) {
  RadioImage image;
  struct Case {
    MenuTable table;
    int item;
    std::size_t width;
  };
  const Case cases[] = {
      {MenuTable::Radio, 10, 9},  {MenuTable::Radio, 31, 4},   {MenuTable::Radio, 45, 2},
      {MenuTable::Packet, 0, 10}, {MenuTable::Packet, 14, 29}, {MenuTable::Packet, 42, 80},
      {MenuTable::Packet, 44, 2}, {MenuTable::Sstv, 4, 11},    {MenuTable::Aerolink, 2, 3},
  };
  for (const Case& c : cases) {
    image.SetMenuItem(c.table, c.item, std::string(200, 'z'));
    // After writing 200 characters, the getter returns the item's width minus one, which shows
    // each item's slot size.
    EXPECT_EQ(image.GetMenuItem(c.table, c.item).size(), c.width - 1) << c.item;
  }
  // Filling every item with its own number shows that no two items overlap.
  for (MenuTable t : {MenuTable::Radio, MenuTable::Packet, MenuTable::Sstv, MenuTable::Aerolink})
    for (int n = 0; n < RadioImage::MenuItemCount(t); ++n)
      image.SetMenuItem(t, n, std::to_string(n % 10));
  // All items are written before any is read, so an item whose slot overlapped a later one would
  // read back the later digit. Single digits fit even the width-2 items.
  for (MenuTable t : {MenuTable::Radio, MenuTable::Packet, MenuTable::Sstv, MenuTable::Aerolink})
    for (int n = 0; n < RadioImage::MenuItemCount(t); ++n)
      EXPECT_EQ(image.GetMenuItem(t, n), std::to_string(n % 10));
  EXPECT_EQ(RadioImage::MenuItemCount(MenuTable::Radio), 46);
  EXPECT_EQ(RadioImage::MenuItemCount(MenuTable::Packet), 45);
  // Index 46 is past the 46 radio items (0 to 45) and reads as empty. Packet index 45 is past the
  // 45 packet items, so the write below is dropped.
  EXPECT_EQ(image.GetRadioMenuItem(46), "");
  image.SetPacketMenuItem(45, "x");
  EXPECT_EQ(image.GetPacketMenuItem(45), "");
}

TEST(RadioImage, ClearImageEmptiesChannelsButNotSlotZeroOrUpperVfos) {
  RadioImage image;
  image.SetMemoryRecord(0, "keep");
  image.SetMemoryRecord(220, "U9,x");
  image.SetCallRecord(1, "1,x");
  image.SetVfoRecord(5, "6,x");
  image.SetVfoRecord(6, "7,x");
  image.SetDtmfRecord(9, "09,1");
  image.SetProgrammableVfoRecord(1, "2,00144,00145");
  // Per the checks below, ClearImage empties memory 220, call 1, VFO 5 and DTMF 9, while memory 0,
  // VFO 6 and programmable VFO 1 keep their text.
  image.ClearImage();
  EXPECT_EQ(image.GetMemoryRecord(0), "keep");
  EXPECT_EQ(image.GetMemoryRecord(220), "");
  EXPECT_EQ(image.GetCallRecord(1), "");
  EXPECT_EQ(image.GetVfoRecord(5), "");
  EXPECT_EQ(image.GetVfoRecord(6), "7,x");
  EXPECT_EQ(image.GetDtmfRecord(9), "");
  EXPECT_EQ(image.GetProgrammableVfoRecord(1), "2,00144,00145");
}

TEST(RadioImage, ChannelNamesAndSlots) {
  // Slots 1 to 200 are zero-padded three-digit numbers. From 201 the names alternate L and U, so
  // slot 201 + 2k is Lk and 202 + 2k is Uk; for example 219 = 201 + 2×9 gives L9.
  const std::pair<int, const char*> cases[] = {{1, "001"},  {200, "200"}, {201, "L0"},
                                               {202, "U0"}, {219, "L9"},  {220, "U9"}};
  for (const auto& [index, name] : cases) {
    EXPECT_EQ(MemoryChannelName(index), name);
    EXPECT_EQ(MemoryIndexFromName(name), index);
  }
  // A name without leading zeros is still accepted.
  EXPECT_EQ(MemoryIndexFromName("5"), 5);
  // Each refused name yields 0: slot 0 has no name, 201 is above the numbered range, and even the
  // twenty-digit zero-padded form of 7 is refused.
  for (const char* bad : {"0", "201", "", "L", "X1", "L10", "1a", "-1", "00000000000000000007"})
    EXPECT_EQ(MemoryIndexFromName(bad), 0) << bad;
}

}  // namespace
}  // namespace orb
