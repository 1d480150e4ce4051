#pragma once
// The entry lines of each section of the printed listing (see Listing.h). Lines are record bytes;
// an empty result means the entry does not apply and takes no line.

#include <string>
#include <vector>

#include "image/RadioImage.h"

namespace orb {

// One channel: memory slot 1..220, VFO band 0..8, call slot 0..1. "" for an empty slot.
std::string MemoryListingLine(const RadioImage& image, int slot);
std::string VfoListingLine(const RadioImage& image, int band);
std::string CallListingLine(const RadioImage& image, int slot);
// One DTMF memory 0..9; "" when it holds no code.
std::string DtmfListingLine(const RadioImage& image, int slot);

std::vector<std::string> RadioMenuListingLines(const RadioImage& image);
std::vector<std::string> PacketMenuListingLines(const RadioImage& image);
std::vector<std::string> SstvMenuListingLines(const RadioImage& image);
std::vector<std::string> AerolinkMenuListingLines(const RadioImage& image);

// A 17-character position text as printed; "" for a text too short to be a position.
std::string ListingPositionText(std::string_view position, char marketCode, bool minutesFraction);

}  // namespace orb
