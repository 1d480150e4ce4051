#include "window/ClipboardCommands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "channels/PasteRules.h"
#include "document/Document.h"
#include "services/Clipboard.h"
#include "services/MessageBoxes.h"
#include "window/MemoryPage.h"
#include "window/TMainForm.h"

namespace orb {

ClipboardCommands::ClipboardCommands(TMainForm& form) : QObject(&form), form_(form) {
  MainActions& actions = form.Actions();
  connect(actions.Copy, &QAction::triggered, this, &ClipboardCommands::CopyRecord);
  connect(actions.Cut, &QAction::triggered, this, &ClipboardCommands::CutRecord);
  connect(actions.Delete, &QAction::triggered, this, &ClipboardCommands::DeleteRecord);
  connect(actions.Paste, &QAction::triggered, this, &ClipboardCommands::PasteRecord);
  form.SetPasteCheck([this] { return StageAndCheck(); });
  // A record copied in another program (or another copy of this one) becomes pasteable at once.
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &form,
          &TMainForm::UpdateEditCommands);
  form.SetCommandAvailable(MainCommand::Clipboard, true);
}

bool ClipboardCommands::StageAndCheck() {
  RadioImage& image = form_.Doc().Image();
  if (Clipboard* clipboard = form_.Services().clipboard) {
    ClipboardPayloads payloads;
    payloads.own = clipboard->Read(kOwnClipboardFormat);
    if (!payloads.own) payloads.companion = clipboard->Read(kCompanionClipboardFormat);
    StageClipboard(image, source_, payloads);
  }
  const MemoryPage& page = form_.Memory();
  return PasteFits(image, page.ActiveGrid(), page.CurrentSlot());
}

void ClipboardCommands::PutOnClipboard(GridKind grid, int slot) {
  if (Clipboard* clipboard = form_.Services().clipboard)
    clipboard->Write(kOwnClipboardFormat, ClipboardPayloadOf(form_.Doc().Image(), grid, slot));
}

void ClipboardCommands::CopyRecord() {
  const MemoryPage& page = form_.Memory();
  const int slot = page.CurrentSlot();
  if (slot < 0) return;
  PutOnClipboard(page.ActiveGrid(), slot);
  form_.UpdateEditCommands();
}

void ClipboardCommands::CutRecord() {
  const MemoryPage& page = form_.Memory();
  const GridKind grid = page.ActiveGrid();
  if (!CutAndDeleteAllowed(grid)) {
    form_.Services().messages->Information("Invalid function.");
    return;
  }
  const int slot = page.CurrentSlot();
  if (slot < 0) return;
  PutOnClipboard(grid, slot);
  EmptyRecord(form_.Doc().Image(), grid, slot);
  form_.Views().Edited();
  form_.UpdateEditCommands();
  form_.RefreshImageViews();
}

void ClipboardCommands::DeleteRecord() {
  const MemoryPage& page = form_.Memory();
  const GridKind grid = page.ActiveGrid();
  if (!CutAndDeleteAllowed(grid)) {
    form_.Services().messages->Information("Invalid function.");
    return;
  }
  if (!EmptyRecord(form_.Doc().Image(), grid, page.CurrentSlot())) return;
  form_.Views().Edited();
  form_.RefreshImageViews();
}

void ClipboardCommands::PasteRecord() {
  const MemoryPage& page = form_.Memory();
  // The record staged when the commands were last enabled; the clipboard is not read again.
  if (!orb::PasteRecord(form_.Doc().Image(), source_, page.ActiveGrid(), page.CurrentSlot()))
    return;
  form_.Views().Edited();
  form_.RefreshImageViews();
}

}  // namespace orb
