#pragma once
// The program's long name, notice line and picture, shared by the splash window and the about
// box.

#include <QPixmap>

namespace orb {

inline constexpr const char* kProgramLongName = "XR-Q480 Configuration Editor";
inline constexpr const char* kProgramNotice = "For the XR-Q480 dual-band mobile transceiver";

// The program icon, `size` pixels square.
QPixmap ProgramPicture(int size);

}  // namespace orb
