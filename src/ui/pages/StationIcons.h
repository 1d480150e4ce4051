#pragma once
// Pictures of the built-in station icons, drawn here: the 15 APRS icons and the 15 POSIRAY
// pictures, by position.

#include <QPixmap>

namespace orb {

enum class IconFlavour { Aprs, Posiray };
inline constexpr int kIconPictureSize = 32;

// An empty picture for a position outside 0..14.
QPixmap StationIconPicture(IconFlavour flavour, int position);

}  // namespace orb
