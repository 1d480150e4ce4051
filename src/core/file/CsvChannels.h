#pragma once
// Memory channels as generic channel CSV, the layout radio amateurs use to move channel lists
// between radios, spreadsheets and programming tools. One row per channel under a header row;
// columns are found by their header name, extra columns are ignored and missing ones are empty.
//
// A row becomes a memory record by the rules an edit in the memory editor follows: the band
// plan of the market, fitting to the step raster, the tone and DCS code tables and the name's
// character set and length. A row those rules cannot take is skipped with its reason.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "image/RadioImage.h"

namespace orb {

inline constexpr std::array<const char*, 21> kCsvColumns = {
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE"};

// Location of memory slot 1..220 in the file: 1..200 for the channels, 201..220 for the edges
// L0, U0 .. L9, U9 in that order (the slot number itself).

// The row of memory slot `slot` (UTF-8), in the order of kCsvColumns.
std::vector<std::string> MemoryCsvRow(const RadioImage& image, int slot);
// The whole file: the header row and one row for every used memory channel, UTF-8, CR LF.
std::string ExportMemoryCsv(const RadioImage& image);

// A row by column name (UTF-8 values; a column that is not there is empty).
using CsvValues = std::map<std::string, std::string>;

// The known columns a header row names, by their place in the row; spreadsheets sometimes change
// the case of a name.
using CsvColumns = std::map<std::string, std::size_t>;
CsvColumns CsvColumnsOfHeader(const std::vector<std::string>& header);
// The values of a row under the columns.
CsvValues CsvRowValues(const CsvColumns& columns, const std::vector<std::string>& fields);

struct CsvChannel {
  int slot = 0;        // 1..220 when the row was taken
  std::string record;  // the memory record for that slot
  std::string reason;  // why the row was not taken; empty when it was
  // What taking the row changed of it (a frequency moved onto the step raster, a name cut).
  std::vector<std::string> notes;
};
// The memory record a row becomes in a document of `image`'s market type.
CsvChannel MemoryRecordFromCsv(const CsvValues& row, const RadioImage& image);

struct CsvSkippedRow {
  int row = 0;  // row of the file, the header being row 1
  std::string reason;
  int rows = 1;  // rows of the file it stands for (more for a quoted field left open)
};

// A report lists this many skipped rows and counts the rest, so that a file of junk lines
// cannot make a report of millions of lines.
inline constexpr std::size_t kListedSkippedRows = 100;

struct CsvImportResult {
  int taken = 0;
  // Every row that was not taken (a quoted field left open counts each row it covers).
  int skippedCount = 0;
  // The first kListedSkippedRows of them, in file order.
  std::vector<CsvSkippedRow> skipped;
  // Rows taken with a change, one entry per change: the first kListedSkippedRows of them, and
  // how many there were.
  std::vector<CsvSkippedRow> changed;
  int changedCount = 0;
  // Set when the file is no channel list at all; nothing was taken then.
  std::string fileProblem;
};

// Reads a CSV file's bytes into the memory channels of `image`. Every row that can be taken
// replaces its channel; the others are listed and change nothing. Every row of the file after
// the header is either taken or skipped.
CsvImportResult ImportMemoryCsv(std::string_view fileBytes, RadioImage& image);

// "Row 7: <reason>" lines of the skipped rows, then "… and N more rows" for those not listed,
// then "Row 8: <change>" lines of the rows taken with a change (under a heading when rows were
// skipped too); or the file problem.
std::string CsvImportReport(const CsvImportResult& result);
// The heading of the report: "<file>: 1 channel imported, 2 rows skipped, 1 row changed."
std::string CsvImportSummary(const std::string& fileName, const CsvImportResult& result);

}  // namespace orb
