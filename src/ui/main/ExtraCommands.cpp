/*
 * Attaches more command objects to the main window. The undo, CSV and recent-file commands are
 * always built; the verify command is built only if a transfer-commands object already hangs under
 * the window.
 */
#include "ui/main/ExtraCommands.h"

#include "ui/dialogs/TransferCommands.h"
#include "ui/dialogs/VerifyCommand.h"
#include "ui/main/CsvCommands.h"
#include "ui/main/RecentFilesMenu.h"
#include "ui/main/TMainForm.h"
#include "ui/main/UndoCommands.h"

namespace orb {

ExtraCommands::ExtraCommands(TMainForm& form)
    : QObject(&form),
      undo_(new UndoCommands(form)),
      csv_(new CsvCommands(form)),
      recent_(new RecentFilesMenu(form)) {
  setObjectName(QStringLiteral("ExtraCommands"));
  // Found by type anywhere among the window's children, so transfers must exist before this
  // constructor runs, or verify is silently left out.
  if (auto* transfers = form.findChild<TransferCommands*>())
    verify_ = new VerifyCommand(form, *transfers);
}

}  // namespace orb
