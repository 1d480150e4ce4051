#pragma once
// The program's message boxes: QMessageBox with the program title as caption. This is the only
// place that creates a QMessageBox.

#include "services/MessageBoxes.h"

namespace orb {

class QtMessageBoxes : public MessageBoxes {
 public:
  MessageAnswer Show(MessageIcon icon, MessageButtons buttons, const std::string& text) override;
};

}  // namespace orb
