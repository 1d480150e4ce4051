#include "dialogs/TransferDialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "image/SettingsStore.h"
#include "serial/PortAccess.h"
#include "serial/PortDevice.h"
#include "services/MessageBoxes.h"

namespace orb {

TransferDialog::TransferDialog(const char* caption, const char* text, SettingsStore& settings,
                               MessageBoxes& messages, QWidget* parent)
    : QDialog(parent), settings_(settings), messages_(messages), session_(settings, this) {
  // A title bar without a close box: the transfer ends by itself or by Cancel.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QString::fromLatin1(caption));
  setModal(true);

  Label1 = new QLabel(QString::fromLatin1(text), this);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setMinimumWidth(300);
  Button1 = new QPushButton(tr("Cancel"), this);
  Button1->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 12);
  layout->setSpacing(12);
  layout->addWidget(Label1);
  layout->addWidget(ProgressBar1);
  layout->addLayout(buttons);
  setFixedSize(sizeHint());

  connect(Button1, &QPushButton::clicked, this, &TransferDialog::CancelClick);
  connect(&session_, &TransferSession::Progress, this, &TransferDialog::OnProgress);
  progressTimer_.setSingleShot(true);
  progressTimer_.setInterval(40);
  connect(&progressTimer_, &QTimer::timeout, this, &TransferDialog::ShowPendingProgress);
  connect(&session_, &TransferSession::Finished, this, [this] {
    ShowPendingProgress();
    outcome_ = Outcome::Finished;
    ending_ = true;
    accept();
  });
  connect(&session_, &TransferSession::Failed, this, &TransferDialog::OnFailed);
}

TransferDialog::Outcome TransferDialog::Run(
    const std::string& portText, const std::string& speedText,
    const std::function<void(const QString& port, TBaudRate speed)>& start) {
  if (session_.IsRunning()) return Outcome::Failed;
  port_ = QString::fromStdString(CommPortName(CommPortFromPortText(portText)));
  outcome_ = Outcome::Finished;
  ending_ = false;
  ProgressBar1->setRange(0, 1);
  ProgressBar1->setValue(0);
  pendingPosition_ = -1;
  Button1->setEnabled(true);
  start(port_, BaudRateFromSpeedText(speedText));
  exec();
  return outcome_;
}

void TransferDialog::ShowPendingProgress() {
  progressTimer_.stop();
  if (pendingPosition_ >= 0 && ProgressBar1->value() != pendingPosition_)
    ProgressBar1->setValue(pendingPosition_);
}

void TransferDialog::OnProgress(int position, int total) {
  // The read learns its total only from the radio's market type; until then the bar is empty.
  if (total <= 0) return;
  if (ProgressBar1->maximum() != total) ProgressBar1->setRange(0, total);
  // Every answer moves the position, and each move of the bar repaints it at once: that cost
  // more than the whole exchange with a fast radio. The bar shows the newest position at most
  // every 40 ms, and always the last one.
  pendingPosition_ = position;
  if (progressTimer_.isActive()) return;
  ProgressBar1->setValue(position);
  progressTimer_.start();
}

void TransferDialog::OnFailed(TransferSession::Failure failure, const QString& message) {
  // The session has closed the port already; the message comes after, as the user sees it.
  switch (failure) {
    case TransferSession::Failure::Cancelled:
      outcome_ = Outcome::Cancelled;
      break;
    case TransferSession::Failure::PortUnusable: {
      // The dialog stays, with its Cancel button, until the user has read why.
      outcome_ = Outcome::PortUnusable;
      const std::string device = ResolvePortDevice(port_.toStdString(), settings_);
      messages_.Error(WithAccessHint(message.toStdString(), device));
      return;
    }
    case TransferSession::Failure::Timeout:
    case TransferSession::Failure::WrongRadio:
    case TransferSession::Failure::SerialError:
      outcome_ = Outcome::Failed;
      messages_.Error(message.toStdString());
      break;
  }
  ending_ = true;
  done(QDialog::Rejected);
}

void TransferDialog::CancelClick() {
  if (session_.IsRunning()) {
    // The session sends nothing more and ends at the next answer or after 300 ms.
    Button1->setEnabled(false);
    session_.Cancel();
    return;
  }
  ending_ = true;
  done(QDialog::Rejected);
}

void TransferDialog::reject() {
  // Escape: the same as Cancel, never a close behind the transfer's back.
  if (ending_) {
    QDialog::reject();
    return;
  }
  if (Button1->isEnabled()) CancelClick();
}

void TransferDialog::closeEvent(QCloseEvent* event) {
  if (!ending_) {
    event->ignore();
    reject();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace orb
