#include "window/ClipboardCommands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "channels/PasteRules.h"
#include "document/Document.h"
#include "document/DocumentViews.h"
#include "messages/UserTexts.h"
#include "services/Clipboard.h"
#include "services/MessageBoxes.h"
#include "window/MainActions.h"
#include "window/MemoryPage.h"

namespace orb {

ClipboardCommands::ClipboardCommands(const WindowContext& window)
    : QObject(&window.window), window_(window) {
  MainActions& actions = window.actions;
  connect(actions.Copy, &QAction::triggered, this, &ClipboardCommands::CopyRecord);
  connect(actions.Cut, &QAction::triggered, this, &ClipboardCommands::CutRecord);
  connect(actions.Delete, &QAction::triggered, this, &ClipboardCommands::DeleteRecord);
  connect(actions.Paste, &QAction::triggered, this, &ClipboardCommands::PasteRecord);
  window.host.SetPasteCheck([this] { return StageAndCheck(); });
  // A record copied in another program (or another copy of this one) becomes pasteable at once.
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
          [this] { window_.host.UpdateEditCommands(); });
  window.host.SetCommandAvailable(MainCommand::Clipboard, true);
}

bool ClipboardCommands::StageAndCheck() {
  RadioImage& image = window_.document.Image();
  if (Clipboard* clipboard = window_.services.clipboard) {
    ClipboardPayloads payloads;
    payloads.own = clipboard->Read(kOwnClipboardFormat);
    if (!payloads.own) payloads.companion = clipboard->Read(kCompanionClipboardFormat);
    StageClipboard(image, source_, payloads);
  }
  const MemoryPage& page = window_.memory;
  return PasteFits(image, page.ActiveGrid(), page.CurrentSlot());
}

void ClipboardCommands::PutOnClipboard(GridKind grid, int slot) {
  if (Clipboard* clipboard = window_.services.clipboard)
    clipboard->Write(kOwnClipboardFormat, ClipboardPayloadOf(window_.document.Image(), grid, slot));
}

void ClipboardCommands::CopyRecord() {
  const MemoryPage& page = window_.memory;
  const int slot = page.CurrentSlot();
  if (slot < 0) return;
  PutOnClipboard(page.ActiveGrid(), slot);
  window_.host.UpdateEditCommands();
}

void ClipboardCommands::CutRecord() {
  const MemoryPage& page = window_.memory;
  const GridKind grid = page.ActiveGrid();
  if (!CutAndDeleteAllowed(grid)) {
    window_.services.messages->Information(kInvalidFunctionText);
    return;
  }
  const int slot = page.CurrentSlot();
  if (slot < 0) return;
  PutOnClipboard(grid, slot);
  EmptyRecord(window_.document.Image(), grid, slot);
  window_.views.Edited();
  window_.host.UpdateEditCommands();
  window_.host.RefreshImageViews();
}

void ClipboardCommands::DeleteRecord() {
  const MemoryPage& page = window_.memory;
  const GridKind grid = page.ActiveGrid();
  if (!CutAndDeleteAllowed(grid)) {
    window_.services.messages->Information(kInvalidFunctionText);
    return;
  }
  if (!EmptyRecord(window_.document.Image(), grid, page.CurrentSlot())) return;
  window_.views.Edited();
  window_.host.RefreshImageViews();
}

void ClipboardCommands::PasteRecord() {
  const MemoryPage& page = window_.memory;
  // The record staged when the commands were last enabled; the clipboard is not read again.
  if (!orb::PasteRecord(window_.document.Image(), source_, page.ActiveGrid(), page.CurrentSlot()))
    return;
  window_.views.Edited();
  window_.host.RefreshImageViews();
}

}  // namespace orb
