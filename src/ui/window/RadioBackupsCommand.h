#pragma once
// "File" -> "Radio &Backups...": the Open dialog in the folder where every complete read from
// the radio is kept, so the radio as it was before a wrong write can be opened again.

#include <QObject>

class QAction;
class QWidget;

namespace orb {

class DocumentCommands;
class FileDialogs;
struct WindowContext;

class RadioBackupsCommand : public QObject {
  Q_OBJECT

 public:
  explicit RadioBackupsCommand(const WindowContext& window);
  QAction* Action() const { return action_; }

 private:
  void Open();

  QWidget& window_;
  FileDialogs& dialogs_;
  DocumentCommands& files_;
  QAction* action_ = nullptr;
};

}  // namespace orb
