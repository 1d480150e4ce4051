#pragma once
// The last six files opened or saved, at the bottom of "&File" ("&1 path" ...), and opening a
// .480, .q4 or .w4 file dropped on the window. Both open through the Open command's rules, with
// a changed document offered for saving first. A listed file that is gone shows "File Open
// error." and leaves the list.

#include <QObject>
#include <vector>

#include "document/RecentFiles.h"
#include "window/WindowContext.h"

class QAction;

namespace orb {

class RecentFilesMenu : public QObject {
  Q_OBJECT

 public:
  explicit RecentFilesMenu(const WindowContext& window);
  ~RecentFilesMenu() override;

  // The menu items in list order; hidden ones are unused.
  const std::vector<QAction*>& Items() const { return items_; }
  // Whether `path` would be opened when dropped: a local .480, .q4 or .w4 file.
  static bool IsDroppableFile(const QString& path);
  void OpenRecent(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Rebuild();

  WindowContext window_;
  RecentFiles recent_;
  QAction* separator_ = nullptr;
  std::vector<QAction*> items_;
};

}  // namespace orb
