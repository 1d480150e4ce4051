/*
 * Rebuilds image records from the comma-separated payloads the radio answers with. Each Assemble
 * function joins payloads with the commas that keep field positions, then edits the text in place.
 * Fields are found by counting commas from the start, so each edit relies on the fields before it
 * already being in place.
 */
#include "transfer/RecordAssembly.h"

#include "image/MarketType.h"

namespace orb {
namespace {

// Position of the n-th comma (1-based) or npos.
std::size_t NthComma(std::string_view text, int n) {
  // Asking for zero commas gives npos, and so does a missing n-th comma; callers treat npos as "no
  // such field".
  std::size_t pos = std::string_view::npos;
  std::size_t from = 0;
  for (int i = 0; i < n; ++i) {
    pos = text.find(',', from);
    if (pos == std::string_view::npos) return pos;
    from = pos + 1;
  }
  return pos;
}

bool StartsWithBlanks(std::string_view text, std::size_t count) {
  if (text.size() < count) return false;
  for (std::size_t i = 0; i < count; ++i)
    if (text[i] != ' ') return false;
  return true;
}

}  // namespace

void FillDefaultOffset(std::string& record, char marketCode) {
  const std::size_t before = NthComma(record, ChannelField::Offset);
  if (before == std::string::npos) return;
  const std::size_t after = record.find(',', before + 1);
  const std::size_t end = after == std::string::npos ? record.size() : after;
  // Only an empty field 11 is filled: the next comma, or the end, sits right after the comma
  // before it.
  if (end != before + 1) return;

  const std::size_t freqStart = NthComma(record, ChannelField::RxFrequency) + 1;
  // The third character of field 1 picks the offset. A record shorter than that yields '\0', which
  // is below '3' and keeps the 600 kHz default.
  const char hundreds = freqStart + 2 < record.size() ? record[freqStart + 2] : '\0';
  const char* offset = "000600000";
  if (hundreds >= '3') offset = marketCode == kMarketEurope ? "001600000" : "005000000";
  record.insert(before + 1, offset);
}

void SwapLockoutAndAm(std::string& record) {
  // The radio sends the AM mode where the record keeps the lockout, and the lockout after it.
  const std::size_t c12 = NthComma(record, ChannelField::Lockout);
  if (c12 == std::string::npos) return;
  const std::size_t c13 = record.find(',', c12 + 1);
  if (c13 == std::string::npos) return;
  std::size_t c14 = record.find(',', c13 + 1);
  // Field 13 may be the last field and run to the end of the record.
  if (c14 == std::string::npos) c14 = record.size();
  const std::string am = record.substr(c12 + 1, c13 - c12 - 1);
  const std::string lockout = record.substr(c13 + 1, c14 - c13 - 1);
  record.replace(c12 + 1, c14 - c12 - 1, lockout + "," + am);
}

void InsertEmptyLockout(std::string& record) {
  const std::size_t c12 = NthComma(record, ChannelField::Lockout);
  if (c12 == std::string::npos) return;
  // Inserting before comma 12 leaves an empty field there and shifts the old field 12 and those
  // after it one place right; "..,A,B," becomes "..,,A,B" once the trailing comma is dropped.
  record.insert(c12, 1, ',');
  if (!record.empty() && record.back() == ',') record.pop_back();
}

std::string AssembleMemoryRecord(std::string_view receive, std::string_view transmit,
                                 std::string_view name, bool edge, char marketCode) {
  std::string record(receive);
  FillDefaultOffset(record, marketCode);
  if (edge) {
    // A transmit payload under 5 characters counts as no data and becomes empty fields.
    if (transmit.size() < 5) {
      record += ",,,,";
    } else {
      record += ',';
      record += transmit;
      record += ",,";
    }
    record += name;
  } else {
    if (transmit.empty()) {
      record += ",,";
    } else {
      record += ',';
      record += transmit;
    }
    record += ",,";
    // The radio pads an unnamed channel with blanks.
    if (!StartsWithBlanks(name, 7)) record += name;
  }
  SwapLockoutAndAm(record);
  return record;
}

std::string AssembleCallRecord(int channel, std::string_view receive, std::string_view transmit,
                               char marketCode) {
  // The channel number becomes field 0, so the comma counting in FillDefaultOffset and
  // InsertEmptyLockout includes its comma.
  std::string record = std::to_string(channel) + ",";
  record += receive;
  FillDefaultOffset(record, marketCode);
  if (!transmit.empty()) {
    record += ',';
    record += transmit;
    record += ",,";
  } else {
    record += ",,,,";
  }
  InsertEmptyLockout(record);
  return record;
}

std::string AssemblePoweredVfoRecord(std::string_view payload, std::string_view power) {
  std::string record(payload);
  record += ",,,";
  record += power;
  record += ',';
  InsertEmptyLockout(record);
  return record;
}

std::string AssembleVfoRecord(std::string_view payload) {
  std::string record(payload);
  record += ",,,,,";
  InsertEmptyLockout(record);
  return record;
}

std::string DtmfCodeToRadio(std::string_view code) {
  std::string out(code);
  for (char& c : out) {
    if (c == '*') c = 'E';
    if (c == '#') c = 'F';
  }
  return out;
}

std::string DtmfCodeFromRadio(std::string_view code) {
  std::string out(code);
  for (char& c : out) {
    if (c == 'E') c = '*';
    if (c == 'F') c = '#';
  }
  return out;
}

std::string AssembleDtmfRecord(std::string_view code, std::string_view name) {
  return DtmfCodeFromRadio(code) + "," + std::string(name);
}

}  // namespace orb
