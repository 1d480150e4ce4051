#pragma once
// Call signs and digipeater paths as the packet controller takes them: a call of up to 6
// letters and digits, optionally "-" and an SSID of 1 to 15 (0 to 15 for the Aerolink calls),
// and paths of up to 8 such calls separated by commas.

#include <string_view>

#include "menus/TextRules.h"

namespace orb {

enum class CallSignUse {
  MyCall,      // "My callsign": empty stores "NOCALL"
  Alias,       // "My Alias": empty stores nothing
  Unprotocol,  // "Unprotocol": empty stores "APZ101"
  Aerolink,    // commander and transporter calls: SSID may start with "0", empty stores "NOCALL"
};

// Checks a call-sign edit after a change. A leading "-" is removed and reported; a trailing "-"
// stays in the edit while the user types the SSID but is not stored.
CheckedText CheckCallSign(std::string_view text, std::string_view lastValid, CallSignUse use);

// Checks a path edit (UIDIGI, packet path) after a change. A leading "," and a "-" opening a call
// are removed and reported; a "-" right before a "," is dropped silently; a trailing "," and "-"
// are not stored.
CheckedText CheckPath(std::string_view text, std::string_view lastValid);

}  // namespace orb
