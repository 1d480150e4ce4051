/*
 * Adds a recent-files list to the File menu and lets a document file be dropped onto the main
 * window. The recent items sit after their own separator at the end of the menu. They are rebuilt
 * from the stored list each time the window reports a document file used, and each item carries
 * its path as data. A drag is accepted only when it holds one local file of a known document kind;
 * the drop opens it through the window later, from the event loop.
 */
#include "ui/main/RecentFilesMenu.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include "document/DocumentNames.h"
#include "ui/main/TMainForm.h"
#include "ui/services/MessageBoxes.h"

namespace orb {
namespace {

// The one local file of a drag, or "" when the drag carries anything else.
QString DraggedFile(const QMimeData* data) {
  // No URLs, several URLs or a non-local URL all give an empty path, which IsDroppableFile
  // refuses.
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().constFirst();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

RecentFilesMenu::RecentFilesMenu(TMainForm& form)
    : QObject(&form), form_(form), recent_(*form.Services().settings) {
  QMenu* file = form.Actions().FileMenu;
  separator_ = file->addSeparator();
  for (int i = 0; i < kRecentFileCount; ++i) {
    QAction* item = file->addAction(QString());
    item->setObjectName(QStringLiteral("RecentItem%1").arg(i + 1));
    connect(item, &QAction::triggered, this, [this, i] { OpenRecent(i); });
    items_.push_back(item);
  }
  connect(&form, &TMainForm::DocumentFileUsed, this, [this](const QString& path) {
    // Stored as an absolute path, so the entry does not depend on the current folder.
    recent_.Add(QFileInfo(path).absoluteFilePath().toStdString());
    Rebuild();
  });
  Rebuild();

  // The form's drag events come through the filter below, so the form needs no drag handlers of
  // its own.
  form.setAcceptDrops(true);
  form.installEventFilter(this);
}

// An empty path is refused whatever kind KindOfDocumentFile reports for it.
bool RecentFilesMenu::IsDroppableFile(const QString& path) {
  const DocumentFileKind kind = KindOfDocumentFile(path.toStdString());
  return !path.isEmpty() && kind != DocumentFileKind::Other;
}

// Shows one item for each stored path, up to kRecentFileCount, and hides the rest. The separator
// is hidden when the list is empty.
void RecentFilesMenu::Rebuild() {
  const std::vector<std::string> list = recent_.List();
  for (int i = 0; i < kRecentFileCount; ++i) {
    QAction* item = items_[static_cast<std::size_t>(i)];
    const bool used = i < static_cast<int>(list.size());
    item->setVisible(used);
    item->setText(
        used ? QString::fromStdString(RecentFileCaption(i, list[static_cast<std::size_t>(i)]))
             : QString());
    item->setData(used ? QString::fromStdString(list[static_cast<std::size_t>(i)]) : QString());
  }
  separator_->setVisible(!list.empty());
}

void RecentFilesMenu::OpenRecent(int index) {
  const QString path = items_[static_cast<std::size_t>(index)]->data().toString();
  if (path.isEmpty()) return;
  // A file that has gone is reported and removed from the list, so its item disappears at once.
  if (!QFileInfo(path).isFile()) {
    form_.Services().messages->Error("File Open error.");
    recent_.Remove(path.toStdString());
    Rebuild();
    return;
  }
  form_.OpenFile(path);
}

bool RecentFilesMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &form_) {
    // Accepting both enter and move keeps the drop cursor while the drag crosses the window.
    // Returning true keeps the form from handling these events itself.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (IsDroppableFile(DraggedFile(drag->mimeData()))) {
        drag->acceptProposedAction();
        return true;
      }
    } else if (event->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = DraggedFile(drop->mimeData());
      if (IsDroppableFile(path)) {
        drop->acceptProposedAction();
        // Opened once the drop has ended: the program may ask about unsaved changes first, and
        // the program the file came from must not wait for that answer.
        QMetaObject::invokeMethod(
            this, [this, path] { form_.OpenFile(path); }, Qt::QueuedConnection);
        return true;
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace orb
