#include "file/CsvChannels.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

#include "editing/MemoryEditing.h"
#include "file/CsvText.h"
#include "image/DisplayCharset.h"
#include "image/FrequencyRules.h"
#include "image/MarketType.h"
#include "image/RecordFormats.h"
#include "image/TextCodec.h"

namespace orb {
namespace {

constexpr std::size_t kNameLength = 8;
constexpr const char* kMinus76Offset = "007600000";

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return std::string(s.substr(first, last - first + 1));
}

// A decimal number "123", "123.45" as an integer in units of 10^-decimals. Further decimals are
// dropped when `exact` is false and must be zeros when it is true. nullopt for anything else.
std::optional<long long> ScaledNumber(std::string_view text, int decimals, bool exact) {
  const std::string t = Trimmed(text);
  const auto point = t.find('.');
  const std::string whole = t.substr(0, point);
  const std::string fraction = point == std::string::npos ? "" : t.substr(point + 1);
  if ((whole.empty() && fraction.empty()) || whole.size() > 9) return std::nullopt;
  if ((!whole.empty() && !AllDigits(whole)) || (!fraction.empty() && !AllDigits(fraction)))
    return std::nullopt;
  long long value = 0;
  for (char c : whole) value = value * 10 + (c - '0');
  for (int i = 0; i < decimals; ++i)
    value = value * 10 + (i < static_cast<int>(fraction.size()) ? fraction[i] - '0' : 0);
  if (exact && fraction.size() > static_cast<std::size_t>(decimals) &&
      fraction.find_first_not_of('0', decimals) != std::string::npos)
    return std::nullopt;
  return value;
}

// "146520000" (Hz) -> "146.520000".
std::string MegahertzText(long long hz) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld.%06lld", hz / 1000000, hz % 1000000);
  return text;
}

// A record frequency or offset field in MHz with six decimals. A field that is no number (a
// damaged file) is given as text, as inert as a name and in the file's encoding, and the import
// then names it.
std::string FieldMegahertz(const std::string& field, char market) {
  if (!AllDigits(field) || field.size() > 12) return InertCsvText(BytesToUtf8(field, market));
  return MegahertzText(std::stoll(field));
}

// "88.5Hz" -> "88.5".
std::string ToneText(int code) {
  std::string caption = ToneCaption(code);
  if (caption.size() > 2) caption.resize(caption.size() - 2);
  return caption;
}

// Tone code of a record field as the editor loads it: code 2 is shown as the next tone, and an
// empty or unknown field as the default tone.
int ToneCodeOf(const std::string& field) {
  if (!AllDigits(field) || field.size() > 2) return kDefaultToneCode;
  const int code = std::stoi(field);
  if (code == 2) return 3;
  return code >= 1 && code <= 39 ? code : kDefaultToneCode;
}

// DCS code text of a record field ("0010" -> "023"); the first code for anything else.
std::string DcsText(const std::string& field) {
  const std::string caption = DcsCaption(field);
  return caption.empty() ? kDcsCodes[0] : caption;
}

char StepCodeOf(const std::string& field, char market) {
  if (field.size() == 1 && field[0] >= '0' && field[0] <= '9') return field[0];
  return static_cast<char>('0' + DefaultVhfStep(market));
}

std::string StepText(char code) {
  const long hz = StepHz(code - '0');
  char text[48];
  std::snprintf(text, sizeof text, "%ld.%02ld", hz / 1000, (hz % 1000) / 10);
  return text;
}

struct FittedColumn {
  std::string hz;  // Hz digits on the step raster
  std::string reason;
  bool moved = false;  // the column's frequency was off the raster
};

// "145.00500" from Hz digits.
std::string MhzText(const std::string& hz) {
  const long long value = std::stoll(hz);
  char text[32];
  std::snprintf(text, sizeof text, "%lld.%05lld", value / 1000000, (value % 1000000) / 10);
  return text;
}

std::string Counted(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// A frequency column in MHz, brought onto the raster of `step` in band `band` (or the band it
// belongs to when `band` is negative). Frequencies outside the band's limits, and those the band
// plan moves elsewhere, cannot be taken.
FittedColumn FitColumn(const std::string& column, const std::string& text, int& band, char& step,
                       const RadioImage& image) {
  const std::string t = Trimmed(text);
  if (!ScaledNumber(t, 6, false)) return {{}, column + " \"" + t + "\" is not a number"};
  std::optional<std::string> parsed = ParseFrequencyEntry(t);
  if (!parsed) return {{}, column + " \"" + t + "\" is not a number"};
  std::string hz = *parsed;
  if (band < 0) band = BandClass(hz, IsWideBand(image));
  const std::string limits = image.GetBandLimitRecord(band);
  const std::string key = hz.size() == 10 ? "0" + hz.substr(0, 4) : "00" + hz.substr(0, 3);
  const std::string outside = column + " " + t + " MHz is outside every band of this radio";
  if (limits.size() < 11 || key < limits.substr(0, 5) || key > limits.substr(6, 5))
    return {{}, outside};
  const long long before = std::stoll(hz);
  FitFrequencyToBand(hz, band, RangeSource::BandLimits, step, image);
  // Flooring moves a frequency by less than a step; a larger move is the band plan's exclusion.
  const long long moved = std::stoll(hz) - before;
  if (moved >= StepHz(step - '0') || -moved >= StepHz(step - '0')) return {{}, outside};
  return {hz, {}, moved != 0};
}

std::optional<int> ToneCodeFromText(const std::string& text) {
  const std::optional<long long> tenths = ScaledNumber(text, 1, true);
  if (!tenths) return std::nullopt;
  for (int code : kUsedToneCodes)
    if (ScaledNumber(ToneText(code), 1, true) == tenths) return code;
  return std::nullopt;
}

std::optional<int> DcsPositionFromText(const std::string& text) {
  const std::string t = Trimmed(text);
  if (!AllDigits(t) || t.size() > 3) return std::nullopt;
  const std::string code = std::string(3 - t.size(), '0') + t;
  for (std::size_t i = 0; i < kDcsCodes.size(); ++i)
    if (code == kDcsCodes[i]) return static_cast<int>(i) + 1;
  return std::nullopt;
}

std::string TwoDigits(int n) {
  return std::string(n < 10 ? "0" : "") + std::to_string(n);
}

// Location 1..220, or an edge name "L0".."U9"; 0 for anything else.
int SlotOfLocation(const std::string& text) {
  const std::string t = Trimmed(text);
  if (AllDigits(t)) {
    if (t.size() > 4) return 0;
    const int n = std::stoi(t);
    return n >= 1 && n <= kLastMemoryIndex ? n : 0;
  }
  const int slot = MemoryIndexFromName(t);
  return slot > kMemoryChannelCount ? slot : 0;
}

std::string Value(const CsvValues& row, const char* column) {
  const auto it = row.find(column);
  return it == row.end() ? std::string() : Trimmed(it->second);
}

}  // namespace

std::vector<std::string> MemoryCsvRow(const RadioImage& image, int slot) {
  const char market = MarketCode(image);
  auto field = [&](int n) { return image.GetRecordField(RecordKind::Memory, slot, n); };
  std::vector<std::string> row(kCsvColumns.size());
  row[0] = std::to_string(slot);
  row[1] = InertCsvText(BytesToUtf8(field(ChannelField::Name), market));
  row[2] = FieldMegahertz(field(ChannelField::RxFrequency), market);
  const std::string shift = field(ChannelField::Shift);
  if (shift == "1" || shift == "2") {
    row[3] = shift == "1" ? "+" : "-";
    row[4] = FieldMegahertz(field(ChannelField::Offset), market);
  } else if (shift == "3") {
    row[3] = "-";
    row[4] = FieldMegahertz(kMinus76Offset, market);
  } else if (!field(ChannelField::TxFrequency).empty()) {
    row[3] = "split";
    row[4] = FieldMegahertz(field(ChannelField::TxFrequency), market);
  } else {
    row[4] = FieldMegahertz(field(ChannelField::Offset), market);
  }
  // At most one of the three is on, DCS before CTCSS before tone, as the editor shows them.
  row[5] = field(ChannelField::Dcs) == "1"     ? "DTCS"
           : field(ChannelField::Ctcss) == "1" ? "TSQL"
           : field(ChannelField::Tone) == "1"  ? "Tone"
                                               : "";
  row[6] = ToneText(ToneCodeOf(field(ChannelField::ToneFrequency)));
  row[7] = ToneText(ToneCodeOf(field(ChannelField::CtcssFrequency)));
  row[8] = DcsText(field(ChannelField::DcsCode));
  row[9] = "NN";
  row[10] = row[8];
  row[11] = "Tone->Tone";
  row[12] = field(ChannelField::Am) == "1" ? "AM" : "FM";
  row[13] = StepText(StepCodeOf(field(ChannelField::Step), market));
  row[14] = field(ChannelField::Lockout) == "1" ? "S" : "";
  return row;
}

std::string ExportMemoryCsv(const RadioImage& image) {
  std::string out = CsvLine({kCsvColumns.begin(), kCsvColumns.end()});
  for (int slot = 1; slot <= kLastMemoryIndex; ++slot)
    if (image.GetMemoryRecord(slot).size() > 4) out += CsvLine(MemoryCsvRow(image, slot));
  return out;
}

CsvChannel MemoryRecordFromCsv(const CsvValues& row, const RadioImage& image) {
  const char market = MarketCode(image);
  CsvChannel out;
  auto fail = [&out](std::string reason) {
    out.slot = 0;
    out.record.clear();
    out.reason = std::move(reason);
    return out;
  };
  const int slot = SlotOfLocation(Value(row, "Location"));
  if (slot == 0)
    return fail("Location \"" + Value(row, "Location") + "\" is not a channel from 1 to 220");

  // The row becomes what the memory editor's controls would hold; the editor's save then builds
  // the record. The checks before it refuse what the editor would silently change: a frequency
  // it would clamp into a band, a tone or mode it has no choice for.
  MemoryEntry e;
  char step = static_cast<char>('0' + DefaultVhfStep(market));
  if (const std::string s = Value(row, "TStep"); !s.empty()) {
    const std::optional<long long> hz = ScaledNumber(s, 3, true);
    const auto it = std::find_if(kStepCodes.begin(), kStepCodes.end(),
                                 [&](const StepCode& c) { return hz && c.hz == *hz; });
    if (it == kStepCodes.end()) return fail("TStep \"" + s + "\" is no step of this radio");
    step = static_cast<char>('0' + (it - kStepCodes.begin()));
  }
  e.rxText = Value(row, "Frequency");
  if (e.rxText.empty()) return fail("Frequency is empty");
  int band = -1;
  const FittedColumn rx = FitColumn("Frequency", e.rxText, band, step, image);
  if (!rx.reason.empty()) return fail(rx.reason);
  if (rx.moved)
    out.notes.push_back("Frequency " + Trimmed(e.rxText) + " MHz moved onto the " +
                        kStepCodes[static_cast<std::size_t>(step - '0')].caption +
                        " step: " + MhzText(rx.hz) + " MHz");
  e.rxStep = e.txStep = step - '0';
  e.txText = e.rxText;

  const std::string duplex = Value(row, "Duplex");
  const std::string offsetText = Value(row, "Offset");
  if (duplex == "split") {
    char txStep = step;
    const FittedColumn fitted = FitColumn("Offset", offsetText, band, txStep, image);
    if (!fitted.reason.empty()) return fail(fitted.reason + " (transmit frequency of a split)");
    if (fitted.moved)
      out.notes.push_back("Transmit frequency " + Trimmed(offsetText) + " MHz moved onto the " +
                          kStepCodes[static_cast<std::size_t>(txStep - '0')].caption +
                          " step: " + MhzText(fitted.hz) + " MHz");
    e.shift = ShiftChoice::Split;
    e.txText = offsetText;
  } else if (duplex == "+" || duplex == "-") {
    e.shift = duplex == "+" ? ShiftChoice::Plus : ShiftChoice::Minus;
  } else if (duplex == "off") {
    return fail("Duplex \"off\": this radio cannot inhibit transmitting on a channel");
  } else if (!duplex.empty()) {
    return fail("Duplex \"" + duplex + "\" is unknown");
  }
  if (e.shift != ShiftChoice::Split && !offsetText.empty()) {
    if (!ScaledNumber(offsetText, 6, false))
      return fail("Offset \"" + offsetText + "\" is not a number");
    e.offsetText = offsetText;
  } else {
    // The editor's offset for a channel without one.
    e.offsetText = band <= 1 ? "0.60" : (band == 4 || band == 6 || band == 8) ? "5.00" : "";
  }
  // Minus 7.6 MHz is a shift of its own where the radio has it.
  if (e.shift == ShiftChoice::Minus && ParseOffsetEntry(e.offsetText) == "07600000" &&
      market == kMarketEurope && VariantCode(image) != "06" && band >= 4)
    e.shift = ShiftChoice::Minus76;

  const std::string tone = Value(row, "Tone");
  if (tone == "Tone") {
    e.squelch = SquelchChoice::Tone;
  } else if (tone == "TSQL") {
    e.squelch = SquelchChoice::Ctcss;
  } else if (tone == "DTCS") {
    e.squelch = SquelchChoice::Dcs;
    const std::string polarity = Value(row, "DtcsPolarity");
    if (!polarity.empty() && polarity != "NN")
      return fail("DtcsPolarity \"" + polarity + "\": this radio has normal polarity only");
  } else if (tone == "Cross") {
    return fail("Tone \"Cross\": this radio has no cross tone modes");
  } else if (!tone.empty()) {
    return fail("Tone \"" + tone + "\" is unknown");
  }
  if (const std::string t = Value(row, "rToneFreq"); !t.empty()) {
    const std::optional<int> code = ToneCodeFromText(t);
    if (!code) return fail("rToneFreq \"" + t + "\" is no tone of this radio");
    e.toneIndex = ToneIndexFromCode(TwoDigits(*code));
  }
  if (const std::string t = Value(row, "cToneFreq"); !t.empty()) {
    const std::optional<int> code = ToneCodeFromText(t);
    if (!code) return fail("cToneFreq \"" + t + "\" is no tone of this radio");
    e.ctcssIndex = ToneIndexFromCode(TwoDigits(*code));
  }
  if (const std::string t = Value(row, "DtcsCode"); !t.empty()) {
    const std::optional<int> position = DcsPositionFromText(t);
    if (!position) return fail("DtcsCode \"" + t + "\" is no DCS code of this radio");
    e.dcsIndex = *position - 1;
  }

  const std::string mode = Value(row, "Mode");
  if (mode == "AM") {
    if (AmBarred(FrequencyDisplayText(RecordFrequency(rx.hz)), IsWideBand(image)))
      return fail("Mode \"AM\" is not available at this frequency");
    e.am = true;
  } else if (!mode.empty() && mode != "FM" && mode != "NFM") {
    return fail("Mode \"" + mode + "\" is not available on this radio");
  }

  const std::string skip = Value(row, "Skip");
  if (skip == "S") {
    e.lockout = true;  // edge channels have none; the save leaves it out there
  } else if (!skip.empty()) {
    return fail("Skip \"" + skip + "\" is unknown");
  }

  const auto nameIt = row.find("Name");
  std::optional<std::string> name =
      Utf8ToBytes(nameIt == row.end() ? std::string() : CsvTextValue(nameIt->second), market);
  if (name && name->size() > kNameLength) {
    name->resize(kNameLength);
    out.notes.push_back("Name \"" + CsvTextValue(nameIt->second) + "\" cut to " +
                        std::to_string(kNameLength) + " characters");
  }
  if (!name || !IsDisplayText(*name, market))
    return fail("Name holds characters this radio cannot show");
  e.name = *name;

  const BuiltRecord built = BuildMemoryRecord(image, slot, e);
  if (!built.ok()) return fail(built.error);
  out.slot = slot;
  out.record = built.record;
  return out;
}

namespace {

// Counts a skipped row and lists it while the list is short. A quoted field left open (which
// covers `rows` rows and ends the file) is always listed, so it can be listed once past the
// limit.
void Skip(CsvImportResult& result, int row, std::string reason, int rows = 1,
          bool unclosedQuote = false) {
  result.skippedCount += rows;
  if (result.skipped.size() < kListedSkippedRows || unclosedQuote)
    result.skipped.push_back({row, std::move(reason), rows});
}

std::string UnclosedQuoteReason(const CsvRow& row) {
  std::string reason = "a quoted field opened in this row is never closed";
  if (row.lastLine > row.number)
    reason += ", so rows " + std::to_string(row.number) + " to " + std::to_string(row.lastLine) +
              " cannot be read";
  return reason;
}

}  // namespace

CsvColumns CsvColumnsOfHeader(const std::vector<std::string>& header) {
  CsvColumns columns;
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string name = Trimmed(header[i]);
    for (const char* known : kCsvColumns) {
      const std::string_view k = known;
      if (name.size() == k.size() &&
          std::equal(name.begin(), name.end(), k.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) ==
                   std::tolower(static_cast<unsigned char>(b));
          }))
        columns.emplace(k, i);
    }
  }
  return columns;
}

CsvValues CsvRowValues(const CsvColumns& columns, const std::vector<std::string>& fields) {
  CsvValues values;
  for (const auto& [name, index] : columns)
    if (index < fields.size()) values[name] = fields[index];
  return values;
}

CsvImportResult ImportMemoryCsv(std::string_view fileBytes, RadioImage& image) {
  CsvImportResult result;
  const std::string text = CsvFileTextToUtf8(fileBytes);
  CsvReader reader(text);
  CsvRow row;
  if (!reader.Next(row)) {
    result.fileProblem = "The file holds no rows.";
    return result;
  }
  const CsvColumns columns = row.unclosedQuote ? CsvColumns{} : CsvColumnsOfHeader(row.fields);
  if (!columns.count("Location") || !columns.count("Frequency")) {
    result.fileProblem = "The first row names no Location and Frequency columns.";
    return result;
  }
  // Rows go into a copy, so the document changes at once or not at all.
  RadioImage next = image;
  while (reader.Next(row)) {
    if (row.unclosedQuote) {
      Skip(result, row.number, UnclosedQuoteReason(row), row.lastLine - row.number + 1, true);
      continue;
    }
    const CsvChannel channel = MemoryRecordFromCsv(CsvRowValues(columns, row.fields), next);
    if (!channel.reason.empty()) {
      Skip(result, row.number, channel.reason);
      continue;
    }
    next.SetMemoryRecord(channel.slot, channel.record);
    ++result.taken;
    for (const std::string& note : channel.notes) {
      // Listed up to the same bound as the skipped rows, and counted beyond it.
      ++result.changedCount;
      if (result.changed.size() < kListedSkippedRows) result.changed.push_back({row.number, note});
    }
  }
  if (result.taken > 0) {
    next.SetModifiedFlag(image.ModifiedFlag());
    image = next;
  }
  return result;
}

std::string CsvImportReport(const CsvImportResult& result) {
  if (!result.fileProblem.empty()) return result.fileProblem + "\n";
  std::string out;
  for (const CsvSkippedRow& s : result.skipped)
    out += "Row " + std::to_string(s.row) + ": " + s.reason + "\n";
  int listed = 0;
  for (const CsvSkippedRow& s : result.skipped) listed += s.rows;
  if (result.skippedCount > listed)
    out += "\xE2\x80\xA6 and " + std::to_string(result.skippedCount - listed) + " more rows\n";
  if (!result.changed.empty() && !result.skipped.empty()) out += "\nTaken with a change:\n";
  for (const CsvSkippedRow& c : result.changed)
    out += "Row " + std::to_string(c.row) + ": " + c.reason + "\n";
  if (result.changedCount > static_cast<int>(result.changed.size()))
    out += "\xE2\x80\xA6 and " +
           std::to_string(result.changedCount - static_cast<int>(result.changed.size())) +
           " more changes\n";
  return out;
}

std::string CsvImportSummary(const std::string& fileName, const CsvImportResult& result) {
  if (!result.fileProblem.empty())
    return fileName + " was not imported; the document is unchanged.";
  const auto skipped = static_cast<std::size_t>(result.skippedCount);
  if (result.taken == 0)
    return fileName + ": no channel could be imported; the document is unchanged. " +
           Counted(skipped, "row", "rows") + " skipped:";
  std::string text = fileName + ": " + Counted(result.taken, "channel", "channels") + " imported";
  if (skipped > 0) text += ", " + Counted(skipped, "row", "rows") + " skipped";
  std::size_t changedRows = 0;
  for (std::size_t i = 0; i < result.changed.size(); ++i)
    if (i == 0 || result.changed[i].row != result.changed[i - 1].row) ++changedRows;
  if (changedRows > 0) text += ", " + Counted(changedRows, "row", "rows") + " changed";
  return text + (skipped == 0 && changedRows == 0 ? "." : ":");
}

}  // namespace orb
