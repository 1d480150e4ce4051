/*
 * Tests the dialog flows that sit between an editor view and the host document: MemoryEditorFlow
 * for numbered memories, and VfoEditorFlow, CallEditorFlow and DtmfEditorFlow for list editors. A
 * fake view holds what the dialog shows. FakeEditorHost records each side effect as a log line
 * ("modified", "store", "refresh", "tell", "ask") and takes the answer to each question from its
 * answers queue. The tests drive each flow as the user would, calling Edited after every change to
 * a control, then check the log, the position and the stored records.
 */
#include <gtest/gtest.h>

#include "core/editing/EditorImages.h"
#include "core/editing/FakeEditorHost.h"
#include "editing/ListEditorFlows.h"
#include "editing/MemoryEditorFlow.h"
#include "messages/UserTexts.h"

namespace orb {
namespace {

using test::EditorImage;
using test::FakeEditorHost;
using Lines = std::vector<std::string>;

// Channel 5 as stored before each memory test: its name FIVE is field 17 and its offset in field
// 11 is 0.60 MHz.
const std::string kChannel5 = "005,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,FIVE";

// Keeps whatever the flow shows in public fields, so a test can read them or change entry directly
// before calling Edited.
class FakeMemoryView : public MemoryView {
 public:
  MemoryEntry ReadEntry() const override { return entry; }
  void ShowEntry(const MemoryEntry& e) override { entry = e; }
  std::string ChannelText() const override { return channelText; }
  void ShowChannelText(const std::string& text) override { channelText = text; }
  void ShowPosition(int p) override { spinner = p; }

  // The user types into the box with everything selected.
  void TypeIntoBox(MemoryEditorFlow& flow, std::u32string_view keys) {
    // The whole box is selected, so the first key that gets through replaces the text; keys the
    // flow swallows are dropped without touching the box.
    bool first = true;
    for (char32_t k : keys) {
      const auto put = flow.ChannelKey(k);
      if (!put) continue;
      if (first) channelText.clear();
      first = false;
      channelText += static_cast<char>(*put);
      flow.ChannelTextEdited(channelText);
    }
  }

  MemoryEntry entry;
  std::string channelText;
  int spinner = 0;
};

struct MemoryFixture : ::testing::Test {
  // The flow keeps host and view, which are declared before it, so both already exist when it is
  // built.
  MemoryFixture() : host(EditorImage(test::kGeneralType)), flow(host, view) {
    // The record is put in place before Open so the dialog loads channel 5 as stored.
    host.image.SetMemoryRecord(5, kChannel5);
    flow.Open(5);
  }
  // The user edits a control of the dialog.
  void Edit(void (*change)(MemoryEntry&)) {
    // The change goes straight into the view's entry, and Edited tells the flow that the shown
    // values now differ from the stored ones.
    change(view.entry);
    flow.Edited();
  }
  FakeEditorHost host;
  FakeMemoryView view;
  MemoryEditorFlow flow;
};

TEST_F(MemoryFixture, OpeningShowsTheRowsChannel) {
  EXPECT_EQ(view.channelText, "5");
  EXPECT_EQ(view.spinner, 5);
  EXPECT_EQ(view.entry.name, "FIVE");
  EXPECT_FALSE(flow.Changed());
  EXPECT_TRUE(host.log.empty());
}

TEST_F(MemoryFixture, OkStoresTheRecordThenTellsAboutRounding) {
  Edit([](MemoryEntry& e) { e.rxText = "145.0123"; });
  EXPECT_TRUE(flow.OkPressed());
  // The order is fixed: the document is marked modified, the fitted record is stored and the grids
  // are refreshed, and only then is the user told the frequency was rounded.
  EXPECT_EQ(host.log, (Lines{"modified",
                             "store 5 005,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,FIVE",
                             "refresh", std::string("tell ") + kFrequencyRoundedText}));
  EXPECT_EQ(view.entry.rxText, "145.000");  // reloaded with the fitted value
  EXPECT_FALSE(flow.Changed());
}

TEST_F(MemoryFixture, OkWithATextOfTwoPointsStaysWithTheUsersText) {
  Edit([](MemoryEntry& e) { e.rxText = "145..0"; });
  EXPECT_FALSE(flow.OkPressed());
  // The document is marked modified before the frequency is checked, so the flag stays set even
  // though channel 5 keeps its record.
  EXPECT_EQ(host.log, (Lines{"modified", std::string("tell ") + kInvalidFrequencyText}));
  EXPECT_TRUE(host.image.ModifiedFlag());
  EXPECT_EQ(view.entry.rxText, "145..0");
  EXPECT_EQ(host.image.GetMemoryRecord(5), kChannel5);
}

TEST_F(MemoryFixture, PageUpAfterAFailedSaveStillMovesAndDropsTheEntry) {
  Edit([](MemoryEntry& e) { e.rxText = "145..0"; });
  host.answers = {true};
  flow.NavigationKeyPressed(NavigationKey::PageUp);
  EXPECT_EQ(host.Lines("ask"), Lines{std::string("ask ") + kMovePromptText});
  EXPECT_EQ(host.Lines("tell"), Lines{std::string("tell ") + kInvalidFrequencyText});
  // Unlike the spinner below, the page key moves even though the save failed, and the edits are
  // lost.
  EXPECT_EQ(flow.Position(), 6);
  EXPECT_EQ(view.channelText, "6");
  EXPECT_EQ(host.image.GetMemoryRecord(5), kChannel5);
  EXPECT_FALSE(flow.Changed());
}

TEST_F(MemoryFixture, TheSpinnerStaysOnTheChannelAfterAFailedSave) {
  Edit([](MemoryEntry& e) { e.rxText = "145..0"; });
  host.answers = {true};
  bool prompted = false;
  // Returning false vetoes the spinner's step, so after the failed save the position and text stay
  // as they were and the entry still counts as changed.
  EXPECT_FALSE(flow.SpinnerMoving(&prompted));
  EXPECT_TRUE(prompted);
  EXPECT_EQ(flow.Position(), 5);
  EXPECT_EQ(view.entry.rxText, "145..0");
  EXPECT_TRUE(flow.Changed());
}

TEST_F(MemoryFixture, SpinnerYesSavesAndNoDropsTheChanges) {
  Edit([](MemoryEntry& e) { e.name = "NEW"; });
  host.answers = {true};
  // SpinnerMoving is asked before the step and SpinnerMoved after it; with Yes, channel 5 is
  // stored before the flow shows 6.
  ASSERT_TRUE(flow.SpinnerMoving());
  flow.SpinnerMoved(6);
  EXPECT_EQ(FieldOf(host.image.GetMemoryRecord(5), 17, 17), "NEW");
  EXPECT_EQ(flow.Position(), 6);

  Edit([](MemoryEntry& e) { e.name = "GONE"; });
  host.answers = {false};
  ASSERT_TRUE(flow.SpinnerMoving());
  flow.SpinnerMoved(7);
  EXPECT_EQ(FieldOf(host.image.GetMemoryRecord(6), 17, 17), "");
  // Without changes nothing is asked, and the arrows wrap around.
  ASSERT_TRUE(flow.SpinnerMoving());
  // Stepping below 1 wraps to 220, whose box text is "U9"; two questions were asked in all, one
  // for each edited move.
  flow.SpinnerMoved(0);
  EXPECT_EQ(flow.Position(), 220);
  EXPECT_EQ(view.channelText, "U9");
  EXPECT_EQ(host.Lines("ask").size(), 2u);
}

TEST_F(MemoryFixture, PageKeysWrapAndNoLeavesTheChannelUnsaved) {
  // PageUp goes to the next higher channel and PageDown to the next lower one, both wrapping
  // between 1 and 220; Home and End jump to the ends.
  const std::tuple<int, NavigationKey, int> moves[] = {
      {220, NavigationKey::PageUp, 1}, {1, NavigationKey::PageDown, 220},
      {17, NavigationKey::Home, 1},    {17, NavigationKey::End, 220},
      {17, NavigationKey::PageUp, 18}, {17, NavigationKey::PageDown, 16},
  };
  for (const auto& [from, key, to] : moves) {
    flow.Open(from);
    Edit([](MemoryEntry& e) { e.name = "X"; });
    host.answers = {false};
    flow.NavigationKeyPressed(key);
    EXPECT_EQ(flow.Position(), to) << from;
    EXPECT_EQ(view.spinner, to) << from;
  }
  EXPECT_TRUE(host.Lines("store").empty());
}

TEST_F(MemoryFixture, TypingInTheChannelBoxMovesAndAsksFirst) {
  // The swallowed "X" makes the flow skip the change to "5", so the first move goes straight to
  // 50.
  view.TypeIntoBox(flow, U"X50");
  EXPECT_EQ(flow.Position(), 50);
  EXPECT_EQ(view.spinner, 50);

  Edit([](MemoryEntry& e) { e.name = "KEEP"; });
  host.answers = {true};
  // The lower-case l goes into the box as L, and Yes stores KEEP on channel 50 before the move to
  // 207.
  view.TypeIntoBox(flow, U"l3");
  EXPECT_EQ(flow.Position(), 207);
  EXPECT_EQ(view.channelText, "L3");
  EXPECT_EQ(FieldOf(host.image.GetMemoryRecord(50), 17, 17), "KEEP");
}

TEST_F(MemoryFixture, ABadChannelNumberIsToldAndTheBoxRestored) {
  // "2" and "20" each move before "201" fails, so the restored box and the position are both 20.
  view.TypeIntoBox(flow, U"201");
  EXPECT_EQ(host.Lines("tell"), Lines{std::string("tell ") + kInvalidChannelText});
  EXPECT_EQ(view.channelText, "20");
  EXPECT_EQ(flow.Position(), 20);
}

TEST_F(MemoryFixture, AFailedSaveFromTheChannelBoxPutsTheChannelBack) {
  Edit([](MemoryEntry& e) { e.offsetText = "1..2"; });
  host.answers = {true};
  // Yes starts a save that fails on the offset, so the flow stays on 5, puts "5" back into the box
  // and keeps the user's text.
  view.TypeIntoBox(flow, U"9");
  EXPECT_EQ(host.Lines("tell"), Lines{std::string("tell ") + kInvalidOffsetText});
  EXPECT_EQ(flow.Position(), 5);
  EXPECT_EQ(view.channelText, "5");
  EXPECT_EQ(view.entry.offsetText, "1..2");
}

TEST_F(MemoryFixture, CloseAsksWithItsOwnPrompt) {
  EXPECT_TRUE(flow.CloseRequested());  // nothing changed: no question
  Edit([](MemoryEntry& e) { e.rxText = "1.4.5"; });
  host.answers = {true};
  EXPECT_FALSE(flow.CloseRequested());  // Yes, but the save fails
  EXPECT_EQ(host.Lines("ask"), Lines{std::string("ask ") + kClosePromptText});
  host.answers = {false};
  // No closes and drops the edits without storing anything.
  EXPECT_TRUE(flow.CloseRequested());
  EXPECT_FALSE(flow.Changed());
  EXPECT_TRUE(host.Lines("store").empty());
}

TEST_F(MemoryFixture, EnterShowsNormalisedTextsOrTellsWhatIsWrong) {
  Edit([](MemoryEntry& e) {
    e.rxText = "145.0123";
    // With step 0 the same text is cut to 145.010 rather than 145.000, and 0.67 is cut to 0.65.
    e.rxStep = 0;
    e.offsetText = "0.67";
  });
  flow.EnterPressed();
  EXPECT_EQ(view.entry.rxText, "145.010");
  EXPECT_EQ(view.entry.offsetText, "0.65");
  EXPECT_EQ(host.Lines("tell"), Lines{std::string("tell ") + kFrequencyRoundedText});
  EXPECT_TRUE(flow.Changed());  // Enter does not save
  EXPECT_TRUE(host.Lines("store").empty());

  Edit([](MemoryEntry& e) { e.offsetText = "0..6"; });
  flow.EnterPressed();
  EXPECT_EQ(host.log.back(), std::string("tell ") + kInvalidOffsetText);
  EXPECT_EQ(view.entry.offsetText, "0..6");
}

TEST_F(MemoryFixture, EnterThatChangesTheShownValuesCountsAsAnEdit) {
  flow.EnterPressed();  // nothing to normalise
  EXPECT_FALSE(flow.Changed());

  // An offset off the 50 kHz raster, as a file may bring it: Enter cuts it down, and closing
  // asks whether to keep what is now shown.
  host.image.SetMemoryRecord(5, "005,00145000000,3,0,0,0,0,0,09,0010,09,000670000,0,0,,,,FIVE");
  flow.Open(5);
  flow.EnterPressed();
  EXPECT_EQ(view.entry.offsetText, "0.65");
  EXPECT_TRUE(flow.Changed());
  host.answers = {true};
  EXPECT_TRUE(flow.CloseRequested());
  EXPECT_EQ(host.Lines("ask"), Lines{std::string("ask ") + kClosePromptText});
  EXPECT_EQ(FieldOf(host.image.GetMemoryRecord(5), 11), "000650000");
}

// --- VFO

TEST(VfoEditorFlow, OpensOnTheBandOfTheRowsName) {
  FakeEditorHost host(EditorImage(test::kGeneralType));
  test::FakeListView<VfoEntry> view;
  VfoEditorFlow flow(host, view);
  // The general type lists four VFO bands; the row name selects list item 2, whose slot is 6, so
  // slots are not list indexes.
  flow.Open("430MHz");
  EXPECT_EQ(view.items, (Lines{"144MHz", "S144MHz", "430MHz", "S430MHz"}));
  EXPECT_EQ(view.selected, 2);
  EXPECT_EQ(flow.Slot(), 6);

  FakeEditorHost usa(EditorImage(test::kUsaType));
  VfoEditorFlow wide(usa, view);
  wide.Open("S440MHz");
  // The wide-band USA type lists nine bands, and here the list index and the slot match; End goes
  // to slot 8 and PageUp from there wraps to slot 0.
  EXPECT_EQ(view.items.size(), 9u);
  EXPECT_EQ(view.selected, 7);
  EXPECT_EQ(wide.Slot(), 7);
  wide.NavigationKeyPressed(NavigationKey::End);
  EXPECT_EQ(wide.Slot(), 8);
  wide.NavigationKeyPressed(NavigationKey::PageUp);
  EXPECT_EQ(wide.Slot(), 0);
  EXPECT_EQ(view.selected, 0);
}

TEST(VfoEditorFlow, AFailedSaveOnABandChangeKeepsTheBandOnce) {
  FakeEditorHost host(EditorImage(test::kGeneralType));
  test::FakeListView<VfoEntry> view;
  VfoEditorFlow flow(host, view);
  flow.Open("144MHz");
  const std::string before = host.image.GetVfoRecord(1);
  view.entry.rxText = "14.4.0";
  flow.Edited();
  host.answers = {true};
  // Picking another band counts as a move: Yes, then the save fails, the selection goes back to
  // item 0 (slot 1) and the user's text stays.
  flow.ItemPicked(2);
  EXPECT_EQ(host.Lines("tell"), Lines{std::string("tell ") + kInvalidFrequencyText});
  EXPECT_EQ(view.selected, 0);
  EXPECT_EQ(flow.Slot(), 1);
  EXPECT_EQ(view.entry.rxText, "14.4.0");
  EXPECT_EQ(host.image.GetVfoRecord(1), before);
  // The range and narrow flag were stored all the same.
  EXPECT_EQ(host.image.GetProgrammableVfoRecord(1), "2,00144,00145");
  EXPECT_EQ(host.image.GetNarrowFlag(1), "0");
  // The question has been asked: the next change works without one.
  flow.ItemPicked(2);
  EXPECT_EQ(flow.Slot(), 6);
  EXPECT_EQ(host.Lines("ask").size(), 1u);
}

TEST(VfoEditorFlow, EnterStoresTheProgramVfoAndSaveTheWholeBand) {
  RadioImage image = EditorImage(test::kEuropeType);
  image.SetBandLimitRecord(1, "00144,00148");
  FakeEditorHost host(image);
  test::FakeListView<VfoEntry> view;
  VfoEditorFlow flow(host, view);
  flow.Open("144MHz");
  // A lower edge of 150 lies above the band limit of 148, and both edges come back as 148 for the
  // view to show.
  view.entry.edges = flow.LowerEdgeEdited({"150", view.entry.edges.upper});
  EXPECT_EQ(view.entry.edges, (ProgramVfoBoxes{"148", "148"}));
  view.entry.edges = flow.LowerEdgeEdited({"145", "148"});
  view.entry.rxText = "144.5";
  // Enter stores the program VFO range at once and fits 144.5 into the new range of 145 to 148,
  // giving 145.000 with a rounding message.
  flow.EnterPressed();
  EXPECT_EQ(host.image.GetProgrammableVfoRecord(1), "2,00145,00148");
  EXPECT_EQ(view.entry.rxText, "145.000");
  EXPECT_EQ(host.Lines("tell"), Lines{std::string("tell ") + kFrequencyRoundedText});
  EXPECT_TRUE(host.image.ModifiedFlag());

  view.entry.narrow = true;
  view.entry.power = 2;
  // OK stores the narrow flag on its own and writes power 2 into field 16 of the VFO record.
  EXPECT_TRUE(flow.OkPressed());
  EXPECT_EQ(host.image.GetNarrowFlag(1), "1");
  EXPECT_EQ(host.image.GetVfoRecord(1), "2,00145000000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,2,");
}

// --- call channels

TEST(CallEditorFlow, PageKeysSwitchBetweenTheTwoChannels) {
  FakeEditorHost host(EditorImage(test::kUsaType));
  test::FakeListView<ChannelEntry> view;
  CallEditorFlow flow(host, view);
  // Opening slot 1 of the USA type selects 440MHz; with only two channels, PageUp, PageDown, Home
  // and End just switch between 0 and 1.
  flow.Open(1);
  EXPECT_EQ(view.items, (Lines{"144MHz", "440MHz"}));
  EXPECT_EQ(view.selected, 1);
  EXPECT_EQ(view.entry.rxText, "440.000");
  flow.NavigationKeyPressed(NavigationKey::PageUp);
  EXPECT_EQ(flow.Slot(), 0);
  flow.NavigationKeyPressed(NavigationKey::PageDown);
  EXPECT_EQ(flow.Slot(), 1);
  flow.NavigationKeyPressed(NavigationKey::Home);
  EXPECT_EQ(flow.Slot(), 0);
  EXPECT_EQ(view.entry.rxText, "144.000");

  view.entry.rxText = "146.52";
  flow.Edited();
  host.answers = {true};
  // Yes to the move stores the edited channel 0, with 146.52 MHz written as 00146520000, before
  // slot 1 is shown.
  flow.NavigationKeyPressed(NavigationKey::End);
  EXPECT_EQ(flow.Slot(), 1);
  EXPECT_EQ(FieldOf(host.image.GetCallRecord(0), 1), "00146520000");
}

TEST(ListEditorFlows, EnterThatRoundsTheFrequencyCountsAsAnEdit) {
  // 145.0123 MHz is off the 12.5 kHz raster; Enter shows it cut down to 145.000 MHz.
  FakeEditorHost host(EditorImage(test::kGeneralType));
  host.image.SetCallRecord(0, "0,00145012300,3,0,0,0,0,0,09,0010,09,000600000,,0,,,,");
  host.image.SetVfoRecord(1, "2,00145012300,3,0,0,0,0,0,09,0010,09,000600000,,0,,,0,");

  test::FakeListView<ChannelEntry> callView;
  CallEditorFlow call(host, callView);
  call.Open(0);
  call.EnterPressed();
  EXPECT_EQ(callView.entry.rxText, "145.000");
  EXPECT_TRUE(call.Changed());

  test::FakeListView<VfoEntry> vfoView;
  VfoEditorFlow vfo(host, vfoView);
  vfo.Open("144MHz");
  vfo.EnterPressed();
  EXPECT_EQ(vfoView.entry.rxText, "145.000");
  EXPECT_TRUE(vfo.Changed());
  // Enter on what is already normalised changes nothing.
  vfo.Open("S144MHz");
  vfo.EnterPressed();
  EXPECT_FALSE(vfo.Changed());
}

TEST(VfoEditorFlow, ARangeStoredByEnterIsShownInTheGrids) {
  FakeEditorHost host(EditorImage(test::kEuropeType));
  host.image.SetBandLimitRecord(1, "00144,00148");
  test::FakeListView<VfoEntry> view;
  VfoEditorFlow flow(host, view);
  flow.Open("144MHz");
  flow.EnterPressed();  // the range as stored: nothing to redraw
  EXPECT_TRUE(host.Lines("refresh").empty());
  // A changed upper edge is stored by Enter, and a refresh follows as the last log line.
  view.entry.edges = flow.UpperEdgeEdited({"144", "146"});
  flow.EnterPressed();
  EXPECT_EQ(host.image.GetProgrammableVfoRecord(1), "2,00144,00146");
  EXPECT_EQ(host.log.back(), "refresh");
}

// --- DTMF

TEST(DtmfEditorFlow, PageDownOnTheFirstMemoryAsksThenShowsTheLast) {
  FakeEditorHost host(EditorImage(test::kGeneralType));
  test::FakeListView<DtmfEntry> view;
  DtmfEditorFlow flow(host, view);
  flow.Open(0);
  // There are ten DTMF memories. PageDown from 0 wraps to 9 after Yes stores memory 0 with the
  // comma kept in its name.
  EXPECT_EQ(view.items.size(), 10u);
  view.entry = {"123*#", "HOME,2"};
  flow.Edited();
  host.answers = {true};
  flow.NavigationKeyPressed(NavigationKey::PageDown);
  EXPECT_EQ(host.Lines("ask"), Lines{std::string("ask ") + kMovePromptText});
  EXPECT_EQ(host.image.GetDtmfRecord(0), "00,123*#,HOME,2");
  EXPECT_EQ(flow.Slot(), 9);
  EXPECT_EQ(view.selected, 9);

  view.entry = {"9", ""};
  flow.Edited();
  host.answers = {false};
  EXPECT_TRUE(flow.CloseRequested());  // No: closes without saving
  EXPECT_EQ(host.image.GetDtmfRecord(9), "");
  // The flow still works after CloseRequested, and OK stores the entry as shown, as "09,9,".
  EXPECT_TRUE(flow.OkPressed());
  EXPECT_EQ(host.image.GetDtmfRecord(9), "09,9,");
}

}  // namespace
}  // namespace orb
