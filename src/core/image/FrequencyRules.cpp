/*
 * Converts frequencies and offsets between record digit strings and the dotted text a user types
 * or sees, and keeps a frequency inside its band. The parse functions make digit strings and the
 * display functions make dotted text. BandClass picks a band number from typed text.
 * FitFrequencyToBand clamps to the image's band limits or programmable VFO range and rounds down
 * to the step.
 */
#include "image/FrequencyRules.h"

#include <algorithm>
#include <cstdint>

#include "image/MarketType.h"
#include "image/RecordFormats.h"

namespace orb {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Drops leading '0's as long as the character after them is not the '.'.
std::string_view StripLeadingZeros(std::string_view text) {
  while (text.size() > 1 && text[0] == '0' && text[1] != '.') text.remove_prefix(1);
  return text;
}

// Value of the leading digits (capped, so a long run of digits cannot overflow).
std::int64_t LeadingNumber(std::string_view text) {
  // The cap is applied after each digit, so v * 10 stays near 10^13 at most and cannot overflow.
  std::int64_t v = 0;
  for (char c : text) {
    if (!IsDigit(c)) break;
    v = std::min<std::int64_t>(v * 10 + (c - '0'), 1'000'000'000'000);
  }
  return v;
}

// Five characters, for a text comparison with limits of the same width: ten or more digits keep
// four MHz digits ("1240000000" gives "01240"), fewer keep three ("144000000" gives "00144").
std::string MhzKey(const std::string& hz) {
  return hz.size() >= 10 ? "0" + hz.substr(0, 4) : "00" + hz.substr(0, 3);
}

}  // namespace

// Works by fixed positions: "00145000000" drops digit 1 as it is '0', then takes "145", a point
// and "000", giving "145.000"; "01295000000" gives "1295.000".
std::string FrequencyDisplayText(std::string_view f) {
  if (f.size() < 11) return std::string(f);
  std::string out;
  if (f[1] != '0') out += f[1];
  out.append(f.substr(2, 3));
  out += '.';
  out.append(f.substr(5, 3));
  if (f[8] != '0' || f[9] != '0') out += f[8];
  if (f[9] != '0') out += f[9];
  return out;
}

// "000600000" gives "0.60" and "005000000" gives "5.00": one whole digit when o[1] is '0', else
// two, then two after the point.
std::string OffsetDisplayText(std::string_view o) {
  if (o.size() < 9) return std::string(o);
  std::string out;
  if (o[1] == '0') {
    out += o[2];
  } else {
    out.append(o.substr(1, 2));
  }
  out += '.';
  out.append(o.substr(3, 2));
  return out;
}

std::optional<std::string> ParseFrequencyEntry(std::string_view text) {
  const auto points = std::count(text.begin(), text.end(), '.');
  if (points > 1) return std::nullopt;
  if (points == 1) {
    text = StripLeadingZeros(text);
    const std::size_t dot = text.find('.');
    const std::size_t n = dot;
    // Digits before the point decide, counted after leading zeros: two or fewer give all zeros,
    // five or more the top value. Otherwise the fraction is cut or padded to six digits, so
    // "145.5" becomes "145500000".
    if (n <= 2) return std::string("000000000");
    if (n >= 5) return std::string("9999999999");
    std::string fraction(text.substr(dot + 1, 6));
    fraction.resize(6, '0');
    return std::string(text.substr(0, n)) + fraction;
  }
  // Without a point only leading digits count: "433" becomes "433000000", 99 or less gives zeros,
  // and 1300 or more gives "1299999999".
  if (text.empty()) return std::string("000000000");
  const std::int64_t v = LeadingNumber(text);
  if (v <= 99) return std::string("000000000");
  if (v >= 1300) return std::string("1299999999");
  return std::to_string(v) + "000000";
}

std::optional<std::string> ParseOffsetEntry(std::string_view text) {
  const auto points = std::count(text.begin(), text.end(), '.');
  if (points > 1) return std::nullopt;
  // Two whole and two fraction digits, padded to eight below: "5.6" gives "05600000", "12" gives
  // "12000000", and a whole part of 30 or more gives "2995".
  std::string abcd;
  if (points == 1) {
    text = StripLeadingZeros(text);
    const std::size_t dot = text.find('.');
    std::string_view after = text.substr(dot + 1);
    const char c = after.size() > 0 ? after[0] : '0';
    const char d = after.size() > 1 ? after[1] : '0';
    switch (dot) {
      case 0:
        abcd = {'0', '0', c, d};
        break;
      case 1:
        abcd = {'0', text[0], c, d};
        break;
      case 2:
        abcd = text[0] > '2' ? "2995" : std::string{text[0], text[1], c, d};
        break;
      default:
        abcd = "2995";
        break;
    }
  } else if (text.empty()) {
    abcd = "00";
  } else {
    const std::int64_t v = LeadingNumber(text);
    abcd = v >= 30 ? "2995" : (v < 10 ? "0" : "") + std::to_string(v);
  }
  abcd.resize(8, '0');
  // The last fraction digit becomes '0' or '5': "0.67" gives "00650000" and "0.63" gives
  // "00600000".
  abcd[3] = abcd[3] > '4' ? '5' : '0';
  return abcd;
}

// Exactly 4 or 10 leading digits ("1240.000") give 8 or 6 by w. Otherwise the first digit decides:
// "145" gives 1, and "118" gives 0 only with w because it is below 136. Text not starting with a
// digit goes by its second character.
int BandClass(std::string_view text, bool w) {
  std::size_t digits = 0;
  while (digits < text.size() && IsDigit(text[digits])) ++digits;
  if (digits == 4 || digits == 10) return w ? 8 : 6;
  if (text.empty()) return 1;
  const char first = text[0];
  const char second = text.size() > 1 ? text[1] : '\0';
  if (!IsDigit(first)) {
    if (second == '1') return 2;
    if (second == '3' && w) return 5;
    return 7;
  }
  switch (first) {
    case '0':
      return w ? 0 : 1;
    case '1': {
      const char third = text.size() > 2 ? text[2] : '\0';
      const bool below136 = (second >= '0' && second <= '2') || (second == '3' && third < '6');
      return w && below136 ? 0 : 1;
    }
    case '2':
      return w ? 3 : 1;
    case '3':
      return w ? 4 : 6;
    case '8':
    case '9':
      return w ? 8 : 6;
    default:
      return 6;
  }
}

bool FitFrequencyToBand(std::string& f, int band, RangeSource source, char& stepCode,
                        const RadioImage& image) {
  bool changed = false;
  std::string key = MhzKey(f);

  // Band 8 turns step codes 0 and 4 into 2 and code 1 into 3. For the U.S.A. market it also moves
  // a frequency inside a barred range to just below it: a key of "00830" gives "823000000".
  if (band == 8) {
    if (stepCode == '0' || stepCode == '4') stepCode = '2';
    if (stepCode == '1') stepCode = '3';
    if (MarketCode(image) == kMarketUsa) {
      // Cellular and other bands the U.S.A./Canada radio may not receive.
      if (key >= "00824" && key <= "00848")
        f = "823000000";
      else if (key >= "00869" && key <= "00893")
        f = "868000000";
      else if (key >= "00914" && key <= "00933")
        f = "913000000";
      else if (key >= "01213" && key <= "01228")
        f = "1212000000";
    }
  }

  // A frequency below the range becomes the lower limit with six zeros, and one above becomes the
  // upper limit with six nines; both are judged by the MHz key only.
  std::string lower, upper;
  if (source == RangeSource::BandLimits) {
    lower = image.GetRecordField(RecordKind::BandLimit, band, BandLimitField::Lower);
    upper = image.GetRecordField(RecordKind::BandLimit, band, BandLimitField::Upper);
  } else {
    lower = image.GetRecordField(RecordKind::ProgrammableVfo, band, ProgrammableVfoField::Lower);
    upper = image.GetRecordField(RecordKind::ProgrammableVfo, band, ProgrammableVfoField::Upper);
  }

  // A band that does not exist has no range; only the raster applies.
  if (lower.empty() || upper.empty()) {
  } else if (key < lower) {
    f = lower + "000000";
    changed = true;
  } else if (key > upper) {
    f = upper + "999999";
    changed = true;
  }

  std::string_view digits = f;
  while (digits.size() > 1 && digits[0] == '0') digits.remove_prefix(1);
  std::int64_t value = LeadingNumber(digits);
  const long step = StepHz(stepCode);
  if (step > 0 && value % step != 0) {
    value -= value % step;
    changed = true;
  }
  f = std::to_string(value);
  // Rounding down can fall below a lower limit that is not on the step, and one step up brings it
  // back.
  if (step > 0 && MhzKey(f) < lower) {
    value += step;
    f = std::to_string(value);
  }
  return changed;
}

// Dotted texts as ParseFrequencyEntry reads them; for VHF and 1200 they match the factory VFO
// records of each market.
std::string DefaultVhfFrequency(char m) {
  return m == kMarketJapan ? "145.000" : "144.000";
}

std::string DefaultUhfFrequency(char m, std::string_view variant) {
  if (m == kMarketJapan) return "433.000";
  if (m == kMarketUsa) return "440.000";
  return variant == "0A" ? "432.000" : "430.000";
}

std::string Default1200Frequency(char m) {
  return m == kMarketJapan ? "1295.000" : "1240.000";
}

// Equal to the third field of the factory VHF record of the same market, as DefaultUhfStep is for
// the UHF records.
int DefaultVhfStep(char m) {
  if (m == kMarketJapan) return 5;
  if (m == kMarketUsa) return 0;
  return 3;
}

int DefaultUhfStep(char m) {
  return m == kMarketJapan ? 5 : 6;
}

}  // namespace orb
