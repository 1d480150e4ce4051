#pragma once
// The program's own icon: the one picture of the windows, the desktop menu and the file manager.

#include <QIcon>

namespace orb {

// Drawn from the program's SVG icon at the usual sizes.
QIcon ProgramIcon();

}  // namespace orb
