/*
 * Runs a read or a verify through the TransferDialog base. Each call sets the caption and hands
 * Run the port and speed texts. It also passes a callback that starts the session's read into the
 * image with the port and speed Run gives it, then returns Run's outcome.
 */
#include "dialogs/TReadForm.h"

namespace orb {

TReadForm::TReadForm(SettingsStore& settings, MessageBoxes& messages, QWidget* parent)
    : TransferDialog("Read", "Reading data from the Radio.", settings, messages, parent) {
  setObjectName(QStringLiteral("ReadForm"));
}

TransferDialog::Outcome TReadForm::Execute(RadioImage& image, TransferMode mode,
                                           const std::string& portText,
                                           const std::string& speedText) {
  setWindowTitle(QStringLiteral("Read"));
  return Run(portText, speedText, [&](const QString& port, TBaudRate speed) {
    Session().StartRead(image, mode, port, speed);
  });
}

TransferDialog::Outcome TReadForm::ExecuteVerify(RadioImage& image, TransferMode mode,
                                                 const std::string& portText,
                                                 const std::string& speedText) {
  setWindowTitle(QStringLiteral("Verify"));
  const Outcome outcome = Run(portText, speedText, [&](const QString& port, TBaudRate speed) {
    Session().StartRead(image, mode, port, speed);
  });
  // The caption goes back to "Read" once the verify has returned.
  setWindowTitle(QStringLiteral("Read"));
  return outcome;
}

}  // namespace orb
