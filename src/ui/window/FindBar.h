#pragma once
// The find bar of the Memory page: a name or a frequency to look for among the memory channels,
// with buttons for the next and the previous match. Hidden until the find command opens it;
// Escape closes it.

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace orb {

class FindBar : public QWidget {
  Q_OBJECT
 public:
  explicit FindBar(QWidget* parent = nullptr);

  // Shows the bar with its text selected and the focus in it.
  void Open();
  QString Text() const;
  // A short note beside the box ("not found"); empty clears it.
  void ShowNote(const QString& note);

  QLineEdit* FindEdit = nullptr;
  QToolButton* NextButton = nullptr;
  QToolButton* PreviousButton = nullptr;
  QToolButton* CloseButton = nullptr;
  QLabel* Note = nullptr;

 signals:
  // Enter or a button: look for the text after (`forward`) or before the current row.
  void FindRequested(bool forward);
  void Closed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace orb
