/*
 * Builds the bytes Copy and Cut put on the clipboard, stages clipboard data into the image's
 * clipboard slot, and empties records for Cut and Delete. A record's slot comes from
 * RecordSlotOfRow, and its record kind from RecordKindOfGrid.
 */
#include "channels/ClipboardStaging.h"

#include "image/RecordFormats.h"

namespace orb {

std::string ClipboardPayloadOf(const RadioImage& image, GridKind grid, int slot) {
  const RecordKind kind = RecordKindOfGrid(grid);
  std::string payload = ToTabForm(kind, image.GetRecord(kind, slot));
  // The NUL goes after the tab form, so an empty slot yields a one-byte payload.
  payload.push_back('\0');
  return payload;
}

bool StageClipboard(RadioImage& image, ClipboardSource& source, const ClipboardPayloads& payloads) {
  const std::string* data = nullptr;
  if (payloads.own) {
    data = &*payloads.own;
    source = ClipboardSource::Own;
  } else if (payloads.companion) {
    data = &*payloads.companion;
    source = ClipboardSource::Companion;
  } else {
    return false;
  }
  std::string_view text(*data);
  // With no NUL, find gives npos and substr keeps the whole text.
  text = text.substr(0, text.find('\0'));
  // A text exactly the slot width is dropped too.
  if (text.size() >= RadioImage::SlotWidth(RecordKind::Clipboard)) text = {};
  image.SetClipboardRecord(FromTabForm(text));
  return true;
}

bool CutAndDeleteAllowed(GridKind grid) {
  return grid == GridKind::Memory || grid == GridKind::Dtmf;
}

bool EmptyRecord(RadioImage& image, GridKind grid, int slot) {
  if (!CutAndDeleteAllowed(grid)) return false;
  const RecordKind kind = RecordKindOfGrid(grid);
  if (slot < 0 || slot >= RadioImage::SlotCount(kind)) return false;
  // Memory slot 0 is refused even though it lies within SlotCount.
  if (grid == GridKind::Memory && slot < 1) return false;
  image.SetRecord(kind, slot, "");
  return true;
}

}  // namespace orb
