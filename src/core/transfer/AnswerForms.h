#pragma once
// The form of each answer payload the read stores, built from the record forms: a payload that
// does not have its form was damaged on the line and is never stored.
//
//   MR 0,0,005 -> 005,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,1
//                 the channel asked for, receive fields 1..11 (the offset may be empty), the AM
//                 mode, then the lockout (empty on an edge channel)
//   MR 0,1,005 -> 00145600000,3           transmit frequency and step
//   CR 0,0     -> 00145000000,...,0       receive fields 1..11 and the AM mode
//   VR 2       -> 2,00144000000,...,0     the band asked for, then as CR
//   PV 9       -> 9,00118,00135           the band asked for and two band edges
//   DM 03      -> 03,12E4F                the memory asked for, 1 to 16 of 0-9, A-F
//   TYD        -> 1,2,0F,1,,1             the market type

#include <string_view>

#include "image/RadioImage.h"

namespace orb {

bool MemoryReceiveFits(std::string_view payload, std::string_view channel, bool edge);
bool TransmitPartFits(std::string_view payload);
bool ChannelNameFits(std::string_view payload, char marketCode);
bool CallReceiveFits(std::string_view payload);
bool VfoReceiveFits(std::string_view payload, int band);
bool PowerFits(std::string_view payload);
bool ProgrammableVfoFits(std::string_view payload, int band);
bool NarrowFlagFits(std::string_view payload);
bool DtmfCodeFits(std::string_view payload, int memory);
bool BandSelectFits(std::string_view payload);
bool MarketTypeFits(std::string_view payload);
bool VoiceFlagFits(std::string_view payload);
bool BandLimitsFit(std::string_view payload);
bool DualBandFits(std::string_view payload);
bool MenuValueFits(MenuTable table, int item, std::string_view payload, char marketCode);

}  // namespace orb
