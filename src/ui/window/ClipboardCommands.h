#pragma once
// Cut, Copy, Paste and Delete of the Memory page: one record of the active grid's current row
// travels through the system clipboard in the program's private format. With many rows of the
// memory grid selected, Copy and Cut put them all on the clipboard (as a list of records and as
// CSV text), Cut and Delete empty them all, and Paste fills consecutive channels from the
// current row with a list or with CSV rows from a spreadsheet. The rules live in
// ClipboardStaging.h, PasteRules.h and ChannelListClipboard.h; this only connects them to the
// window's actions.

#include <QObject>

#include <optional>
#include <vector>

#include "channels/ChannelListClipboard.h"
#include "channels/ClipboardStaging.h"
#include "window/WindowContext.h"

namespace orb {

class ClipboardCommands : public QObject {
  Q_OBJECT
 public:
  // Joins the window's Cut, Copy, Paste and Delete actions; owned by the window.
  explicit ClipboardCommands(const WindowContext& window);

  void CopyRecord();
  void CutRecord();
  void DeleteRecord();
  void PasteRecord();

  ClipboardSource Source() const { return source_; }

 private:
  // Stages the clipboard's record and tells whether it fits the current row of the active grid.
  bool StageAndCheck();
  void PutOnClipboard(GridKind grid, int slot);
  // The memory slots of a selection of more than one memory row; empty otherwise.
  std::vector<int> SelectedMemoryRows() const;
  void PutSelectionOnClipboard(const std::vector<int>& rows);
  void EmptySelection(const std::vector<int>& rows);
  // The records a Paste at the memory grid would fill consecutive rows with: the clipboard's
  // list, or its text when that is channel rows.
  std::optional<std::vector<PasteItem>> ClipboardList();

  WindowContext window_;
  ClipboardSource source_ = ClipboardSource::Own;
  // What the last staging found for a paste of many records; nothing for a single record.
  std::optional<std::vector<PasteItem>> list_;
};

}  // namespace orb
