/*
 * Puts a "Radio Backups" item under Open in the File menu. The item opens the file dialog in the
 * radio backup folder and hands the chosen path to the document commands' OpenFile. The window,
 * the dialogs service and the document commands are held as references, so they must outlive this
 * object, which the window owns.
 */
#include "window/RadioBackupsCommand.h"

#include <QAction>
#include <QDir>
#include <QMenu>

#include "file/RadioBackup.h"
#include "services/FileDialogs.h"
#include "window/MainActions.h"
#include "window/WindowContext.h"
#include "window/WindowServices.h"

namespace orb {

RadioBackupsCommand::RadioBackupsCommand(const WindowContext& window)
    : QObject(&window.window),
      window_(window.window),
      dialogs_(*window.services.fileDialogs),
      files_(window.files) {
  QMenu* file = window.actions.FileMenu;
  action_ = new QAction(tr("Radio &Backups..."), this);
  action_->setObjectName(QStringLiteral("RadioBackupsItem"));
  // Below "&Open...".
  const QList<QAction*> items = file->actions();
  const qsizetype open = items.indexOf(window.actions.Open);
  file->insertAction(open >= 0 && open + 1 < items.size() ? items[open + 1] : nullptr, action_);
  connect(action_, &QAction::triggered, this, &RadioBackupsCommand::Open);
}

void RadioBackupsCommand::Open() {
  const QString folder = RadioBackupFolder();
  // The folder and its parents are created first, so the dialog can start there even before any
  // backup exists.
  QDir().mkpath(folder);
  const QString path = dialogs_.GetOpenFileName(&window_, folder);
  // An empty path means the dialog was cancelled.
  if (!path.isEmpty()) files_.OpenFile(path);
}

}  // namespace orb
