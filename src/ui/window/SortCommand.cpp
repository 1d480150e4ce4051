#include "window/SortCommand.h"

#include <QAction>

#include "channels/MemorySort.h"
#include "dialogs/TSortForm.h"
#include "document/Document.h"
#include "window/TMainForm.h"

namespace orb {

SortCommand::SortCommand(TMainForm& form)
    : QObject(&form), form_(form), sortForm_(new TSortForm(&form)) {
  connect(form.Actions().Sort, &QAction::triggered, this, &SortCommand::SortMemory);
  form.SetCommandAvailable(MainCommand::Sort, true);
}

void SortCommand::SortMemory() {
  const std::optional<SortKey> key = sortForm_->AskSortKey();
  if (!key) return;
  SortMemoryChannels(form_.Doc().Image(), *key);
  form_.RefreshImageViews();
  form_.Views().Edited();
}

}  // namespace orb
