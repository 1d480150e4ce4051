/*
 * Creates the undo, CSV, recent-files and radio-backups commands from the same window context, and
 * the verify command only when transfer commands are given. The radio-backups object is created
 * but not stored here.
 */
#include "window/ExtraCommands.h"

#include "dialogs/VerifyCommand.h"
#include "window/CsvCommands.h"
#include "window/RadioBackupsCommand.h"
#include "window/RecentFilesMenu.h"
#include "window/UndoCommands.h"

namespace orb {

ExtraCommands::ExtraCommands(const WindowContext& window, TransferCommands* transfers)
    : QObject(&window.window),
      undo_(new UndoCommands(window)),
      csv_(new CsvCommands(window)),
      recent_(new RecentFilesMenu(window)) {
  setObjectName(QStringLiteral("ExtraCommands"));
  new RadioBackupsCommand(window);
  if (transfers) verify_ = new VerifyCommand(window, *transfers);
}

}  // namespace orb
