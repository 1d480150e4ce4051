#pragma once
// The memory channel editor's rules: loading a memory record into the controls, normalising
// the frequencies on Enter and building the record a save stores. Positions 1..220 are the
// memory slots; 201..220 are the program-scan edges "L0".."U9", which have no lock-out.

#include <string>

#include "editing/ChannelEntry.h"
#include "image/RadioImage.h"

namespace orb {

struct MemoryEntry : ChannelEntry {
  std::string name;  // "Memory Name", record bytes
  bool lockout = false;
  bool lockoutEnabled = true;

  friend bool operator==(const MemoryEntry&, const MemoryEntry&) = default;
};

MemoryEntry LoadMemoryEntry(const RadioImage& image, int position);
// Enter in a frequency or offset box.
Normalised<MemoryEntry> MemoryEnter(const RadioImage& image, const MemoryEntry& entry);
// The record a save of `position` stores, or the message that rejects the entry.
BuiltRecord BuildMemoryRecord(const RadioImage& image, int position, const MemoryEntry& entry);

}  // namespace orb
