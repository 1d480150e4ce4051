#include "window/RecentFilesMenu.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include "document/DocumentNames.h"
#include "messages/UserTexts.h"
#include "services/MessageBoxes.h"
#include "window/MainActions.h"

namespace orb {
namespace {

// The one local file of a drag, or "" when the drag carries anything else.
QString DraggedFile(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().constFirst();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

RecentFilesMenu::RecentFilesMenu(const WindowContext& window)
    : QObject(&window.window), window_(window), recent_(*window.services.settings) {
  QMenu* file = window.actions.FileMenu;
  separator_ = file->addSeparator();
  for (int i = 0; i < kRecentFileCount; ++i) {
    QAction* item = file->addAction(QString());
    item->setObjectName(QStringLiteral("RecentItem%1").arg(i + 1));
    connect(item, &QAction::triggered, this, [this, i] { OpenRecent(i); });
    items_.push_back(item);
  }
  connect(&window.events, &DocumentEvents::DocumentFileUsed, this, [this](const QString& path) {
    recent_.Add(QFileInfo(path).absoluteFilePath().toStdString());
    Rebuild();
  });
  Rebuild();

  // Watched for the whole program: a drop meant for the window may land on any of its controls
  // (the comment box would take a file's path as text).
  window.window.setAcceptDrops(true);
  qApp->installEventFilter(this);
}

RecentFilesMenu::~RecentFilesMenu() {
  qApp->removeEventFilter(this);
}

bool RecentFilesMenu::IsDroppableFile(const QString& path) {
  const DocumentFileKind kind = KindOfDocumentFile(path.toStdString());
  return !path.isEmpty() && kind != DocumentFileKind::Other;
}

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
  if (!QFileInfo(path).isFile()) {
    // Which file, and that it is gone: the message alone does not say which entry failed.
    window_.services.messages->Error(std::string(kFileOpenErrorText) + "\n" + path.toStdString() +
                                     "\nThe file is no longer there; it leaves the list.");
    recent_.Remove(path.toStdString());
    Rebuild();
    return;
  }
  window_.files.OpenFile(path);
}

bool RecentFilesMenu::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
    return QObject::eventFilter(watched, event);
  const auto* widget = qobject_cast<const QWidget*>(watched);
  if (widget && widget->window() == &window_.window) {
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
            this, [this, path] { window_.files.OpenFile(path); }, Qt::QueuedConnection);
        return true;
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace orb
