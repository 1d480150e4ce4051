#pragma once
// The memory channel sort: closes the gaps between channels 001..200, orders them by receive
// frequency or by name, and renumbers each to its new place. The program-scan edges L0..U9 never
// move. The passes are exchange sorts whose exact steps decide the order of equal keys, so a
// sort gives the same channel order the radio's users know.

#include "image/RadioImage.h"

namespace orb {

enum class SortKey { Frequency, Name };

// Runs the three passes on memory slots 1..200 of `image`. Does not touch the modified flag.
void SortMemoryChannels(RadioImage& image, SortKey key);

}  // namespace orb
