/*
 * Stores the whole configuration in fixed arrays of text slots and four packed menu blocks, and
 * converts between them and std::string. Every record access goes through SlotPointer, which maps
 * a kind and index to the slot's bytes or null, then through StoreText or LoadText with the width
 * from SlotWidth. Menu items work the same way through MenuPointer, whose offset is the sum of the
 * widths of the items before it. The free helpers split comma-separated records and translate
 * memory and DTMF slot names.
 */
#include "image/RadioImage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace orb {
namespace {

// A clear empties the VFOs of band indexes 0..5; the factory defaults that always follow
// rewrite the others.
constexpr int kClearedVfoCount = 6;

// Each width counts the terminating NUL, so a default item of width 2 holds one character; the
// items lie back to back in radioMenu_ in this order.
constexpr std::array<std::size_t, kRadioMenuItemCount> kRadioMenuWidths = [] {
  std::array<std::size_t, kRadioMenuItemCount> w{};
  w.fill(2);
  w[10] = 9;
  w[13] = 3;
  w[26] = 3;
  w[31] = 4;
  w[33] = w[34] = w[35] = w[36] = 3;
  return w;
}();

// Items 10..14, 15..19 and 20..24 are runs of equal width; together all widths must fit the 768
// bytes of packetMenu_, which the constructor checks.
constexpr std::array<std::size_t, kPacketMenuItemCount> kPacketMenuWidths = [] {
  std::array<std::size_t, kPacketMenuItemCount> w{};
  w.fill(2);
  w[0] = w[1] = 10;
  w[7] = 5;
  w[9] = 4;
  for (int i = 10; i <= 14; ++i) w[i] = 29;
  for (int i = 15; i <= 19; ++i) w[i] = 18;
  for (int i = 20; i <= 24; ++i) w[i] = 9;
  w[28] = 3;
  w[30] = 10;
  w[32] = 5;
  w[36] = 40;
  w[38] = 65;
  w[39] = 30;
  w[40] = 60;
  w[42] = 80;
  return w;
}();

// These sum to 37 of the 48 SSTV bytes; the Aerolink widths sum to 23 of 24.
constexpr std::array<std::size_t, kSstvMenuItemCount> kSstvMenuWidths = {10, 2, 10, 2, 11, 2};
constexpr std::array<std::size_t, kAerolinkMenuItemCount> kAerolinkMenuWidths = {10, 10, 3};

template <std::size_t N>
constexpr std::size_t Total(const std::array<std::size_t, N>& w) {
  std::size_t sum = 0;
  for (auto x : w) sum += x;
  return sum;
}

// Byte offset of item n as the sum of the widths before it; in the SSTV table item 2 starts at 10
// + 2 = 12.
template <std::size_t N>
constexpr std::size_t Offset(const std::array<std::size_t, N>& w, int n) {
  std::size_t sum = 0;
  for (int i = 0; i < n; ++i) sum += w[static_cast<std::size_t>(i)];
  return sum;
}

// Copies text into a slot of `width` bytes, cut to width - 1 and NUL-filled behind it.
void StoreText(char* slot, std::size_t width, std::string_view text) {
  // Example: width 2 and text "AB" store 'A' then a NUL, so the last byte of a slot is always NUL.
  const std::size_t n = std::min(text.size(), width - 1);
  // An empty view may have no data pointer at all, which memcpy must never be given.
  if (n > 0) std::memcpy(slot, text.data(), n);
  std::memset(slot + n, 0, width - n);
}

std::string LoadText(const char* slot, std::size_t width) {
  // strnlen stops at the width, so a read never runs past the slot even when it holds no NUL.
  return std::string(slot, strnlen(slot, width));
}

}  // namespace

std::string FieldOf(std::string_view record, int field, int tailField) {
  if (field < 0) return {};
  std::size_t start = 0;
  // Skips `field` commas; a record with fewer has no such field and it reads as "", e.g. field 3
  // of "a,b".
  for (int i = 0; i < field; ++i) {
    const std::size_t comma = record.find(',', start);
    if (comma == std::string_view::npos) return {};
    start = comma + 1;
  }
  if (field == tailField) return std::string(record.substr(start));
  const std::size_t end = record.find(',', start);
  // With no comma after the start, a length of npos takes the rest of the record: field 1 of "a,b"
  // is "b".
  return std::string(record.substr(start, end == std::string_view::npos ? end : end - start));
}

std::vector<std::string> SplitFields(std::string_view text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    // A trailing comma yields a final empty field: "a," gives {"a", ""}.
    const std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) {
      fields.emplace_back(text.substr(start));
      return fields;
    }
    fields.emplace_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

std::string MemoryChannelName(int index) {
  if (index >= 1 && index <= kMemoryChannelCount) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%03d", index);
    return buf;
  }
  if (index > kMemoryChannelCount && index <= kLastMemoryIndex) {
    // Edge slots alternate L and U: 201 gives "L0", 202 "U0", and 220 gives k = 19 and "U9"; index
    // 0 and anything past 220 give "".
    const int k = index - kMemoryChannelCount - 1;  // 0..19
    return std::string(1, k % 2 == 0 ? 'L' : 'U') + static_cast<char>('0' + k / 2);
  }
  return {};
}

int MemoryIndexFromName(std::string_view name) {
  if (name.size() == 2 && (name[0] == 'L' || name[0] == 'U') && name[1] >= '0' && name[1] <= '9') {
    // Inverse of MemoryChannelName: "U3" gives 200 + 1 + 6 + 1 = 208.
    return kMemoryChannelCount + 1 + (name[1] - '0') * 2 + (name[0] == 'U' ? 1 : 0);
  }
  // Six digits at most keeps the running value far below int overflow; "0" and "000000" still give
  // 0.
  if (name.empty() || name.size() > 6) return 0;
  int value = 0;
  for (char c : name) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= kMemoryChannelCount ? value : 0;
}

int DtmfIndexFromNumber(std::string_view number) {
  // Four digits at most, so "0009" gives 9, while "10" is past the ten slots and gives -1.
  if (number.empty() || number.size() > 4) return -1;
  int value = 0;
  for (char c : number) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value < kDtmfSlotCount ? value : -1;
}

// Only checks at compile time that each menu width table fits its block; every slot and block
// starts zeroed by its member initializer.
RadioImage::RadioImage() {
  static_assert(Total(kRadioMenuWidths) <= sizeof(radioMenu_));
  static_assert(Total(kPacketMenuWidths) <= sizeof(packetMenu_));
  static_assert(Total(kSstvMenuWidths) <= sizeof(sstvMenu_));
  static_assert(Total(kAerolinkMenuWidths) <= sizeof(aerolinkMenu_));
}

int RadioImage::SlotCount(RecordKind kind) {
  switch (kind) {
    case RecordKind::Memory:
      return kMemorySlotCount;
    case RecordKind::Call:
      return kCallSlotCount;
    case RecordKind::Vfo:
    case RecordKind::ProgrammableVfo:
    case RecordKind::NarrowFlag:
    case RecordKind::BandLimit:
      return kBandCount;
    case RecordKind::Dtmf:
      return kDtmfSlotCount;
    case RecordKind::MarketType:
    case RecordKind::Voice:
    case RecordKind::Clipboard:
    case RecordKind::ClipboardAsDtmf:
      return 1;
  }
  // Reached only for a value outside the enumeration; a count of 0 makes SlotPointer return null
  // for it.
  return 0;
}

std::size_t RadioImage::SlotWidth(RecordKind kind) {
  switch (kind) {
    case RecordKind::Memory:
    case RecordKind::Call:
    case RecordKind::Vfo:
    case RecordKind::Clipboard:
    case RecordKind::ClipboardAsDtmf:
      return kRecordWidth;
    case RecordKind::ProgrammableVfo:
      return kProgrammableVfoWidth;
    case RecordKind::NarrowFlag:
      return kNarrowFlagWidth;
    case RecordKind::Dtmf:
      return kDtmfWidth;
    case RecordKind::BandLimit:
      return kBandLimitWidth;
    case RecordKind::MarketType:
      return kMarketTypeWidth;
    case RecordKind::Voice:
      return kVoiceWidth;
  }
  return 0;
}

const char* RadioImage::SlotPointer(RecordKind kind, int index) const {
  // The single-slot kinds ignore the index.
  if (SlotCount(kind) == 1) index = 0;
  if (index < 0 || index >= SlotCount(kind)) return nullptr;
  const auto i = static_cast<std::size_t>(index);
  switch (kind) {
    case RecordKind::Memory:
      return memory_[i].data();
    case RecordKind::Call:
      return call_[i].data();
    case RecordKind::Vfo:
      return vfo_[i].data();
    case RecordKind::ProgrammableVfo:
      return programmableVfo_[i].data();
    case RecordKind::NarrowFlag:
      return narrow_[i].data();
    case RecordKind::Dtmf:
      return dtmf_[i].data();
    case RecordKind::BandLimit:
      return bandLimit_[i].data();
    case RecordKind::MarketType:
      return marketType_.data();
    case RecordKind::Voice:
      return voice_.data();
    // Both clipboard kinds resolve to clipboard_, so writing through one changes what the other
    // reads.
    case RecordKind::Clipboard:
    case RecordKind::ClipboardAsDtmf:
      return clipboard_.data();
  }
  return nullptr;
}

char* RadioImage::SlotPointer(RecordKind kind, int index) {
  // Reuses the const lookup and casts constness away, which is sound because *this is non-const
  // here.
  return const_cast<char*>(std::as_const(*this).SlotPointer(kind, index));
}

std::string RadioImage::GetRecord(RecordKind kind, int index) const {
  const char* slot = SlotPointer(kind, index);
  return slot ? LoadText(slot, SlotWidth(kind)) : std::string();
}

void RadioImage::SetRecord(RecordKind kind, int index, std::string_view text) {
  if (char* slot = SlotPointer(kind, index)) StoreText(slot, SlotWidth(kind), text);
}

std::string RadioImage::GetRecordField(RecordKind kind, int index, int field) const {
  // Fields past kMaxFieldNumber read as "" even when the record holds more commas.
  if (field < 0 || field > kMaxFieldNumber) return {};
  int tail = -1;
  // Every other kind has no tail field, so a comma always ends its field.
  if (kind == RecordKind::Memory || kind == RecordKind::Clipboard) tail = ChannelField::Name;
  if (kind == RecordKind::Dtmf || kind == RecordKind::ClipboardAsDtmf) tail = DtmfField::Name;
  return FieldOf(GetRecord(kind, index), field, tail);
}

int RadioImage::MenuItemCount(MenuTable table) {
  switch (table) {
    case MenuTable::Radio:
      return static_cast<int>(kRadioMenuWidths.size());
    case MenuTable::Packet:
      return static_cast<int>(kPacketMenuWidths.size());
    case MenuTable::Sstv:
      return static_cast<int>(kSstvMenuWidths.size());
    case MenuTable::Aerolink:
      return static_cast<int>(kAerolinkMenuWidths.size());
  }
  return 0;
}

std::size_t RadioImage::MenuItemWidth(MenuTable table, int n) {
  if (n < 0 || n >= MenuItemCount(table)) return 0;
  const auto i = static_cast<std::size_t>(n);
  switch (table) {
    case MenuTable::Radio:
      return kRadioMenuWidths[i];
    case MenuTable::Packet:
      return kPacketMenuWidths[i];
    case MenuTable::Sstv:
      return kSstvMenuWidths[i];
    case MenuTable::Aerolink:
      return kAerolinkMenuWidths[i];
  }
  return 0;
}

const char* RadioImage::MenuPointer(MenuTable table, int n) const {
  if (n < 0 || n >= MenuItemCount(table)) return nullptr;
  switch (table) {
    case MenuTable::Radio:
      return radioMenu_.data() + Offset(kRadioMenuWidths, n);
    case MenuTable::Packet:
      return packetMenu_.data() + Offset(kPacketMenuWidths, n);
    case MenuTable::Sstv:
      return sstvMenu_.data() + Offset(kSstvMenuWidths, n);
    case MenuTable::Aerolink:
      return aerolinkMenu_.data() + Offset(kAerolinkMenuWidths, n);
  }
  return nullptr;
}

char* RadioImage::MenuPointer(MenuTable table, int n) {
  return const_cast<char*>(std::as_const(*this).MenuPointer(table, n));
}

std::string RadioImage::GetMenuItem(MenuTable table, int n) const {
  const char* item = MenuPointer(table, n);
  return item ? LoadText(item, MenuItemWidth(table, n)) : std::string();
}

void RadioImage::SetMenuItem(MenuTable table, int n, std::string_view text) {
  if (char* item = MenuPointer(table, n)) StoreText(item, MenuItemWidth(table, n), text);
}

void RadioImage::ClearImage() {
  // Starts at 1 because slot 0 is never used; the modified flag, menus, band limits, market type
  // and clipboard are left unchanged.
  for (int i = 1; i <= kLastMemoryIndex; ++i) memory_[static_cast<std::size_t>(i)].fill(0);
  for (auto& slot : call_) slot.fill(0);
  for (int i = 0; i < kClearedVfoCount; ++i) vfo_[static_cast<std::size_t>(i)].fill(0);
  for (auto& slot : dtmf_) slot.fill(0);
}

}  // namespace orb
