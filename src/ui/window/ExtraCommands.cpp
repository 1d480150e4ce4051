#include "window/ExtraCommands.h"

#include "dialogs/TransferCommands.h"
#include "dialogs/VerifyCommand.h"
#include "window/CsvCommands.h"
#include "window/RecentFilesMenu.h"
#include "window/TMainForm.h"
#include "window/UndoCommands.h"

namespace orb {

ExtraCommands::ExtraCommands(TMainForm& form)
    : QObject(&form),
      undo_(new UndoCommands(form)),
      csv_(new CsvCommands(form)),
      recent_(new RecentFilesMenu(form)) {
  setObjectName(QStringLiteral("ExtraCommands"));
  if (auto* transfers = form.findChild<TransferCommands*>())
    verify_ = new VerifyCommand(form, *transfers);
}

}  // namespace orb
