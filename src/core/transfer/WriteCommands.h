#pragma once
// The commands that write the image to the radio, built from the image's records as stored.
// An empty text means there is nothing to send for that item; nothing is validated here.

#include <string>

#include "image/RadioImage.h"
#include "transfer/CommandTables.h"

namespace orb {

// "MW 0,0,<ch>,f1,...,f11,f13,f12" (AM before lockout, as the radio takes them; an empty AM mode
// goes as "0"), or just "MW 0,0,<ch>" for a channel without a frequency. Memory index 1..220.
std::string MemoryWriteCommand(const RadioImage& image, int index);
// "MW 0,1,<ch>,f14,f15" when the channel has a transmit frequency.
std::string MemoryTransmitCommand(const RadioImage& image, int index);
// "MNA 0,<ch>,<name>": channels 001..200 always (an empty name clears it), edge channels only
// with a name.
std::string MemoryNameCommand(const RadioImage& image, int index);

// "CW f0,0,f1,...,f11,f13" when field 1 is set.
std::string CallWriteCommand(const RadioImage& image, int channel);
// "CW f0,1,f14,f15" when field 14 is set.
std::string CallTransmitCommand(const RadioImage& image, int channel);

// "VW f0,f1,...,f11,f13" when field 1 is set.
std::string VfoWriteCommand(const RadioImage& image, int band);
// "PC 0,f16" for band index 1, "PC 1,f16" for band index 6, else "".
std::string PowerWriteCommand(const RadioImage& image, int band);

// "PV f0,f1,f2" from the programmable VFO record when field 1 is set.
std::string ProgrammableVfoWriteCommand(const RadioImage& image, int band);
// "PV <band number>,f0,f1" from the band limit record when field 0 is set.
std::string BandLimitWriteCommand(const RadioImage& image, int band);
// "NAR 0,<flag>" or "NAR 1,<flag>" by the band's side; always sent.
std::string NarrowWriteCommand(const RadioImage& image, int band);

// "DM f0,f1" with "*" and "#" as "E" and "F", or "DM <dd>," without a code.
std::string DtmfWriteCommand(const RadioImage& image, int memory);
// "DMN f0,f2", or "DMN <dd>," without a name.
std::string DtmfNameWriteCommand(const RadioImage& image, int memory);

// The write prefix followed by the item's text.
std::string MenuWriteCommand(const RadioImage& image, const MenuCommand& command);
// "BC <item 2>,<item 1>" and "DL <item 0>".
std::string BandSelectWriteCommand(const RadioImage& image);
std::string DualBandWriteCommand(const RadioImage& image);

}  // namespace orb
