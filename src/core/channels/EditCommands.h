#pragma once
// Which of the window's commands can be chosen now. One function decides it from the state of
// the window; the window applies the answer to its menu items, toolbar buttons and grid popups,
// which share one action per command.

#include "channels/GridTexts.h"

namespace orb {

// Commands that join the window as their parts are built; until then they stay visible but
// cannot be chosen.
enum class MainCommand { Clipboard, Sort, Print, Read, Write, ChannelList, kCount };

struct EditCommandInputs {
  bool memoryPageActive = true;
  GridKind activeGrid = GridKind::Memory;
  // The staged clipboard record fits the current row of the active grid.
  bool pasteFits = false;
  // Which commands the window carries (indexed by MainCommand).
  bool available[static_cast<int>(MainCommand::kCount)] = {};

  bool Has(MainCommand c) const { return available[static_cast<int>(c)]; }
};

struct EditCommandState {
  bool editMenu = false;
  bool cut = false;  // and Delete
  bool copy = false;
  bool paste = false;
  bool sort = false;
  bool print = false;
  bool read = false;
  bool write = false;
  // The commands on many memory channels (insert, close gap, move, edit selected) and find.
  bool channelList = false;
  bool find = false;
};

EditCommandState ComputeEditCommands(const EditCommandInputs& in);

}  // namespace orb
