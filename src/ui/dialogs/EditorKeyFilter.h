#pragma once
// Keys inside a record editor. Page Up, Page Down, Home and End move to another entry from any
// control; a text box may have its own character filter. Backspace, Delete, Tab and the control
// keys of the clipboard and undo shortcuts go to the box as usual: what they put in is checked
// by the box itself.

#include <QHash>
#include <QObject>
#include <functional>

#include "editing/Navigation.h"

class QLineEdit;
class QWidget;

namespace orb {

class EditorKeyFilter : public QObject {
 public:
  // Returns true when the character was dealt with (dropped, or put in by the filter), false to
  // let the box take it.
  using CharFilter = std::function<bool(char32_t)>;

  EditorKeyFilter(QWidget* dialog, std::function<void(NavigationKey)> navigate);
  // Watches every control of the dialog (call once its controls exist).
  void WatchControls();
  void SetCharFilter(QLineEdit* box, CharFilter filter);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* dialog_;
  std::function<void(NavigationKey)> navigate_;
  QHash<QObject*, CharFilter> filters_;
};

// Puts `key` into `box` at the cursor as if typed.
void InsertTyped(QLineEdit* box, char32_t key);

}  // namespace orb
