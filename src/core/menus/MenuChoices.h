#pragma once
// Choice captions of the settings pages, in the order the radio numbers them. The pages fill
// their lists from here and the printed listing names the same values, so a caption is written
// once. Every lookup returns the empty text for a number outside its list.

#include <span>
#include <string>

namespace orb {

// Time zone, radio menu item 26: entry 0 "UTC -12:00" .. entry 24 "UTC" .. entry 48 "UTC +12:00"
// in half-hour steps (the radio's own list writes +6:00 without its sign).
inline constexpr int kTimeZoneCount = 49;
std::string TimeZoneCaption(int entry);

// Functions of the microphone's PF keys, radio menu items 33..36, by code 0 "POWER SWITCH" ..
// 35 "POS". PF1 offers every code; PF2..PF4 offer codes 1..35.
inline constexpr int kKeyFunctionCount = 36;
std::string KeyFunctionCaption(int code);

// Plain caption lists, index = stored number.
std::span<const char* const> TimeZoneCaptions();
std::span<const char* const> KeyFunctionCaptions();
// APRS position comment, packet item 28 ("Off Duty" .. "EMERGENCY!", codes 00..14).
std::span<const char* const> PositionCommentCaptions();
// SSTV texts' colours, SSTV items 1, 3, 5.
std::span<const char* const> SstvColourCaptions();
// Names of the built-in station icons by position 0..14: APRS, and the POSIRAY pictures.
std::span<const char* const> AprsIconNames();
std::span<const char* const> PosirayIconNames();

// Lookup in any of the lists above; "" outside it.
std::string CaptionAt(std::span<const char* const> list, int index);

}  // namespace orb
