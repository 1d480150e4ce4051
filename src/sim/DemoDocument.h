#pragma once
// A fully populated document for a market type: every memory and edge channel, split and AM
// channels, locked-out channels, names with commas, every DTMF memory and changed settings.
// The simulator starts from it with --full; tests and benchmarks use it as a radio worth
// reading.

#include <string_view>

#include "image/RadioImage.h"

namespace orb {

RadioImage DemoDocument(std::string_view typeString);

}  // namespace orb
