#pragma once
// The read dialog: "Reading data from the Radio." with progress and Cancel while the radio is
// copied into the image.

#include "dialogs/TransferDialog.h"
#include "image/RadioImage.h"
#include "transfer/TransferAction.h"

namespace orb {

class TReadForm : public TransferDialog {
  Q_OBJECT

 public:
  TReadForm(SettingsStore& settings, MessageBoxes& messages, QWidget* parent = nullptr);

  // Reads the part of the radio that `mode` covers into `image` on the port and at the speed
  // the main window's texts name; returns when the dialog has closed. Whatever the outcome, the
  // image holds what was prepared and read up to then.
  Outcome Execute(RadioImage& image, TransferMode mode, const std::string& portText,
                  const std::string& speedText);
  // The same read for "&Radio" -> "&Verify", under the caption "Verify".
  Outcome ExecuteVerify(RadioImage& image, TransferMode mode, const std::string& portText,
                        const std::string& speedText);
};

}  // namespace orb
