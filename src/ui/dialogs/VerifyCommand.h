#pragma once
// "&Radio" -> "&Verify": reads the whole radio into a copy of the document with the read dialog
// and lists the entries the radio does not hold (channel numbers, VFO bands, menu items) in a
// dialog. Used after a write, or on its own to see whether the radio still holds the document.
// The document is not changed.

#include <QDialog>
#include <QObject>
#include <vector>

#include "document/DocumentDiff.h"
#include "transfer/TransferAction.h"
#include "window/WindowContext.h"

class QAction;
class QLabel;
class QTreeWidget;

namespace orb {

class TransferCommands;

// The entries found, with the document's record beside the radio's.
class TVerifyForm : public QDialog {
  Q_OBJECT

 public:
  explicit TVerifyForm(QWidget* parent);
  void ShowEntries(const std::vector<DiffEntry>& entries, char marketCode);

  QLabel* Label1 = nullptr;
  QTreeWidget* ListView1 = nullptr;
};

class VerifyCommand : public QObject {
  Q_OBJECT

 public:
  VerifyCommand(const WindowContext& window, TransferCommands& transfers);

  QAction* VerifyAction() const { return verify_; }
  TVerifyForm* VerifyForm() const { return verifyForm_; }
  // The entries of the last verify that differed.
  const std::vector<DiffEntry>& LastEntries() const { return entries_; }

  // False when the radio could not be read; the read dialog or a message said why. `mode`: the
  // part of the radio compared (a write of the memory only is verified on the memory only).
  bool Verify(TransferMode mode = TransferMode::All);

 private:
  WindowContext window_;
  TransferCommands& transfers_;
  QAction* verify_ = nullptr;
  TVerifyForm* verifyForm_ = nullptr;
  std::vector<DiffEntry> entries_;
};

}  // namespace orb
