#include "app/AppTexts.h"

#include "app/ProgramIcon.h"

namespace orb {

QPixmap ProgramPicture(int size) {
  // The program icon itself, so the splash window, the about box, the windows' title bars and
  // the desktop menu show one picture.
  return ProgramIcon().pixmap(size, size);
}

}  // namespace orb
