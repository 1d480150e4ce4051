#pragma once
// What the fuzz harnesses share: the market type an input is read for, its lines, and a check
// that stops the run (so that the fuzzer keeps the input) when a property does not hold.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "image/MarketType.h"
#include "image/RadioImage.h"

namespace orb::fuzz {

// Every market, and the wide-band variant of Europe.
inline constexpr const char* kTypes[] = {"1,2,0F,1,,1", "1,3,07,,,", "1,3,07,,,1", "1,0,01,,,",
                                         "1,1,03,,,"};
inline constexpr std::size_t kTypeCount = sizeof kTypes / sizeof kTypes[0];

// The first byte of an input chooses how it is read (`choice`); the rest is the data.
struct Input {
  std::uint8_t choice = 0;
  std::string_view data;

  const char* Type() const { return kTypes[choice % kTypeCount]; }
};

inline Input Split(const std::uint8_t* bytes, std::size_t size) {
  Input input;
  if (size == 0) return input;
  input.choice = bytes[0];
  input.data = std::string_view(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  return input;
}

// The pieces of `data` between the separator bytes.
inline std::vector<std::string_view> Pieces(std::string_view data, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = data.find(separator, start);
    pieces.push_back(data.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

// Whether `reopened` holds everything the file written from `opened` carries: every menu item
// of the sections written for its market, the narrow flags of a European document, and every
// record long enough to be written (the writer leaves out records of four characters or less,
// and DTMF records of one).
inline bool CarriesTheSavedDocument(const RadioImage& opened, const RadioImage& reopened) {
  for (MenuTable table :
       {MenuTable::Radio, MenuTable::Packet, MenuTable::Sstv, MenuTable::Aerolink}) {
    if (table == MenuTable::Aerolink && MarketCode(opened) != kMarketUsa) continue;
    for (int n = 0; n < RadioImage::MenuItemCount(table); ++n)
      if (reopened.GetMenuItem(table, n) != opened.GetMenuItem(table, n)) return false;
  }
  const auto same = [&](RecordKind kind, int first, int last, std::size_t written) {
    for (int i = first; i <= last; ++i) {
      const std::string record = opened.GetRecord(kind, i);
      if (record.size() > written && reopened.GetRecord(kind, i) != record) return false;
    }
    return true;
  };
  if (MarketCode(opened) == kMarketEurope) {
    for (int band = 0; band < kBandCount; ++band)
      if (reopened.GetNarrowFlag(band) != opened.GetNarrowFlag(band)) return false;
  }
  return same(RecordKind::Memory, 1, kLastMemoryIndex, 4) &&
         same(RecordKind::Call, 0, kCallSlotCount - 1, 4) &&
         same(RecordKind::Vfo, 0, kBandCount - 1, 4) &&
         same(RecordKind::ProgrammableVfo, 0, kBandCount - 1, 4) &&
         same(RecordKind::Dtmf, 0, kDtmfSlotCount - 1, 1);
}

}  // namespace orb::fuzz

// Stops the run with the failed condition named, as a crash would.
#define ORB_FUZZ_CHECK(condition)                                                        \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)
