#pragma once
// Comma-separated text as spreadsheets write it: fields in double quotes may hold commas, line
// ends and doubled quotes; lines end with CR LF or LF. A quote opens a quoted field only as its
// first character; anywhere else (5" ANT) it is an ordinary character, as common CSV readers
// take it, so that one stray quote cannot swallow the rows after it. Files come from other
// programs, so the bytes are taken as UTF-8 (with or without a byte order mark) when they are valid
// UTF-8, and as Windows-1252 otherwise.

#include <string>
#include <string_view>
#include <vector>

namespace orb {

struct CsvRow {
  int number = 0;    // the line of the file the row starts on: the first line is 1
  int lastLine = 0;  // the line it ends on (a quoted field may hold line ends)
  std::vector<std::string> fields;
  // The row ends inside a quoted field that is never closed: it runs to the end of the file.
  bool unclosedQuote = false;
};

// The file's bytes as UTF-8.
std::string CsvFileTextToUtf8(std::string_view bytes);

// Reads UTF-8 text one row at a time, so that a file of a million short lines never holds more
// than one row. Blank lines give no row; a quote left open makes the last row, marked
// `unclosedQuote`.
class CsvReader {
 public:
  // `separator` is ',' for a file, '\t' for cells a spreadsheet copied as text.
  explicit CsvReader(std::string_view text, char separator = ',')
      : text_(text), separator_(separator) {}
  // The next row into `row`; false at the end of the text.
  bool Next(CsvRow& row);

 private:
  std::string_view text_;
  char separator_ = ',';
  std::size_t at_ = 0;
  int line_ = 1;
};

// Every row of the text (CsvReader).
std::vector<CsvRow> ParseCsv(std::string_view text, char separator = ',');

// One field as written: quoted when it holds a comma, a quote or a line end.
std::string CsvField(std::string_view text);

// A free text cell (a channel name) that stays text in a spreadsheet: control characters are
// left out, and a text that a spreadsheet would take as a formula (starting with "=", "+", "-",
// "@", a tab or a carriage return, or with apostrophes before such a character) gets a leading
// apostrophe, the spreadsheets' own mark for "this is text".
std::string InertCsvText(std::string_view utf8);
// The text of such a cell as read back: the apostrophe InertCsvText added is taken off again, so
// a name that itself starts with an apostrophe comes back as it was.
std::string CsvTextValue(std::string_view cell);
// Fields joined with commas, with CR LF after them.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace orb
