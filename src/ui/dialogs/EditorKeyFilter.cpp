/*
 * Watches the key presses of the dialog and of each of its controls. Page Up, Page Down, Home and
 * End without modifiers go to the navigation callback from any control. The other keys of a box
 * that has a char filter go to that filter, except Escape, Backspace, Tab, Delete and control
 * characters other than Enter, which are left to the box. WatchControls covers only the children
 * that exist when it is called.
 */
#include "dialogs/EditorKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include "editing/EntryKeys.h"

namespace orb {
EditorKeyFilter::EditorKeyFilter(QWidget* dialog, std::function<void(NavigationKey)> navigate)
    : QObject(dialog), dialog_(dialog), navigate_(std::move(navigate)) {}

void EditorKeyFilter::WatchControls() {
  dialog_->installEventFilter(this);
  for (QWidget* w : dialog_->findChildren<QWidget*>()) w->installEventFilter(this);
}

void EditorKeyFilter::SetCharFilter(QLineEdit* box, CharFilter filter) {
  filters_.insert(box, std::move(filter));
}

bool EditorKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // The keypad flag is dropped, so the keypad's Page Up, Page Down, Home and End navigate too.
  const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
  if (mods == Qt::NoModifier) {
    switch (key->key()) {
      case Qt::Key_PageUp:
        navigate_(NavigationKey::PageUp);
        return true;
      case Qt::Key_PageDown:
        navigate_(NavigationKey::PageDown);
        return true;
      case Qt::Key_Home:
        navigate_(NavigationKey::Home);
        return true;
      case Qt::Key_End:
        navigate_(NavigationKey::End);
        return true;
      default:
        break;
    }
  }

  const auto filter = filters_.constFind(watched);
  if (filter == filters_.constEnd()) return false;
  const QList<uint> chars = key->text().toUcs4();
  // Keys without text, such as the arrows, go to the box.
  if (chars.isEmpty()) return false;
  const char32_t c = chars.front();
  // Escape closes the dialog; Backspace, Tab, Delete and control shortcuts are the box's own.
  if (c == kEscapeKey || c == kBackspaceKey || c == '\t' || c == 127) return false;
  if (c < 32 && c != kEnterKey) return false;
  // Backspace is left to the box whatever text it carries.
  if (key->key() == Qt::Key_Backspace) return false;
  return (*filter)(c);
}

void InsertTyped(QLineEdit* box, char32_t key) {
  const char32_t one[1] = {key};
  box->insert(QString::fromUcs4(one, 1));
}

}  // namespace orb
