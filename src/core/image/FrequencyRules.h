#pragma once
// How frequencies and offsets are shown, read from the user's typing, sorted into bands and
// brought into a band and onto the step raster. Nothing else in the program does frequency
// arithmetic.

#include <optional>
#include <string>
#include <string_view>

#include "image/RadioImage.h"

namespace orb {

// "00145012500" -> "145.0125"; "01240000000" -> "1240.000".
std::string FrequencyDisplayText(std::string_view recordForm);
// "000600000" -> "0.60"; "012500000" -> "12.50".
std::string OffsetDisplayText(std::string_view recordForm);
// The user's text (digits and at most one ".") -> Hz digits (9 or 10 digits); nullopt for a text
// with more than one ".".
std::optional<std::string> ParseFrequencyEntry(std::string_view text);
// The user's text -> 8-digit offset in Hz, a multiple of 50 kHz up to 29.95 MHz; nullopt for a
// text with more than one ".".
std::optional<std::string> ParseOffsetEntry(std::string_view text);
// Band index 0..8 of a display text, Hz digits or band caption.
int BandClass(std::string_view text, bool wideBand);

enum class RangeSource { BandLimits, ProgrammableVfo };
// Brings Hz digits `hz` into the range of band `band` and onto the raster of `stepCode` (a code
// digit '0'..'9'; may be changed for the 1200 MHz band). Returns true when the frequency was
// clamped or moved onto the raster.
bool FitFrequencyToBand(std::string& hz, int band, RangeSource source, char& stepCode,
                        const RadioImage& image);

std::string DefaultVhfFrequency(char marketCode);
std::string DefaultUhfFrequency(char marketCode, std::string_view variantCode);
std::string Default1200Frequency(char marketCode);
int DefaultVhfStep(char marketCode);
int DefaultUhfStep(char marketCode);

}  // namespace orb
