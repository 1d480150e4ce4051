#pragma once
// What the read and write dialogs share: a text, a progress bar and a Cancel button over one
// TransferSession, which owns the serial port and the timers. The dialog shows the session's
// progress and its messages and closes when the transfer ends; it has no close box, and
// Escape is Cancel.

#include <QDialog>
#include <QTimer>
#include <functional>
#include <string>

#include "serial/CommTypes.h"
#include "transfer/TransferSession.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace orb {

class MessageBoxes;
class SettingsStore;

class TransferDialog : public QDialog {
  Q_OBJECT

 public:
  enum class Outcome {
    Finished,      // the closing command was answered
    Failed,        // time-out, wrong radio or a port failure, already reported
    Cancelled,     // the user pressed Cancel during the transfer
    PortUnusable,  // the port could not be opened; reported, and the user closed the dialog
  };

  TransferSession& Session() { return session_; }
  QLabel* Label1 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* Button1 = nullptr;  // "Cancel"

 protected:
  // `settings` binds the port names to devices; both must outlive the dialog.
  TransferDialog(const char* caption, const char* text, SettingsStore& settings,
                 MessageBoxes& messages, QWidget* parent);

  // Applies the port and speed texts of the main window ("COM2" .. "COM4" stand for
  // themselves, any other port text for COM1; the speed as the speed menu names it), hands
  // the port name and line speed to `start`, and shows the dialog modally until the transfer
  // has ended.
  Outcome Run(const std::string& portText, const std::string& speedText,
              const std::function<void(const QString& port, TBaudRate speed)>& start);

  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnProgress(int position, int total);
  void ShowPendingProgress();
  void OnFailed(TransferSession::Failure failure, const QString& message);
  void CancelClick();

  SettingsStore& settings_;
  MessageBoxes& messages_;
  TransferSession session_;
  QString port_;
  Outcome outcome_ = Outcome::Finished;
  bool ending_ = false;   // the dialog may close now
  QTimer progressTimer_;  // the bar shows a new position at most this often
  int pendingPosition_ = -1;
};

}  // namespace orb
