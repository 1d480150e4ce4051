/*
 * Keeps the two program-VFO edge boxes of a band consistent while the user types them, using the
 * band limits stored in the image. Lower and Upper clamp a complete edge into the band range, and
 * when the pair would cross they pull the other box along and run its checks once. In the 1200
 * band only four digits count as complete. Loading a stored range runs the lower checks and then
 * the upper ones, and the record text writes each edge as five zero-padded digits.
 */
#include "editing/ProgramVfo.h"

#include <algorithm>
#include <cstdio>

#include "image/MarketType.h"

namespace orb {
namespace {

constexpr int k1200Band = 8;

// Value of the leading digits; "" and "." give 0.
int ValueOf(std::string_view text) {
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    // Reading stops at the first non-digit and the value is capped at 99999; e.g. "145.5" gives
    // 145.
    v = std::min(v * 10 + (c - '0'), 99999);
  }
  return v;
}

std::string StripLeadingZeros(std::string_view text) {
  while (!text.empty() && text[0] == '0') text.remove_prefix(1);
  return std::string(text);
}

int Clamp(int v, BandRange r) {
  // Unknown limits leave the value as it is.
  if (!r.known) return v;
  if (v < r.lo) return r.lo;
  if (v > r.hi) return r.hi;
  return v;
}

// Ranges of the 1200 MHz band the U.S.A./Canada radio may not receive, compared as text.
std::string SkipUsaGaps(const std::string& t) {
  if (t.size() < 3) return t;
  // e.g. "830" becomes "823", the value just below the range it falls in.
  if (t >= "824" && t < "849") return "823";
  if (t >= "869" && t < "894") return "868";
  if (t >= "914" && t < "934") return "913";
  if (t.size() == 4 && t >= "1213" && t < "1229") return "1212";
  return t;
}

bool Clamps(const std::string& t, int band) {
  // Outside the 1200 band three digits are complete; in it only four are, since a four-digit edge
  // may still be being typed.
  return (t.size() == 3 && band != k1200Band) || t.size() == 4;
}

ProgramVfoBoxes Lower(ProgramVfoBoxes b, int band, BandRange r, char market, bool follow);
ProgramVfoBoxes Upper(ProgramVfoBoxes b, int band, BandRange r, char market, bool follow);

// `follow`: a change this makes to the other box runs that box's checks too (one level).
ProgramVfoBoxes Lower(ProgramVfoBoxes b, int band, BandRange r, char market, bool follow) {
  // A lone "0" empties the box instead of being clamped.
  if (b.lower == "0") {
    b.lower.clear();
    return b;
  }
  if (Clamps(b.lower, band)) {
    const int v = Clamp(ValueOf(b.lower), r);
    b.lower = std::to_string(v);
    if (ValueOf(b.upper) < v) {
      b.upper = b.lower;
      // follow is false here, so Upper does not call back into Lower.
      if (follow) b = Upper(b, band, r, market, false);
    }
  } else if (band == k1200Band && b.lower.size() == 3 && r.known) {
    // Below 130 the user may still be typing a four-digit edge.
    const int v = ValueOf(b.lower);
    // e.g. "500" is replaced by the band's lower limit, while "125" is left for further typing.
    if (v >= 130 && v <= 799) b.lower = std::to_string(r.lo);
  }
  if (band == k1200Band && market == kMarketUsa) b.lower = SkipUsaGaps(b.lower);
  return b;
}

ProgramVfoBoxes Upper(ProgramVfoBoxes b, int band, BandRange r, char market, bool follow) {
  if (b.upper == "0") {
    b.upper.clear();
    return b;
  }
  if (Clamps(b.upper, band)) {
    const int v = Clamp(ValueOf(b.upper), r);
    b.upper = std::to_string(v);
    const std::string before = b.lower;
    // Once the upper edge is complete, a lower box shorter than three characters takes the band's
    // lower limit.
    if (b.lower.size() < 3) {
      if (r.known) b.lower = std::to_string(r.lo);
    } else if (ValueOf(b.lower) > v) {
      b.lower = b.upper;
    }
    if (follow && b.lower != before) b = Lower(b, band, r, market, false);
  } else if (band == k1200Band && b.upper.size() == 3) {
    const int v = ValueOf(b.upper);
    // A three-digit upper edge above 129 that does not exceed the lower edge is set equal to the
    // lower edge.
    if (v > 129 && ValueOf(b.lower) >= v) b.upper = b.lower;
  }
  if (band == k1200Band && market == kMarketUsa) b.upper = SkipUsaGaps(b.upper);
  return b;
}

std::string Edge5(const std::string& text) {
  char buf[16];
  // e.g. "145" gives "00145"; empty text or "." gives "00000".
  std::snprintf(buf, sizeof buf, "%05d", ValueOf(text));
  return buf;
}

}  // namespace

BandRange BandRangeOf(const RadioImage& image, int band) {
  const std::string lo = image.GetRecordField(RecordKind::BandLimit, band, BandLimitField::Lower);
  const std::string hi = image.GetRecordField(RecordKind::BandLimit, band, BandLimitField::Upper);
  // If either limit is missing, the result is a default-constructed range and not partial limits.
  if (lo.empty() || hi.empty()) return {};
  return {ValueOf(StripLeadingZeros(lo)), ValueOf(StripLeadingZeros(hi)), true};
}

ProgramVfoBoxes LowerEdgeEdited(ProgramVfoBoxes b, int band, BandRange r, char market) {
  return Lower(std::move(b), band, r, market, true);
}

ProgramVfoBoxes UpperEdgeEdited(ProgramVfoBoxes b, int band, BandRange r, char market) {
  return Upper(std::move(b), band, r, market, true);
}

ProgramVfoBoxes CompleteProgramVfo(ProgramVfoBoxes b, int band, BandRange r) {
  if (!r.known) return b;
  if (band == k1200Band) {
    // In the 1200 band, edges below 800 count as incomplete and take the band limits.
    if (b.lower.size() < 3 || ValueOf(b.lower) < 800) b.lower = std::to_string(r.lo);
    if (b.upper.size() < 3 || ValueOf(b.upper) < 800) b.upper = std::to_string(r.hi);
  } else {
    if (b.lower.size() < 3) b.lower = std::to_string(r.lo);
    if (b.upper.size() < 3) b.upper = std::to_string(r.hi);
  }
  return b;
}

ProgramVfoBoxes LoadProgramVfo(const RadioImage& image, int band) {
  const BandRange r = BandRangeOf(image, band);
  const char market = MarketCode(image);
  ProgramVfoBoxes b{StripLeadingZeros(image.GetRecordField(RecordKind::ProgrammableVfo, band,
                                                           ProgrammableVfoField::Lower)),
                    StripLeadingZeros(image.GetRecordField(RecordKind::ProgrammableVfo, band,
                                                           ProgrammableVfoField::Upper))};
  // The lower box is filled first, then the upper one; each runs its checks.
  b = LowerEdgeEdited(b, band, r, market);
  return UpperEdgeEdited(b, band, r, market);
}

std::string ProgrammableVfoRecordText(int band, const ProgramVfoBoxes& b) {
  // Band numbers in the record start at 1; e.g. band 2 with edges "144" and "146" gives
  // "3,00144,00146".
  return std::to_string(band + 1) + ',' + Edge5(b.lower) + ',' + Edge5(b.upper);
}

}  // namespace orb
