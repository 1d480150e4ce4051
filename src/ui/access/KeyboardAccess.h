#pragma once
// Keyboard and screen-reader access shared by the window, its pages and the dialogs: Tab moves
// through the controls in the order a reader scans the screen, and an exclusive group of radio
// buttons is one Tab stop, on its checked button.

class QButtonGroup;
class QLabel;
class QWidget;

namespace orb {

// Sets the Tab order of the controls inside `root` to the order of its layouts: box layouts
// from first to last item, grid layouts line by line and left to right on a line, and the
// contents of a frame (or any widget with a layout) where the frame stands. Call it once the
// layouts are built; controls added later go to the end of the chain.
void SetReadingTabOrder(QWidget* root);

// Gives each control inside `root` that has neither a name nor a label of its own (a list or box
// alone in its frame, a check box captioned "ON") the caption of the frame around it, which is
// what the control sets.
void NameByFrame(QWidget* root);

// The label linked to `control` (QLabel::setBuddy), nullptr when there is none.
QLabel* BuddyLabel(const QWidget* control);

// Keeps the Tab stop of the group on its checked button (on the first usable button when none
// is checked); the arrow keys move within the group. Follows every later change of the checked
// button; call UpdateTabStop after showing, hiding or disabling buttons.
void KeepOneTabStop(QButtonGroup* group);
void UpdateTabStop(QButtonGroup* group);

}  // namespace orb
