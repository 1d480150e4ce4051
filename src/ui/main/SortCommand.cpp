/*
 * Connects the Sort menu action to sorting the memory channels. The dialog asks for a key, the
 * document's image is sorted in place, and then the views refresh and the edit is reported.
 */
#include "ui/main/SortCommand.h"

#include <QAction>

#include "document/Document.h"
#include "ui/dialogs/TSortForm.h"
#include "ui/main/MemorySort.h"
#include "ui/main/TMainForm.h"

namespace orb {

SortCommand::SortCommand(TMainForm& form)
    : QObject(&form), form_(form), sortForm_(new TSortForm(&form)) {
  connect(form.Actions().Sort, &QAction::triggered, this, &SortCommand::SortMemory);
  form.SetCommandAvailable(MainCommand::Sort, true);
}

// No key means the dialog was cancelled: nothing changes. RefreshImageViews puts back the modified
// flag it found, so the edit is reported only after it.
void SortCommand::SortMemory() {
  const std::optional<SortKey> key = sortForm_->AskSortKey();
  if (!key) return;
  SortMemoryChannels(form_.Doc().Image(), *key);
  form_.RefreshImageViews();
  form_.Views().Edited();
}

}  // namespace orb
