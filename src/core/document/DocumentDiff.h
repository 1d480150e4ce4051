#pragma once
// The entries in which two documents differ: memory and call channels, VFOs, programmable VFOs,
// narrow flags, DTMF memories, the menu items and the comment, each under a name a user knows
// ("Memory 005", "VFO 144MHz", "Radio menu 12"). Used by `orb-q480-cli diff` and by the check of
// the radio against the document after a write.

#include <string>
#include <vector>

#include "image/RadioImage.h"

namespace orb {

class Document;

struct DiffEntry {
  std::string slot;    // "Memory 005", "Call 144MHz", "DTMF 3", "SSTV menu 2", "Comment"
  std::string before;  // record bytes of the first document
  std::string after;   // record bytes of the second document
  // For a menu item: its table and number (so a window can name it by its caption).
  MenuTable menuTable = MenuTable::Radio;
  int menuItem = -1;
  // For a channel or DTMF record: its kind, so its fields can be told apart.
  bool record = false;
  RecordKind kind = RecordKind::Memory;

  friend bool operator==(const DiffEntry&, const DiffEntry&) = default;
};

// What a comparison covers: the radio holds no comment, and a memory-only or menu-only
// transfer covers only its part.
struct DiffScope {
  bool channels = true;  // memory, call, VFO, programmable VFO, narrow flags, DTMF
  bool menus = true;     // radio, packet, SSTV and Aerolink menu items
};

// The name of an entry in a diff: "Memory 005", "Call 144MHz", "VFO 440MHz", "DTMF 3",
// "Program VFO 144MHz", "Narrow 144MHz"; menu items "Radio menu 12", "APRS menu 3" ("POSIRAY
// menu" for Japan), "SSTV menu 2", "Aerolink menu 0".
std::string DiffSlotName(RecordKind kind, int index, char marketCode);
std::string DiffMenuName(MenuTable table, int item, char marketCode);

// Entries of `a` and `b` that differ, in file order. Slot names use the band captions of the
// market of `a`.
std::vector<DiffEntry> DiffImages(const RadioImage& a, const RadioImage& b, DiffScope scope = {});
// As DiffImages, with the comment last.
std::vector<DiffEntry> DiffDocuments(const Document& a, const Document& b);

// A field that differs between the two sides of an entry, by the name a user knows it by
// ("Frequency", "Name"), frequencies and offsets in MHz. A channel or DTMF record gives one per
// differing field; any other entry gives one, without a name, holding the whole value.
struct FieldChange {
  std::string name;
  std::string before;
  std::string after;
};
std::vector<FieldChange> ChangedFields(const DiffEntry& entry);

// One line of a diff for a terminal: "<slot>\t<before>\t<after>", record bytes shown in the
// market's character set (UTF-8).
std::string DiffLine(const DiffEntry& entry, char marketCode);

}  // namespace orb
