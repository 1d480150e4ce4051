/*
 * Checks the channel list clipboard. ChannelListPayload turns selected slots into tab-form
 * records, ChannelListFromPayload and ChannelListFromCsvText read a payload or CSV text back into
 * paste items, and PasteChannelList writes those items into consecutive slots from a start row.
 * Each test starts from Document(), a factory image with channels at 5 and 6 and an edge record at
 * 201. An item a slot cannot take carries a refusal: the paste skips it and lists it in the
 * message, and a block that does not fit its range is refused whole.
 */
#include "channels/ChannelListClipboard.h"

#include <gtest/gtest.h>

#include "image/FactoryDefaults.h"
#include "image/RecordFormats.h"

namespace orb {
namespace {

constexpr const char* kGeneralType = "1,1,03,,,";
// As the memory editor writes them.
const std::string kVhf = "005,00145000000,3,1,0,1,0,0,12,0010,09,000600000,1,0,,,,Club,Net";
const std::string kUhf = "006,00433000000,6,2,0,0,1,0,09,0010,15,005000000,0,0,,,,RPT";
const std::string kEdge = "L0,00144500000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,,EDGE";

RadioImage Document() {
  RadioImage image = FactoryDocument(kGeneralType);
  image.SetMemoryRecord(5, kVhf);
  image.SetMemoryRecord(6, kUhf);
  image.SetMemoryRecord(201, kEdge);
  return image;
}

// Round-trips `slots` through a payload. The dereference relies on that payload parsing as a list.
std::vector<PasteItem> Items(const RadioImage& image, const std::vector<int>& slots) {
  return *ChannelListFromPayload(ChannelListPayload(image, slots));
}

TEST(ChannelListClipboard, PayloadHoldsEveryRecordInTabFormWithEmptyRows) {
  const RadioImage image = Document();
  // The payload follows slot order, not selection order, so {6, 5, 7} lists slot 5 first. An empty
  // slot becomes an empty line, each row ends in CRLF, and the payload ends in a NUL byte.
  const std::string payload = ChannelListPayload(image, {6, 5, 7});
  EXPECT_EQ(payload, ToTabForm(RecordKind::Memory, kVhf) + "\r\n" +
                         ToTabForm(RecordKind::Memory, kUhf) + "\r\n\r\n" + '\0');
  const std::vector<PasteItem> items = *ChannelListFromPayload(payload);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].record, kVhf);  // the name's comma comes back
  EXPECT_EQ(items[2].record, "");
}

TEST(ChannelListClipboard, PasteFillsConsecutiveRowsByTheirPasteRules) {
  RadioImage image = Document();
  image.SetMemoryRecord(12, kVhf);  // an empty row of the list empties its target
  // Four items pasted at 10 fill slots 10 to 13, and those slots become the selection. Each record
  // keeps every field except its number.
  const BlockResult r =
      PasteChannelList(image, ClipboardSource::Own, Items(image, {5, 6, 7, 201}), 10);
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(r.message, "");
  EXPECT_EQ(r.selection, (std::vector<int>{10, 11, 12, 13}));
  EXPECT_EQ(image.GetMemoryRecord(10), "010" + kVhf.substr(3));
  EXPECT_EQ(image.GetMemoryRecord(11), "011" + kUhf.substr(3));
  EXPECT_EQ(image.GetMemoryRecord(12), "");
  // The edge record gets a lock-out field in a numbered channel, and loses it in an edge.
  EXPECT_EQ(image.GetMemoryRecord(13),
            "013,00144500000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,EDGE");
  // Pasted into the edges, the numbered channel gets L9 as field 0 and loses field 12.
  PasteChannelList(image, ClipboardSource::Own, Items(image, {5}), 219);
  EXPECT_EQ(image.GetRecordField(RecordKind::Memory, 219, 0), "L9");
  EXPECT_EQ(image.GetRecordField(RecordKind::Memory, 219, 12), "");
  // The document's staging slot is not used.
  EXPECT_EQ(image.GetClipboardRecord(), "");
}

TEST(ChannelListClipboard, ABlockThatDoesNotFitItsRangeIsRefusedWhole) {
  // Slots 198 to 201 would cross from channel 200 into the edges, and 218 to 221 would run past
  // the last slot, so both pastes are refused with "do not fit" and leave the image untouched.
  // Three items at 198 end at 200 and fit.
  for (int start : {198, 218}) {
    RadioImage image = Document();
    const RadioImage before = image;
    const BlockResult r =
        PasteChannelList(image, ClipboardSource::Own, Items(image, {5, 6, 7, 201}), start);
    EXPECT_FALSE(r.changed);
    EXPECT_NE(r.message.find("do not fit"), std::string::npos) << r.message;
    EXPECT_TRUE(image == before);
  }
  RadioImage image = Document();
  EXPECT_TRUE(PasteChannelList(image, ClipboardSource::Own, Items(image, {5, 6, 7}), 198).changed);
}

TEST(ChannelListClipboard, RecordsARowCannotTakeAreSkippedAndListed) {
  RadioImage image = Document();
  const std::string outOfBand = "001,01300000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,";
  // The four rows are a good channel, a channel at 1300 MHz, a three-column tab row and 120 x's.
  // Only the first is pasted; the message counts all four and names each refused row by its target
  // slot.
  const std::string payload = ToTabForm(RecordKind::Memory, kVhf) + "\r\n" +
                              ToTabForm(RecordKind::Memory, outOfBand) + "\r\n" +
                              "03\t123\tHome\r\n" + std::string(120, 'x') + "\r\n" + '\0';
  const BlockResult r =
      PasteChannelList(image, ClipboardSource::Own, *ChannelListFromPayload(payload), 20);
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(image.GetMemoryRecord(20), "020" + kVhf.substr(3));
  for (int slot : {21, 22, 23}) EXPECT_EQ(image.GetMemoryRecord(slot), "") << slot;
  EXPECT_EQ(r.message,
            "1 of 4 channels were pasted. These rows did not take theirs:\n"
            "021: 1300.000 MHz is outside the bands of this radio\n"
            "022: a DTMF memory, not a channel\n"
            "023: not a channel record");

  // When no record fits, nothing changes.
  RadioImage untouched = Document();
  const RadioImage before = untouched;
  const BlockResult none =
      PasteChannelList(untouched, ClipboardSource::Own,
                       *ChannelListFromPayload(payload.substr(payload.find('\n') + 1)), 20);
  EXPECT_FALSE(none.changed);
  EXPECT_EQ(none.message.rfind("No channel was pasted:\n020: 1300.000 MHz", 0), 0u) << none.message;
  EXPECT_TRUE(untouched == before);
}

TEST(ChannelListClipboard, ListsLongerThanTheMemoryAreNoList) {
  std::string payload;
  // 221 rows, one more than the 220 slots, make no list at all.
  for (int i = 0; i < 221; ++i) payload += "\r\n";
  EXPECT_FALSE(ChannelListFromPayload(payload));
}

TEST(ChannelListClipboard, CsvTextRoundTripsThroughAPaste) {
  RadioImage image = Document();
  // The CSV header names its columns in this order. The empty slot 7 adds no row, and a selection
  // of empty slots gives empty text.
  const std::string text = ChannelListCsvText(image, {5, 6, 7});
  EXPECT_EQ(text.substr(0, text.find("\r\n")),
            "Location,Name,Frequency,Duplex,Offset,Tone,"
            "rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
            "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,"
            "Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE");
  const std::optional<std::vector<PasteItem>> items = ChannelListFromCsvText(text, image);
  ASSERT_TRUE(items);
  ASSERT_EQ(items->size(), 2u);  // the empty row is left out of the text
  PasteChannelList(image, ClipboardSource::Own, *items, 30);
  EXPECT_EQ(image.GetMemoryRecord(30), "030" + kVhf.substr(3));
  EXPECT_EQ(image.GetMemoryRecord(31), "031" + kUhf.substr(3));
  EXPECT_EQ(ChannelListCsvText(image, {7, 8}), "");
}

TEST(ChannelListClipboard, SpreadsheetRowsWithTabsAndWithoutHeader) {
  RadioImage image = Document();
  // Tab-separated rows without a header line up with the CSV header's column order. A refused item
  // stays in the list with its refusal, so the paste leaves its row (41) empty and names the bad
  // Tone value in the message.
  const std::optional<std::vector<PasteItem>> items = ChannelListFromCsvText(
      "7\tSIMPLEX\t145.525000\t\t0.600000\tTone\t100.0\r\n"
      "8\tBAD\t145.525000\t\t\tCross\r\n",
      image);
  ASSERT_TRUE(items);
  ASSERT_EQ(items->size(), 2u);
  EXPECT_EQ((*items)[0].refusal, "");
  EXPECT_NE((*items)[1].refusal.find("Cross"), std::string::npos) << (*items)[1].refusal;
  const BlockResult r = PasteChannelList(image, ClipboardSource::Own, *items, 40);
  EXPECT_EQ(image.GetMemoryRecord(40),
            "040,00145525000,3,0,0,1,0,0,13,0010,09,000600000,0,0,,,,SIMPLEX");
  EXPECT_EQ(image.GetMemoryRecord(41), "");
  EXPECT_NE(r.message.find("041: Tone \"Cross\""), std::string::npos) << r.message;
}

TEST(ChannelListClipboard, TextThatIsNoChannelRowsIsNoList) {
  const RadioImage image = Document();
  // Empty text, free text, CSV without Location and Frequency columns, and tab rows that are not
  // channels all give no list.
  for (const char* text : {"", "not a record", "hello, world", "Name,Offset\nA,0.6\n", "a\tb\tc\n"})
    EXPECT_FALSE(ChannelListFromCsvText(text, image)) << text;
}

}  // namespace
}  // namespace orb
