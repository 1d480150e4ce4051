/*
 * Writes through TransferDialog: Execute gives Run a starter that begins a write of the image's
 * part for the mode, and Run shows its progress until the session ends.
 */
#include "dialogs/TWriteForm.h"

namespace orb {

TWriteForm::TWriteForm(SettingsStore& settings, MessageBoxes& messages, QWidget* parent)
    : TransferDialog("Write", "Writing data to the Radio.", settings, messages, parent) {
  setObjectName(QStringLiteral("WriteForm"));
}

TransferDialog::Outcome TWriteForm::Execute(const RadioImage& image, TransferMode mode,
                                            const std::string& portText,
                                            const std::string& speedText) {
  return Run(portText, speedText, [&](const QString& port, TBaudRate speed) {
    Session().StartWrite(image, mode, port, speed);
  });
}

}  // namespace orb
