#pragma once
// The five message texts (Japanese market) or status texts (other markets) the packet controller
// sends, packet items 10..14, and the one in use, item 43.

#include "dialogs/PacketEntryDialog.h"

class QLineEdit;

namespace orb {

class TMessageForm : public PacketEntryDialog {
  Q_OBJECT

 public:
  TMessageForm(DocumentViews& views, MessageBoxes& messages, QWidget* parent = nullptr);

  QLineEdit* Edit1 = nullptr;

 protected:
  void Prepare() override;
  void LoadEntry() override;
  void SaveEntry() override;
  QWidget* FirstControl() override;

 private:
  int maxLength_ = 28;
};

}  // namespace orb
