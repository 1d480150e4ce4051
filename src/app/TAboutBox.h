#pragma once
// The about box: program picture, long name, "Version 1.00", a notice line and OK.

#include <QDialog>

class QLabel;
class QPushButton;

namespace orb {

class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;
  QLabel* Copyright = nullptr;
  QPushButton* OKButton = nullptr;
};

}  // namespace orb
