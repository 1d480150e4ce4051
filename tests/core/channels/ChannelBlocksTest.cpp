/*
 * Checks the channel block commands on a radio image: inserting an empty channel, deleting and
 * closing the gap, moving by one row, moving to a row, and emptying. Cases are written as layouts,
 * one character per slot, with '.' for an empty slot. ImageOf builds an image from a layout, and
 * Layout reads one back, showing '!' for any record whose field 0 no longer names its slot. Each
 * parametrized case gives the layout before, the selection or row, the layout after, and whether
 * the command refuses; a refused command must leave the image unchanged. The last test runs every
 * command under an EditRecorder and checks that it records exactly one undo step.
 */
#include "channels/ChannelBlocks.h"

#include <gtest/gtest.h>

#include <map>

#include "channels/ChannelListClipboard.h"
#include "document/Document.h"
#include "document/EditHistory.h"
#include "image/FactoryDefaults.h"

namespace orb {
namespace {

// A 145 MHz channel in `slot` whose name tells it apart.
std::string Named(int slot, const std::string& name) {
  // Field 0 names the slot and field 17 holds the name. Field 12 is "0" only for slots up to
  // kMemoryChannelCount and is empty above it.
  return MemoryChannelName(slot) + ",00145000000,3,0,0,0,0,0,09,0010,09,000600000," +
         (slot > kMemoryChannelCount ? "" : "0") + ",0,,,," + name;
}

// Channels named by `layout`, one character per slot from `first` on ('.' an empty slot).
RadioImage ImageOf(int first, const std::string& layout) {
  // Example: ImageOf(1, "AB.") fills slots 1 and 2 with channels named A and B and leaves slot 3
  // empty.
  RadioImage image;
  for (std::size_t i = 0; i < layout.size(); ++i)
    if (layout[i] != '.')
      image.SetMemoryRecord(first + static_cast<int>(i), Named(0, std::string(1, layout[i])));
  // Renumber: the records were written with a placeholder number.
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const int slot = first + static_cast<int>(i);
    image.SetMemoryRecord(slot, RenumberedRecord(image.GetMemoryRecord(slot), slot));
  }
  return image;
}

// Slots `first` .. `first + count - 1` as names ('.' empty); a record whose field 0 does not name
// its slot shows as '!'.
std::string Layout(const RadioImage& image, int first, int count) {
  std::string out;
  for (int slot = first; slot < first + count; ++slot) {
    const std::string name = image.GetRecordField(RecordKind::Memory, slot, 17);
    if (image.GetMemoryRecord(slot).empty())
      out += '.';
    else if (image.GetRecordField(RecordKind::Memory, slot, 0) != MemoryChannelName(slot))
      out += '!';
    else
      out += name;
  }
  return out;
}

// Numbered channels 1 to 200 and edge slots 201 to 220 are separate ranges. NormalizedSelection
// drops slots outside 1 to 220, removes duplicates and sorts, so {7, 0, 3, 221, 7, 201} gives {3,
// 7, 201}. RenumberedRecord replaces field 0 only and leaves an empty record empty.
TEST(ChannelRanges, NumberedChannelsAndEdgesAreSeparateRanges) {
  EXPECT_EQ(MemoryRangeOf(1).last, 200);
  EXPECT_EQ(MemoryRangeOf(200).first, 1);
  EXPECT_EQ(MemoryRangeOf(201).first, 201);
  EXPECT_EQ(MemoryRangeOf(220).last, 220);
  EXPECT_EQ(NormalizedSelection({7, 0, 3, 221, 7, 201}), (std::vector<int>{3, 7, 201}));
  EXPECT_EQ(RenumberedRecord("L0,00145000000,,Name,with,commas", 5),
            "005,00145000000,,Name,with,commas");
  EXPECT_EQ(RenumberedRecord("", 5), "");
  EXPECT_EQ(SelectionStatusText(12), "12 channels selected");
}

// The image is built from `before` starting at slot `first`, an empty channel is inserted at `at`,
// and the same slots must then read `after`. When `refused` is set, a message is expected and the
// image must not change.
struct InsertCase {
  const char* name;
  int first;           // slot of the layout's first character
  const char* before;  // layout from `first`
  int at;
  const char* after;
  bool refused;
};

class InsertTest : public ::testing::TestWithParam<InsertCase> {};

// Channels from `at` down to the first empty slot in the same range each shift one slot further,
// so "ABCDE." with an insert at 3 becomes "AB.CDE". BlockResult.changed must match whether the
// image actually differs.
TEST_P(InsertTest, OpensAGapUpToTheNextEmptyChannel) {
  const InsertCase& c = GetParam();
  RadioImage image = ImageOf(c.first, c.before);
  const RadioImage original = image;
  const BlockResult r = InsertEmptyChannel(image, c.at);
  const int count = static_cast<int>(std::string(c.before).size());
  EXPECT_EQ(Layout(image, c.first, count), c.after);
  EXPECT_EQ(!r.message.empty(), c.refused) << r.message;
  if (c.refused) {
    EXPECT_TRUE(image == original);
  }
  EXPECT_EQ(r.changed, !(image == original));
}

// "StopsAtTheFirstGap": "ABC.DE." with an insert at 2 gives "A.BCDE.". B and C move into slots 3
// and 4, filling the gap at 4, so D and E stay put.
const InsertCase kInsertCases[] = {
    {"MiddleOfABlock", 1, "ABCDE.", 3, "AB.CDE", false},
    {"StopsAtTheFirstGap", 1, "ABC.DE.", 2, "A.BCDE.", false},
    {"AtAnEmptyRowNothingMoves", 1, "AB.CD", 3, "AB.CD", false},
    {"LastChannelFreeTakesTheBlock", 197, "ABC.", 198, "A.BC", false},
    // Nothing falls off: no gap up to 200, and L0 does not count as one.
    {"FullUpTo200IsRefused", 196, "ABCDE.....", 197, "ABCDE.....", true},
    {"Channel200InUseIsRefused", 200, "A", 200, "A", true},
    {"EdgesMoveAmongEdges", 201, "AB.", 201, ".AB", false},
    {"LastEdgeInUseIsRefused", 219, "AB", 219, "AB", true},
};
INSTANTIATE_TEST_SUITE_P(Blocks, InsertTest, ::testing::ValuesIn(kInsertCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Shared by the delete, move and move-to cases. `selectedAfter` is the selection the command
// returns, and it is checked only when it is not empty.
struct SelectionCase {
  const char* name;
  int first;
  const char* before;
  std::vector<int> selection;
  int step;  // MoveChannels: -1 / +1; MoveChannelsTo: the target row; DeleteAndCloseGap: 0
  const char* after;
  bool refused;
  std::vector<int> selectedAfter;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const SelectionCase& c, std::ostream* os) {
  *os << c.name;
}

// Runs `command` on the image built from the case, then compares the resulting layout, the refusal
// and the returned selection. Unlike InsertTest, it does not check BlockResult.changed.
void Check(const SelectionCase& c, BlockResult (*command)(RadioImage&, const SelectionCase&)) {
  RadioImage image = ImageOf(c.first, c.before);
  const RadioImage original = image;
  const BlockResult r = command(image, c);
  EXPECT_EQ(Layout(image, c.first, static_cast<int>(std::string(c.before).size())), c.after);
  EXPECT_EQ(!r.message.empty(), c.refused) << r.message;
  if (c.refused) {
    EXPECT_TRUE(image == original);
  }
  if (!c.selectedAfter.empty()) {
    EXPECT_EQ(r.selection, c.selectedAfter);
  }
}

class DeleteTest : public ::testing::TestWithParam<SelectionCase> {};
TEST_P(DeleteTest, RemovesTheSelectionAndClosesTheGap) {
  Check(GetParam(), [](RadioImage& image, const SelectionCase& c) {
    return DeleteAndCloseGap(image, c.selection);
  });
}
// Deleting removes the selected slots, and the channels after each one shift up until the next
// empty slot. "ABC..DE" minus slot 1 gives "BC...DE", so D and E past the gap stay. In every case
// here, the returned selection is the first deleted slot.
const SelectionCase kDeleteCases[] = {
    {"OneChannel", 1, "ABCDE.", {2}, 0, "ACDE..", false, {2}},
    {"SeveralChannels", 1, "ABCDE.", {2, 4}, 0, "ACE...", false, {2}},
    {"AnEmptyRowClosesItsGap", 1, "AB.CD.", {3}, 0, "ABCD..", false, {3}},
    {"OnlyTheBlockUpToTheNextGapMoves", 1, "ABC..DE", {1}, 0, "BC...DE", false, {1}},
    {"LastChannelOfTheRange", 199, "AB", {200}, 0, "A.", false, {200}},
    // 200 is emptied; the edges close their own gap and nothing crosses between them.
    {"BothRanges", 199, "ABCD.", {200, 201}, 0, "A.D..", false, {200}},
};
INSTANTIATE_TEST_SUITE_P(Blocks, DeleteTest, ::testing::ValuesIn(kDeleteCases),
                         [](const auto& info) { return std::string(info.param.name); });

class MoveTest : public ::testing::TestWithParam<SelectionCase> {};
TEST_P(MoveTest, SwapsWithTheNeighbour) {
  Check(GetParam(), [](RadioImage& image, const SelectionCase& c) {
    return MoveChannels(image, c.selection, c.step);
  });
}
// Each selected channel swaps with its neighbour in the step's direction, and the selection
// follows. "ABCDE" with {2, 4} moved up gives "BADCE" with selection {1, 3}. A move that would
// take any selected channel out of its range is refused whole.
const SelectionCase kMoveCases[] = {
    {"OneUp", 1, "ABCD", {3}, -1, "ACBD", false, {2}},
    {"BlockDown", 1, "ABCD", {2, 3}, 1, "ADBC", false, {3, 4}},
    {"BlockUp", 1, "ABCD", {3, 4}, -1, "ACDB", false, {2, 3}},
    {"ScatteredUp", 1, "ABCDE", {2, 4}, -1, "BADCE", false, {1, 3}},
    {"IntoAnEmptyRow", 1, "A.C", {3}, -1, "AC.", false, {2}},
    {"FirstChannelUpIsRefused", 1, "AB", {1, 2}, -1, "AB", true, {}},
    {"Channel200DownIsRefused", 199, "ABC", {200}, 1, "ABC", true, {}},
    {"L0UpIsRefused", 200, "AB", {201}, -1, "AB", true, {}},
    {"U9DownIsRefused", 219, "AB", {219, 220}, 1, "AB", true, {}},
};
INSTANTIATE_TEST_SUITE_P(Blocks, MoveTest, ::testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return std::string(info.param.name); });

class MoveToTest : public ::testing::TestWithParam<SelectionCase> {};
TEST_P(MoveToTest, DropsTheBlockAtTheRow) {
  Check(GetParam(), [](RadioImage& image, const SelectionCase& c) {
    return MoveChannelsTo(image, c.selection, c.step);
  });
}
// The selection is lifted out, the rest close up, and the block is placed as one run at the target
// row. "ABCDEF" with {1, 3, 5} moved to 2 leaves B, D, F and gives "BACEDF" with selection {2, 3,
// 4}. A block that would run past 200 ends at 200 instead, and no block may cross between numbered
// channels and edges.
const SelectionCase kMoveToCases[] = {
    {"BlockDown", 1, "ABCDEF", {1, 2}, 5, "CDEFAB", false, {5, 6}},
    {"OneUp", 1, "ABCDEF", {5}, 2, "AEBCDF", false, {2}},
    {"ScatteredGatherAtTheRow", 1, "ABCDEF", {1, 3, 5}, 2, "BACEDF", false, {2, 3, 4}},
    {"PastTheEndStopsAt200", 197, "ABCD", {197, 198}, 200, "CDAB", false, {199, 200}},
    {"EdgesAmongEdges", 219, "AB", {220}, 219, "BA", false, {219}},
    {"ChannelsIntoEdgesAreRefused", 199, "ABCD", {199, 200}, 202, "ABCD", true, {}},
    {"EdgesIntoChannelsAreRefused", 199, "ABCD", {201}, 199, "ABCD", true, {}},
};
INSTANTIATE_TEST_SUITE_P(Blocks, MoveToTest, ::testing::ValuesIn(kMoveToCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Emptying clears only the selected slots and closes no gap. Emptying an already empty slot
// reports no change.
TEST(ChannelBlocks, EmptyingASelectionLeavesTheOtherRows) {
  RadioImage image = ImageOf(1, "ABCD");
  EXPECT_TRUE(EmptyChannels(image, {2, 4}).changed);
  EXPECT_EQ(Layout(image, 1, 4), "A.C.");
  EXPECT_FALSE(EmptyChannels(image, {2}).changed);
}

// The record at 10 and Named(11, "X") swap places, and only field 0 changes to the new slot's
// number.
TEST(ChannelBlocks, MovedChannelsKeepEveryFieldButTheirNumber) {
  RadioImage image;
  const std::string record = "010,00433000000,5,2,1,0,1,0,12,0250,09,005000000,1,0,,,,A,b";
  image.SetMemoryRecord(10, record);
  image.SetMemoryRecord(11, Named(11, "X"));
  MoveChannels(image, {10}, 1);
  EXPECT_EQ(image.GetMemoryRecord(11), "011" + record.substr(3));
  EXPECT_EQ(image.GetMemoryRecord(10), Named(10, "X"));
}

// Each command is one step of the history: its state before is the document as it was.
TEST(ChannelBlocks, EveryCommandIsOneUndoableStep) {
  using Command = std::function<BlockResult(RadioImage&)>;
  // Slots 1 to 4 hold A to D, and each command must change the image; Paste copies slots 1 and 2
  // into slots 5 and 6.
  const std::vector<std::pair<const char*, Command>> commands = {
      {"Insert", [](RadioImage& i) { return InsertEmptyChannel(i, 2); }},
      {"DeleteAndCloseGap",
       [](RadioImage& i) {
         return DeleteAndCloseGap(i, {2, 3});
       }},
      {"MoveDown",
       [](RadioImage& i) {
         return MoveChannels(i, {1, 2}, 1);
       }},
      {"MoveTo", [](RadioImage& i) { return MoveChannelsTo(i, {1}, 4); }},
      {"Empty",
       [](RadioImage& i) {
         return EmptyChannels(i, {1, 3});
       }},
      {"Paste",
       [](RadioImage& i) {
         return PasteChannelList(i, ClipboardSource::Own,
                                 *ChannelListFromPayload(ChannelListPayload(i, {1, 2})), 5);
       }},
  };
  for (const auto& [name, command] : commands) {
    Document document;
    document.Image() = FactoryDocument("1,1,03,,,");
    for (int slot = 1; slot <= 4; ++slot)
      document.Image().SetMemoryRecord(slot, Named(slot, std::string(1, char('A' + slot - 1))));
    // Created after the slots are filled and before the command runs. Take must then yield exactly
    // one step whose before state equals the snapshot `start`, and a second Take yields nothing.
    EditRecorder recorder(document);
    const DocumentSnapshot start = TakeSnapshot(document);
    ASSERT_TRUE(command(document.Image()).changed) << name;
    const std::optional<EditStep> step = recorder.Take();
    ASSERT_TRUE(step) << name;
    EXPECT_FALSE(recorder.Take()) << name;
    EXPECT_TRUE(step->before == start) << name;
    // Restoring the step's before state must bring back A to D in slots 1 to 4, with slots 5 and 6
    // empty, whatever the command moved.
    RestoreSnapshot(document, step->before);
    EXPECT_EQ(Layout(document.Image(), 1, 6), "ABCD..") << name;
  }
}

}  // namespace
}  // namespace orb
