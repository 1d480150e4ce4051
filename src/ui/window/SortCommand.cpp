/*
 * Runs the memory channel sort: the dialog supplies a key, the document's image is sorted by it,
 * then the image views redraw and the views are told of the edit.
 */
#include "window/SortCommand.h"

#include <QAction>

#include "channels/MemorySort.h"
#include "dialogs/TSortForm.h"
#include "document/Document.h"
#include "document/DocumentViews.h"
#include "window/MainActions.h"

namespace orb {

SortCommand::SortCommand(const WindowContext& window)
    : QObject(&window.window), window_(window), sortForm_(new TSortForm(&window.window)) {
  connect(window.actions.Sort, &QAction::triggered, this, &SortCommand::SortMemory);
  window.host.SetCommandAvailable(MainCommand::Sort, true);
}

void SortCommand::SortMemory() {
  const std::optional<SortKey> key = sortForm_->AskSortKey();
  // A cancelled dialog leaves the channels and views untouched.
  if (!key) return;
  SortMemoryChannels(window_.document.Image(), *key);
  window_.host.RefreshImageViews();
  window_.views.Edited();
}

}  // namespace orb
