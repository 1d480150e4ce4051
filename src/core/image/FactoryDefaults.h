#pragma once
// The radio's factory settings for the image's market type.

#include <string_view>

#include "image/RadioImage.h"

namespace orb {

// VFO and call records, programmable VFO ranges (the whole band, from the band limits) and
// narrow flags for the market type record.
void LoadFactoryChannels(RadioImage& image);
// Every menu item for the market code.
void LoadFactoryMenuItems(RadioImage& image);
void LoadFactoryDefaults(RadioImage& image);
// A new document of a market type with the default band limits of that type (no settings store).
RadioImage FactoryDocument(std::string_view typeString);
// After a read from the radio: a wide-band radio whose 118 MHz VFO was not read gets the factory
// wide-band VFOs; a radio that is not wide-band has those bands emptied.
void SupplyWideBandVfos(RadioImage& image);

}  // namespace orb
