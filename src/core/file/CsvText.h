#pragma once
// Comma-separated text as spreadsheets write it: fields in double quotes may hold commas, line
// ends and doubled quotes; lines end with CR LF or LF. Files come from other programs, so the
// bytes are taken as UTF-8 (with or without a byte order mark) when they are valid UTF-8, and as
// Windows-1252 otherwise.

#include <string>
#include <string_view>
#include <vector>

namespace orb {

struct CsvRow {
  int number = 0;  // the row's number in a spreadsheet: the first row of the file is 1
  std::vector<std::string> fields;
};

// The file's bytes as UTF-8.
std::string CsvFileTextToUtf8(std::string_view bytes);

// Splits UTF-8 text into rows. Blank lines give no row; a quote left open runs to the end.
std::vector<CsvRow> ParseCsv(std::string_view text);

// One field as written: quoted when it holds a comma, a quote or a line end.
std::string CsvField(std::string_view text);
// Fields joined with commas, with CR LF after them.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace orb
