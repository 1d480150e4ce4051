#pragma once
// What travels through the system clipboard: one record in its tab form, as 8-bit text ended by a
// NUL, under the program's own format or the companion product's. Reading the clipboard copies
// the record into the image's staging slot, from which Paste builds the target's record; the
// clipboard is outside input, so nothing read from it can overflow the slot.

#include <optional>
#include <string>
#include <string_view>

#include "channels/GridTexts.h"
#include "image/RadioImage.h"

namespace orb {

// The clipboard formats: the program writes and reads its own, and also reads the companion's.
inline constexpr const char* kOwnClipboardFormat = "CF_ORB2";
inline constexpr const char* kCompanionClipboardFormat = "CF_ORB";

// Where the staged record came from. A companion record carries no usable DCS fields.
enum class ClipboardSource { Own, Companion };

// The clipboard data of each format, when the clipboard holds that format.
struct ClipboardPayloads {
  std::optional<std::string> own;
  std::optional<std::string> companion;
};

// The bytes Copy and Cut put on the clipboard for the record of `slot` of `grid`: its tab form
// and a terminating NUL. An empty slot gives the NUL alone.
std::string ClipboardPayloadOf(const RadioImage& image, GridKind grid, int slot);

// Stages the clipboard: the own format wins over the companion's; with neither, the staging slot
// and `source` keep what they held and false is returned. The record ends at the payload's first
// NUL and its tabs become commas. A record too long for the staging slot stages the empty
// record, so Paste is disabled rather than pasting a cut record.
bool StageClipboard(RadioImage& image, ClipboardSource& source, const ClipboardPayloads& payloads);

// Cut and Delete work on the memory and DTMF grids only.
bool CutAndDeleteAllowed(GridKind grid);
// Empties the record of `slot` of `grid` (Cut, Delete). False, and nothing changes, for a grid
// or slot where that is not allowed.
bool EmptyRecord(RadioImage& image, GridKind grid, int slot);

}  // namespace orb
