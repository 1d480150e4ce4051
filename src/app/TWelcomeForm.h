#pragma once
// The splash window shown at start: closes itself 2000 ms after it is shown.

#include <QDialog>

class QTimer;

namespace orb {

class TWelcomeForm : public QDialog {
  Q_OBJECT
 public:
  explicit TWelcomeForm(QWidget* parent = nullptr);
  QTimer* Timer1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace orb
