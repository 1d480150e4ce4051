#pragma once
// The write dialog: "Writing data to the Radio." with progress and Cancel while the image is
// sent to the radio. The image is only read.

#include "dialogs/TransferDialog.h"
#include "image/RadioImage.h"
#include "transfer/TransferAction.h"

namespace orb {

class TWriteForm : public TransferDialog {
  Q_OBJECT

 public:
  TWriteForm(SettingsStore& settings, MessageBoxes& messages, QWidget* parent = nullptr);

  // Writes the part of `image` that `mode` covers to the radio on the port and at the speed the
  // main window's texts name; returns when the dialog has closed.
  Outcome Execute(const RadioImage& image, TransferMode mode, const std::string& portText,
                  const std::string& speedText);
};

}  // namespace orb
