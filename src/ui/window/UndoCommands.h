#pragma once
// Undo and redo of every change of the document, on a QUndoStack. Each user edit reported
// through DocumentViews::Edited() becomes one step holding the document before and after it;
// keystrokes in the comment, or in one text box of a settings page, merge into one step. New, Open
// and a read from the radio clear the history; the stack's clean state is the saved document, so
// undoing back to it clears the changed flag and leaving it sets the flag again.
//
// "&Undo" and "&Redo" head the "&Edit" menu with the platform's shortcuts, and follow "Paste" on
// the toolbar.

#include <QObject>
#include <QUndoStack>

#include "document/EditHistory.h"
#include "window/WindowContext.h"

class QAction;

namespace orb {

class UndoCommands : public QObject {
  Q_OBJECT

 public:
  explicit UndoCommands(const WindowContext& window);
  ~UndoCommands() override;

  QUndoStack& Stack() { return stack_; }
  QAction* UndoAction() const { return undo_; }
  QAction* RedoAction() const { return redo_; }

  // Puts a state into the document and shows it (the steps call it).
  void Apply(const DocumentSnapshot& snapshot);

 private:
  void Record();
  void Clear();

  WindowContext window_;
  QUndoStack stack_;
  EditRecorder recorder_;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  bool applying_ = false;
};

}  // namespace orb
