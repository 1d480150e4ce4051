#pragma once
// Commands around the document that the window gains on top of its own: undo and redo, CSV
// export and import, recent files and dropped files, and the check of the radio against the
// document (when the window has its transfer commands). One object wires them all to the
// window.

#include <QObject>

#include "window/WindowContext.h"

namespace orb {

class CsvCommands;
class RecentFilesMenu;
class TransferCommands;
class UndoCommands;
class VerifyCommand;

class ExtraCommands : public QObject {
  Q_OBJECT

 public:
  // Verify joins the "&Radio" menu only when `transfers` are given: it reads the radio with
  // their read dialog.
  explicit ExtraCommands(const WindowContext& window, TransferCommands* transfers = nullptr);

  UndoCommands& Undo() const { return *undo_; }
  CsvCommands& Csv() const { return *csv_; }
  RecentFilesMenu& Recent() const { return *recent_; }
  // Null when the window has no transfer commands.
  VerifyCommand* Verify() const { return verify_; }

 private:
  UndoCommands* undo_ = nullptr;
  CsvCommands* csv_ = nullptr;
  RecentFilesMenu* recent_ = nullptr;
  VerifyCommand* verify_ = nullptr;
};

}  // namespace orb
