#pragma once
// The "&OK" and "&Close" buttons every entry editor ends with.

class QBoxLayout;
class QPushButton;
class QWidget;

namespace orb {

struct OkCloseButtons {
  QPushButton* ok = nullptr;
  QPushButton* close = nullptr;
};

// Adds a row with both buttons at its right end to `layout`. Neither is a default button: Enter
// belongs to the editor's boxes, never to a button.
OkCloseButtons AddOkCloseButtons(QBoxLayout* layout, QWidget* parent);

}  // namespace orb
