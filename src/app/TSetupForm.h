#pragma once
// The market type dialog, shown once at the very first start: four market versions of the
// radio, the first one selected, and OK.

#include <QDialog>
#include <array>
#include <string>

class QRadioButton;
class QPushButton;

namespace orb {

class TSetupForm : public QDialog {
  Q_OBJECT
 public:
  explicit TSetupForm(QWidget* parent = nullptr);

  // The type string of the choice: the first selected button among the first three, else the
  // fourth. Closing the dialog without OK keeps the selection as it is.
  std::string TypeString() const;

  std::array<QRadioButton*, 4> RadioButtons{};  // RadioButton1 .. RadioButton4
  QPushButton* Button1 = nullptr;               // "OK"
};

}  // namespace orb
