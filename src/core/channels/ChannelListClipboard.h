#pragma once
// Many memory channels through the clipboard. Copy of a selection puts every selected record on
// the clipboard in the program's own list format, and the used channels as rows of the generic
// channel CSV layout in plain text, so a spreadsheet takes them and a spreadsheet's rows come back
// in. Paste fills consecutive channels from the current row, each record through the paste rules
// of its target row; a block never runs from channel 200 into the program-scan edges.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "channels/ChannelBlocks.h"
#include "channels/ClipboardStaging.h"
#include "image/RadioImage.h"

namespace orb {

// The program's format for many records: each record in its tab form (an empty row as an empty
// line), CR LF after each, and a NUL at the end.
inline constexpr const char* kChannelListClipboardFormat = "CF_ORB2_LIST";
// No list holds more records than there are memory slots.
inline constexpr std::size_t kLongestChannelList = kLastMemoryIndex;
// Clipboard text longer than this is no channel list of this radio and is not read as one.
inline constexpr std::size_t kLongestChannelText = 256 * 1024;

std::string ChannelListPayload(const RadioImage& image, const std::vector<int>& chosen);
// The used channels among `chosen` as CSV text (UTF-8, header row first); "" when none is used.
std::string ChannelListCsvText(const RadioImage& image, const std::vector<int>& chosen);

// One record offered to Paste: a memory record in comma form ("" for an empty row), or the reason
// a row of text cannot become one.
struct PasteItem {
  std::string record;
  std::string refusal;
};

// The records of a list payload; nullopt when it holds more records than the memory has.
std::optional<std::vector<PasteItem>> ChannelListFromPayload(std::string_view payload);

// The rows of CSV text, comma- or tab-separated as spreadsheets copy them, with or without the
// header row (without it, the columns stand in the generic layout's order). Each row becomes a
// memory record by the rules the memory editor follows, or its refusal. nullopt when the text
// is not channel rows at all (no Frequency column).
std::optional<std::vector<PasteItem>> ChannelListFromCsvText(std::string_view text,
                                                             const RadioImage& image);

// Pastes `items` into consecutive memory slots from `start` on. A block that would run past the
// end of its range is refused whole. A record that its target row cannot take is skipped and
// named in the message; when none can be taken nothing changes. The selection is the rows
// written.
BlockResult PasteChannelList(RadioImage& image, ClipboardSource source,
                             const std::vector<PasteItem>& items, int start);

}  // namespace orb
