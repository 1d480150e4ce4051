/*
 * Tests ComputeEditCommands, which turns the window's state into enabled flags for the menu items:
 * the available commands, the active page and grid, and whether the staged record fits. With
 * nothing marked available, only the edit menu is on. The edit menu, clipboard and sort commands
 * need the memory page, while print, read and write do not.
 */
#include "channels/EditCommands.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// Marks each listed command available, using its enum value as the index; every other input keeps
// the EditCommandInputs defaults.
EditCommandInputs With(std::initializer_list<MainCommand> commands) {
  EditCommandInputs in;
  for (MainCommand c : commands) in.available[static_cast<int>(c)] = true;
  return in;
}

TEST(EditCommands, CommandsNotYetInTheWindowStayDisabled) {
  const EditCommandState s = ComputeEditCommands(EditCommandInputs{});
  EXPECT_TRUE(s.editMenu);
  EXPECT_FALSE(s.cut || s.copy || s.paste || s.sort || s.print || s.read || s.write);
}

TEST(EditCommands, ClipboardRulesByGrid) {
  struct Case {
    GridKind grid;
    bool pasteFits;
    bool cut;
    bool paste;
  };
  // Copy is on for every grid, cut only on memory and DTMF, and paste follows pasteFits rather
  // than the grid.
  const Case cases[] = {
      {GridKind::Memory, true, true, true},
      {GridKind::Dtmf, false, true, false},
      {GridKind::Vfo, true, false, true},
      {GridKind::Call, false, false, false},
  };
  for (const Case& c : cases) {
    EditCommandInputs in = With({MainCommand::Clipboard});
    in.activeGrid = c.grid;
    in.pasteFits = c.pasteFits;
    const EditCommandState s = ComputeEditCommands(in);
    SCOPED_TRACE(static_cast<int>(c.grid));
    EXPECT_TRUE(s.copy);
    EXPECT_EQ(s.cut, c.cut);
    EXPECT_EQ(s.paste, c.paste);
  }
}

TEST(EditCommands, OtherPagesDisableTheEditMenuButNotTheFileAndRadioCommands) {
  EditCommandInputs in = With({MainCommand::Clipboard, MainCommand::Sort, MainCommand::Print,
                               MainCommand::Read, MainCommand::Write});
  in.memoryPageActive = false;
  in.pasteFits = true;
  const EditCommandState s = ComputeEditCommands(in);
  EXPECT_FALSE(s.editMenu || s.cut || s.copy || s.paste || s.sort);
  EXPECT_TRUE(s.print && s.read && s.write);
}

// Channel list is on only for the memory grid and find is on for any grid, both only while the
// memory page is active.
TEST(EditCommands, ChannelListCommandsOnTheMemoryGridFindOnTheMemoryPage) {
  for (GridKind grid : {GridKind::Memory, GridKind::Vfo, GridKind::Call, GridKind::Dtmf}) {
    EditCommandInputs in = With({MainCommand::ChannelList});
    in.activeGrid = grid;
    EXPECT_EQ(ComputeEditCommands(in).channelList, grid == GridKind::Memory);
    EXPECT_TRUE(ComputeEditCommands(in).find);
    in.memoryPageActive = false;
    EXPECT_FALSE(ComputeEditCommands(in).channelList || ComputeEditCommands(in).find);
  }
  EXPECT_FALSE(ComputeEditCommands(With({})).channelList);
}

}  // namespace
}  // namespace orb
