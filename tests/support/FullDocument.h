/*
 * Starts from the market's factory document and fills every memory slot, deriving each field from
 * the slot number so that neighbouring slots cycle through steps, shifts, tone flags, tone codes,
 * lockout and names. Digits left-pads a number with zeros to a width and never shortens it.
 */
#pragma once
// A document of a market type with every memory channel in use, as the memory editor writes
// channels: frequencies on the step raster of the 144 and 430/440 MHz bands, every shift, tone
// kind, lockout, AM, and names with commas, quotes and the market's own letters.

#include <string>

#include "image/FactoryDefaults.h"
#include "image/MarketType.h"
#include "image/RadioImage.h"
#include "image/RecordFormats.h"

namespace orb::testing {

inline std::string Digits(long long value, std::size_t width) {
  std::string s = std::to_string(value);
  return std::string(width > s.size() ? width - s.size() : 0, '0') + s;
}

inline RadioImage FullDocument(const char* typeString) {
  RadioImage image = FactoryDocument(typeString);
  const char market = MarketCode(image);
  const std::string accented = market == kMarketJapan ? "\xB1\xB2" : "\xE9\xC5";
  for (int slot = 1; slot <= kLastMemoryIndex; ++slot) {
    // Odd slots use band 1 and even slots band 6; the first five characters of that band's limit
    // record are its lower edge in MHz.
    const int band = slot % 2 ? 1 : 6;
    const long long lower = std::stoll(image.GetBandLimitRecord(band).substr(0, 5));
    const int step = slot % 10;
    const long long hz = StepHz(step);
    // Rounds the lower edge up to a multiple of the step, then adds slot % 8 steps. If StepHz gave
    // 12500, a lower edge of 144 MHz is already a multiple, and slot 3 sits at 144037500.
    const long long rx = (lower * 1000000 + hz - 1) / hz * hz + (slot % 8) * hz;
    const int kind = slot % 5;
    std::string shift = kind == 1 ? "1" : kind == 2 ? "2" : "0";
    std::string offset = slot % 3 ? "000600000" : "005000000";
    std::string tx;
    // Kind 3 makes a split channel whose transmit frequency is one step above receive. Only
    // Europe's band 6 gets shift "3" with its own offset.
    if (kind == 3) {
      tx = Digits(rx + StepHz(step), 11) + "," + std::to_string(step) + ",,";
      offset = band == 1 ? "000600000" : "005000000";
    } else if (kind == 4 && market == kMarketEurope && band == 6) {
      shift = "3";
      offset = "007600000";
    }
    const int tones = slot % 4;
    const std::string flags = tones == 1   ? "1,0,0"
                              : tones == 2 ? "0,1,0"
                              : tones == 3 ? "0,0,1"
                                           : "0,0,0";
    const std::string names[] = {
        "", "CH," + std::to_string(slot), "A\"B,C", accented + "x", "12345678", " sp "};
    std::string r = MemoryChannelName(slot) + "," + Digits(rx, 11) + "," + std::to_string(step) +
                    "," + shift + ",0," + flags + "," +
                    Digits(kUsedToneCodes[static_cast<std::size_t>(slot % 38)], 2) + "," +
                    Digits(slot % 104 + 1, 3) + "0," +
                    Digits(kUsedToneCodes[static_cast<std::size_t>(slot * 7 % 38)], 2) + "," +
                    offset + "," + (slot <= 200 && slot % 3 == 0 ? "1" : "0") + "," +
                    (slot % 7 == 0 ? "1" : "0") + "," + (tx.empty() ? ",,," : tx) + names[slot % 6];
    image.SetMemoryRecord(slot, r);
  }
  return image;
}

}  // namespace orb::testing
