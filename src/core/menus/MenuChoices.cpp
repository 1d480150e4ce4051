/*
 * Holds each choice list as a constexpr array of string literals indexed by the number the radio
 * stores. These arrays are exposed as spans that both the settings pages and the listing read.
 * TimeZoneCaption and KeyFunctionCaption are CaptionAt over fixed lists, so every lookup shares
 * one bounds check. The sizes of the time-zone and key-function arrays come from header constants,
 * so a list longer than its count does not compile.
 */
#include "menus/MenuChoices.h"

#include <array>

namespace orb {
namespace {

// There are 49 entries in half-hour steps, and index 24 is "UTC"; for example 25 gives "UTC
// +0:30".
constexpr std::array<const char*, kTimeZoneCount> kTimeZones = {
    "UTC -12:00", "UTC -11:30", "UTC -11:00", "UTC -10:30", "UTC -10:00", "UTC -9:30",
    "UTC -9:00",  "UTC -8:30",  "UTC -8:00",  "UTC -7:30",  "UTC -7:00",  "UTC -6:30",
    "UTC -6:00",  "UTC -5:30",  "UTC -5:00",  "UTC -4:30",  "UTC -4:00",  "UTC -3:30",
    "UTC -3:00",  "UTC -2:30",  "UTC -2:00",  "UTC -1:30",  "UTC -1:00",  "UTC -0:30",
    "UTC",        "UTC +0:30",  "UTC +1:00",  "UTC +1:30",  "UTC +2:00",  "UTC +2:30",
    "UTC +3:00",  "UTC +3:30",  "UTC +4:00",  "UTC +4:30",  "UTC +5:00",  "UTC +5:30",
    "UTC 6:00",   "UTC +6:30",  "UTC +7:00",  "UTC +7:30",  "UTC +8:00",  "UTC +8:30",
    "UTC +9:00",  "UTC +9:30",  "UTC +10:00", "UTC +10:30", "UTC +11:00", "UTC +11:30",
    "UTC +12:00",
};

// The index is the key-function code; for example code 1 is "A/B" and code 35 is "POS".
constexpr std::array<const char*, kKeyFunctionCount> kKeyFunctions = {
    "POWER SWITCH", "A/B",          "MONITOR", "ENTER", "VOICE", "1750",  "PM",    "MENU", "VFO",
    "MR",           "CALL",         "MHz",     "TONE",  "REV",   "LOW",   "MUTE",  "CTRL", "PM IN",
    "A.B.C.",       "M>V",          "M.IN",    "C.IN",  "LOCK",  "T.SEL", "SHIFT", "STEP", "VISUAL",
    "DIM",          "SUB-BAND SEL", "DX",      "TNC",   "LIST",  "P.MON", "BCON",  "MSG",  "POS",
};

// These are 15 captions for stored codes 0..14.
constexpr std::array<const char*, 15> kPositionComments = {
    "Off Duty", "Enroute",  "In Service", "Returning", "Committed",
    "Special",  "PRIORITY", "CUSTOM 0",   "CUSTOM 1",  "CUSTOM 2",
    "CUSTOM 3", "CUSTOM 4", "CUSTOM 5",   "CUSTOM 6",  "EMERGENCY!",
};

// These are eight colours for stored values 0..7.
constexpr std::array<const char*, 8> kSstvColours = {
    "Black", "Blue", "Red", "Magenta", "Green", "Cyan", "Yellow", "White",
};

// Position p matches the icon code character: '0'..'9' for 0..9 and 'A'..'E' for 10..14.
constexpr std::array<const char*, 15> kAprsIcons = {
    "TALVERN",
    "Home",
    "Portable (Tent)",
    "Yacht",
    "SSTV",
    "Aircraft",
    "Boat",
    "Car",
    "Motorcycle",
    "Jeep",
    "RV",
    "Truck",
    "Van",
    "Truck (18wheel)",
    "Digipeater",
};

constexpr std::array<const char*, 15> kPosirayIcons = {
    "Mobile station A",
    "Mobile station yellow",
    "Mobile station blue",
    "Mobile station green",
    "Mobile station red",
    "Repeater",
    "Home",
    "Building",
    "Bell",
    "Drink",
    "Golf course",
    "Seagull",
    "Fish",
    "Parking",
    "Restrant",
};

}  // namespace

// A negative or too-large index returns the empty text instead of reading past the array. The
// literal is copied into a new string.
std::string CaptionAt(std::span<const char* const> list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
  return list[static_cast<std::size_t>(index)];
}

std::string TimeZoneCaption(int entry) {
  return CaptionAt(kTimeZones, entry);
}
std::string KeyFunctionCaption(int code) {
  return CaptionAt(kKeyFunctions, code);
}

// Each span refers to a namespace-scope constexpr array, so it stays valid for the whole run.
std::span<const char* const> TimeZoneCaptions() {
  return kTimeZones;
}
std::span<const char* const> KeyFunctionCaptions() {
  return kKeyFunctions;
}
std::span<const char* const> PositionCommentCaptions() {
  return kPositionComments;
}
std::span<const char* const> SstvColourCaptions() {
  return kSstvColours;
}
std::span<const char* const> AprsIconNames() {
  return kAprsIcons;
}
std::span<const char* const> PosirayIconNames() {
  return kPosirayIcons;
}

}  // namespace orb
