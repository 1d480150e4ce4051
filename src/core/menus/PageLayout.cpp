/*
 * Fixed layout of each settings page's frames. PageColumns gives, for each page, its columns with
 * a width share and their frame captions from top to bottom. OuterFrame and CaptionShowsFocus each
 * answer one question about a single frame by comparing caption text with strcmp, so a caller may
 * pass any pointer whose text matches.
 */
#include "menus/PageLayout.h"

#include <array>
#include <cstring>

namespace orb {

const std::vector<FrameColumn>& PageColumns(PageId page) {
  // The entries follow the order of PageId, because the lookup indexes by the enumerator's value.
  // In APRS menu 1 the stretches 2, 2 and 3 give the columns 2/7, 2/7 and 3/7 of the page's width.
  static const std::array<std::vector<FrameColumn>, kPageCount> columns = {{
      // Radio menu 1
      {{1, {"Band Select", "Function"}}, {1, {"Audio", "DTMF"}}, {1, {"Display", "TX/RX"}}},
      // Radio menu 2
      {{1, {"TNC"}}, {1, {"MIC", "Remote control"}}, {1, {"AUX", "Repeater"}}},
      // APRS menu 1
      {{2,
        {"APRS|Digipeater", "My callsign", "Unprotocol", "Position comment", "Waypoint",
         "Tx interval", "Status Tx rate"}},
       {2, {"Station icon", "Packet Tx", "Packet speed", "UIDIGI", "Packet path"}},
       {3,
        {"Data band", "Beep", "GPS unit", "mile/kilometer|Temperature", "POS ambiguity",
         "Position limit"}}},
      // APRS menu 2
      {{1, {"Status text", "My Position"}}, {1, {"Reply Message", "BLN group", "MSG group"}}},
      // POSIRAY menu
      {{3,
        {"POSIRAY|Digipeater", "My callsign", "My Alias", "Tx interval", "Waypoint",
         "Packet path"}},
       {3, {"GPS unit", "Data band", "Beep", "Speed", "Position format"}},
       {5, {"Station icon|Group", "Message", "My Position"}}},
      // SSTV/Aerolink menu
      {{1, {"SSTV"}}, {1, {"Aerolink"}}},
  }};
  // The page must be one of the six enumerators, since no bounds check is made before indexing.
  return columns[static_cast<std::size_t>(page)];
}

const char* OuterFrame(const char* frame) {
  return std::strcmp(frame, "Lock") == 0 ? "Function" : nullptr;
}

bool CaptionShowsFocus(const char* frame) {
  for (const char* f :
       {"Message", "My Position", "Status text", "Reply Message", "BLN group", "MSG group"})
    if (std::strcmp(frame, f) == 0) return true;
  return false;
}

}  // namespace orb
