#pragma once
// Cut, Copy, Paste and Delete of the Memory page: one record of the active grid's current row
// travels through the system clipboard in the program's private format. The rules live in
// ClipboardStaging.h and PasteRules.h; this only connects them to the window's actions.

#include <QObject>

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

  WindowContext window_;
  ClipboardSource source_ = ClipboardSource::Own;
};

}  // namespace orb
