#pragma once
// Import of the companion handheld's .q4 file into a document of this radio.

#include <string>
#include <string_view>

#include "image/RadioImage.h"

namespace orb {

// Loads the factory defaults once more, then converts the file's channels and menu items. Lines
// without a conversion (a band this radio lacks, DCS fields already set, too few fields) are
// skipped.
void ImportCompanionFile(std::string_view bytes, RadioImage& image, std::string& comment);

}  // namespace orb
