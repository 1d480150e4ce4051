#pragma once
// The call channel editor's rules. Channel 0 is the VHF call channel ("144MHz"), channel 1 the
// UHF one ("430MHz", "440MHz" for market code "2").

#include <string>
#include <vector>

#include "editing/ChannelEntry.h"
#include "image/RadioImage.h"

namespace orb {

// The "Band" list of the call editor; item position = channel.
std::vector<std::string> CallBandItems(char marketCode);

// The band whose limits a call channel's frequency is fitted to, from the band class of the
// typed frequency. Enter and save differ for the UHF channel of a wide-band radio: on Enter a
// frequency below 300 MHz goes into the 300 MHz band, on save into the 430 MHz band.
enum class CallFitting { Enter, Save };
int CallEffectiveBand(int channel, int bandClass, bool wideBand, CallFitting when);

ChannelEntry LoadCallEntry(const RadioImage& image, int channel);
Normalised<ChannelEntry> CallEnter(const RadioImage& image, int channel, const ChannelEntry& entry);
BuiltRecord BuildCallRecord(const RadioImage& image, int channel, const ChannelEntry& entry);

}  // namespace orb
