#pragma once
// The .480 configuration file: comment, channel records in tab form and every menu item, one per
// line. It carries no market type, band limits or voice flag; those belong to the program.

#include <string>
#include <string_view>

#include "image/RadioImage.h"

namespace orb {

// The file's bytes for the document, lines ended with CR LF. The caller clears the modified flag
// once the bytes are safely on disk.
std::string WriteConfigFile(const RadioImage& image, std::string_view comment);

// Reads a file into an image that already holds the factory defaults; whatever the file leaves
// out keeps its value. Lines that name no slot of the image are skipped and texts longer than
// their slot are cut.
void ReadConfigFile(std::string_view bytes, RadioImage& image, std::string& comment);

}  // namespace orb
