#pragma once
// The document: the radio's whole configuration as fixed-width slots of 8-bit text records and
// four tables of menu items. Every slot holds a NUL-terminated text; a slot of width W holds at
// most W - 1 characters, and setters cut a longer text so nothing is ever written past a slot.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "image/RecordFields.h"

namespace orb {

enum class RecordKind {
  Memory,           // 221 x 100, index 0 never used, 1..200 channels, 201..220 L0,U0 .. L9,U9
  Call,             // 2 x 100
  Vfo,              // 9 x 100, by band index
  ProgrammableVfo,  // 9 x 15
  NarrowFlag,       // 9 x 2
  Dtmf,             // 10 x 30
  BandLimit,        // 9 x 15
  MarketType,       // 1 x 20
  Voice,            // 1 x 2
  Clipboard,        // 1 x 100, read as a memory record (name runs to the end)
  ClipboardAsDtmf,  // the same slot read as a DTMF record
};

enum class MenuTable { Radio, Packet, Sstv, Aerolink };

inline constexpr int kMemoryChannelCount = 200;
inline constexpr int kEdgeChannelCount = 20;
inline constexpr int kMemorySlotCount = kMemoryChannelCount + kEdgeChannelCount + 1;  // 221
inline constexpr int kLastMemoryIndex = kMemoryChannelCount + kEdgeChannelCount;      // 220
inline constexpr int kCallSlotCount = 2;
inline constexpr int kBandCount = 9;
inline constexpr int kDtmfSlotCount = 10;
inline constexpr int kMaxFieldNumber = ChannelField::Count;

// Returns field `field` (0-based) of a comma-separated record. When `field` equals `tailField`
// the text runs on to the end of the record, commas included (names may hold commas).
std::string FieldOf(std::string_view record, int field, int tailField = -1);
// All comma-separated fields of a text ("" gives one empty field).
std::vector<std::string> SplitFields(std::string_view text);

// The name of memory slot 1..220 as shown and sent to the radio: "001".."200", "L0".."U9".
std::string MemoryChannelName(int index);
// The slot of a channel name as in field 0 of a memory record: "1".."200" (any number of leading
// zeros) or "L0".."U9". Returns 0 for anything else.
int MemoryIndexFromName(std::string_view name);
// The slot of a DTMF memory number "0".."9" (leading zeros allowed); -1 for anything else.
int DtmfIndexFromNumber(std::string_view number);

class RadioImage {
 public:
  static constexpr std::size_t kRecordWidth = 100;
  static constexpr std::size_t kProgrammableVfoWidth = 15;
  static constexpr std::size_t kNarrowFlagWidth = 2;
  static constexpr std::size_t kDtmfWidth = 30;
  static constexpr std::size_t kBandLimitWidth = 15;
  static constexpr std::size_t kMarketTypeWidth = 20;
  static constexpr std::size_t kVoiceWidth = 2;

  RadioImage();

  // Slot count and width of a record kind.
  static int SlotCount(RecordKind kind);
  static std::size_t SlotWidth(RecordKind kind);

  // Whole slot text. An index out of range reads as "" and writes nothing.
  std::string GetRecord(RecordKind kind, int index = 0) const;
  void SetRecord(RecordKind kind, int index, std::string_view text);
  // Field `field` of the record in slot `index`, with the tail rule for memory names (field 17),
  // DTMF names (field 2) and the clipboard slot read either way.
  std::string GetRecordField(RecordKind kind, int index, int field) const;

  void SetMemoryRecord(int index, std::string_view t) { SetRecord(RecordKind::Memory, index, t); }
  std::string GetMemoryRecord(int index) const { return GetRecord(RecordKind::Memory, index); }
  void SetCallRecord(int index, std::string_view t) { SetRecord(RecordKind::Call, index, t); }
  std::string GetCallRecord(int index) const { return GetRecord(RecordKind::Call, index); }
  void SetVfoRecord(int index, std::string_view t) { SetRecord(RecordKind::Vfo, index, t); }
  std::string GetVfoRecord(int index) const { return GetRecord(RecordKind::Vfo, index); }
  void SetProgrammableVfoRecord(int index, std::string_view t) {
    SetRecord(RecordKind::ProgrammableVfo, index, t);
  }
  std::string GetProgrammableVfoRecord(int index) const {
    return GetRecord(RecordKind::ProgrammableVfo, index);
  }
  void SetNarrowFlag(int index, std::string_view t) { SetRecord(RecordKind::NarrowFlag, index, t); }
  std::string GetNarrowFlag(int index) const { return GetRecord(RecordKind::NarrowFlag, index); }
  void SetDtmfRecord(int index, std::string_view t) { SetRecord(RecordKind::Dtmf, index, t); }
  std::string GetDtmfRecord(int index) const { return GetRecord(RecordKind::Dtmf, index); }
  void SetBandLimitRecord(int index, std::string_view t) {
    SetRecord(RecordKind::BandLimit, index, t);
  }
  std::string GetBandLimitRecord(int index) const {
    return GetRecord(RecordKind::BandLimit, index);
  }
  void SetMarketTypeRecord(std::string_view t) { SetRecord(RecordKind::MarketType, 0, t); }
  std::string GetMarketTypeRecord() const { return GetRecord(RecordKind::MarketType); }
  void SetVoiceFlag(std::string_view t) { SetRecord(RecordKind::Voice, 0, t); }
  std::string GetVoiceFlag() const { return GetRecord(RecordKind::Voice); }
  void SetClipboardRecord(std::string_view t) { SetRecord(RecordKind::Clipboard, 0, t); }
  std::string GetClipboardRecord() const { return GetRecord(RecordKind::Clipboard); }

  // Menu items. A number outside the table reads as "" and writes nothing.
  static int MenuItemCount(MenuTable table);
  static std::size_t MenuItemWidth(MenuTable table, int n);
  std::string GetMenuItem(MenuTable table, int n) const;
  void SetMenuItem(MenuTable table, int n, std::string_view text);

  std::string GetRadioMenuItem(int n) const { return GetMenuItem(MenuTable::Radio, n); }
  void SetRadioMenuItem(int n, std::string_view t) { SetMenuItem(MenuTable::Radio, n, t); }
  std::string GetPacketMenuItem(int n) const { return GetMenuItem(MenuTable::Packet, n); }
  void SetPacketMenuItem(int n, std::string_view t) { SetMenuItem(MenuTable::Packet, n, t); }
  std::string GetSstvMenuItem(int n) const { return GetMenuItem(MenuTable::Sstv, n); }
  void SetSstvMenuItem(int n, std::string_view t) { SetMenuItem(MenuTable::Sstv, n, t); }
  std::string GetAerolinkMenuItem(int n) const { return GetMenuItem(MenuTable::Aerolink, n); }
  void SetAerolinkMenuItem(int n, std::string_view t) { SetMenuItem(MenuTable::Aerolink, n, t); }

  // Empties memory slots 1..220, both call slots, VFO slots 0..5 and the DTMF slots. Everything
  // else waits for the factory defaults that always follow.
  void ClearImage();

  bool ModifiedFlag() const { return modified_; }
  void SetModifiedFlag(bool on) { modified_ = on; }

  friend bool operator==(const RadioImage&, const RadioImage&) = default;

 private:
  template <std::size_t W>
  using Slot = std::array<char, W>;

  char* SlotPointer(RecordKind kind, int index);
  const char* SlotPointer(RecordKind kind, int index) const;
  char* MenuPointer(MenuTable table, int n);
  const char* MenuPointer(MenuTable table, int n) const;

  std::array<Slot<kRecordWidth>, kMemorySlotCount> memory_{};
  std::array<Slot<kRecordWidth>, kCallSlotCount> call_{};
  std::array<Slot<kRecordWidth>, kBandCount> vfo_{};
  std::array<Slot<kProgrammableVfoWidth>, kBandCount> programmableVfo_{};
  std::array<Slot<kNarrowFlagWidth>, kBandCount> narrow_{};
  std::array<Slot<kDtmfWidth>, kDtmfSlotCount> dtmf_{};
  std::array<Slot<kBandLimitWidth>, kBandCount> bandLimit_{};
  Slot<kMarketTypeWidth> marketType_{};
  Slot<kVoiceWidth> voice_{};
  Slot<kRecordWidth> clipboard_{};

  // Menu items live in one block per table at fixed offsets (see RadioImage.cpp).
  std::array<char, 128> radioMenu_{};
  std::array<char, 768> packetMenu_{};
  std::array<char, 48> sstvMenu_{};
  std::array<char, 24> aerolinkMenu_{};

  bool modified_ = false;
};

}  // namespace orb
