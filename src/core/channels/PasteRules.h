#pragma once
// Paste: whether the staged clipboard record fits the current row of a grid, and the record it
// becomes there. The target keeps its identity (channel, band or DTMF number); a record from the
// companion product gets the fields it lacks from defaults; offsets follow the market.

#include <string>

#include "channels/ClipboardStaging.h"
#include "channels/GridTexts.h"
#include "image/RadioImage.h"

namespace orb {

// Staged records longer than this are channel records, shorter ones DTMF records.
inline constexpr std::size_t kLongestStagedDtmfRecord = 29;
// Names of memory channels and DTMF memories hold at most this many characters.
inline constexpr std::size_t kPastedNameLength = 8;

// Whether Paste is enabled for the record slot `slot` of `grid` (the slot the current row stands
// for, RecordSlotOfRow) with the record now staged.
bool PasteFits(const RadioImage& image, GridKind grid, int slot);

// The record the staged record becomes in slot `slot` of `grid`; "" when it does not fit there.
// Each staged field is taken only when it fits its field's width, so the result always fits its
// slot; a name that is not all display characters is left out.
std::string PastedRecord(const RadioImage& image, ClipboardSource source, GridKind grid, int slot);

// Stores PastedRecord in its slot. False, and nothing changes, when the record does not fit.
bool PasteRecord(RadioImage& image, ClipboardSource source, GridKind grid, int slot);

}  // namespace orb
