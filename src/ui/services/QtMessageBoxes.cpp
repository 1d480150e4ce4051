/*
 * Maps the program's icon and button choices onto a modal QMessageBox over the active window, then
 * maps the button the user pressed back to a MessageAnswer. The caption is kProgramTitle.
 */
#include "services/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace orb {

MessageAnswer QtMessageBoxes::Show(MessageIcon icon, MessageButtons buttons,
                                   const std::string& text) {
  // Information is the icon unless the choice is Error, Warning or Question.
  QMessageBox::Icon qtIcon = QMessageBox::Information;
  if (icon == MessageIcon::Error) qtIcon = QMessageBox::Critical;
  if (icon == MessageIcon::Warning) qtIcon = QMessageBox::Warning;
  if (icon == MessageIcon::Question) qtIcon = QMessageBox::Question;

  QMessageBox::StandardButtons qtButtons = QMessageBox::Ok;
  // Escape gives the cautious answer for each button set: No for Yes/No, Cancel for Yes/No/Cancel,
  // and Ok otherwise.
  QMessageBox::StandardButton escape = QMessageBox::Ok;
  if (buttons == MessageButtons::YesNo) {
    qtButtons = QMessageBox::Yes | QMessageBox::No;
    escape = QMessageBox::No;
  } else if (buttons == MessageButtons::YesNoCancel) {
    qtButtons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    escape = QMessageBox::Cancel;
  }

  QMessageBox box(qtIcon, QString::fromLatin1(kProgramTitle), QString::fromStdString(text),
                  qtButtons, QApplication::activeWindow());
  box.setEscapeButton(escape);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    case QMessageBox::Cancel:
      return MessageAnswer::Cancel;
    case QMessageBox::Ok:
      return MessageAnswer::Ok;
    default:
      break;
  }
  // Any other result of exec falls back to the same answer that Escape gives.
  if (buttons == MessageButtons::YesNo) return MessageAnswer::No;
  if (buttons == MessageButtons::YesNoCancel) return MessageAnswer::Cancel;
  return MessageAnswer::Ok;
}

}  // namespace orb
