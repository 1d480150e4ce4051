#include "file/CsvText.h"

#include "image/TextCodec.h"

namespace orb {
namespace {

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// Whether `s` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + extra >= s.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto d = static_cast<unsigned char>(s[i + k]);
      if (!IsContinuation(d)) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
      return false;
    i += extra + 1;
  }
  return true;
}

bool IsBlank(const std::vector<std::string>& fields) {
  for (const std::string& f : fields)
    if (f.find_first_not_of(" \t") != std::string::npos) return false;
  return true;
}

// Whether a cell holding `text` gets the leading apostrophe: a text a spreadsheet would run as a
// formula, and also one that starts with apostrophes before such a text, so that the apostrophe
// the import takes off is always the one the export added ("'=A" goes out as "''=A").
bool NeedsTextMark(std::string_view text) {
  const std::size_t first = text.find_first_not_of('\'');
  return first != std::string_view::npos &&
         std::string_view("=+-@\t\r").find(text[first]) != std::string_view::npos;
}

}  // namespace

std::string CsvFileTextToUtf8(std::string_view bytes) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (bytes.substr(0, kBom.size()) == kBom) bytes.remove_prefix(kBom.size());
  if (IsValidUtf8(bytes)) return std::string(bytes);
  // The Western Windows code page: every byte but five has a character.
  return BytesToUtf8(bytes, '1');
}

bool CsvReader::Next(CsvRow& row) {
  row.fields.clear();
  row.unclosedQuote = false;
  std::string field;
  bool fieldStarted = false;  // the current field has any character, an opening quote included
  bool quoted = false;        // inside a quoted part of a field
  while (at_ < text_.size()) {
    row.number = line_;
    for (; at_ < text_.size(); ++at_) {
      const char c = text_[at_];
      if (quoted) {
        if (c == '"') {
          if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
            field += '"';
            ++at_;
          } else {
            quoted = false;
          }
        } else {
          if (c == '\n') ++line_;
          field += c;
        }
        continue;
      }
      if (c == '"' && !fieldStarted) {
        quoted = true;
        fieldStarted = true;
      } else if (c == separator_) {
        row.fields.push_back(std::move(field));
        field.clear();
        fieldStarted = false;
      } else if (c == '\n') {
        break;
      } else if (c == '\r') {
        // A CR counts only as part of a line end.
        if (at_ + 1 < text_.size() && text_[at_ + 1] != '\n') field += c;
        fieldStarted = true;
      } else {
        field += c;
        fieldStarted = true;
      }
    }
    row.lastLine = line_;
    if (quoted) {
      // The quote ran to the end; a line end there ends the last line rather than starting one.
      row.unclosedQuote = true;
      if (!text_.empty() && text_.back() == '\n' && row.lastLine > row.number) --row.lastLine;
    }
    if (at_ < text_.size()) {  // the line feed that ended the row
      ++at_;
      ++line_;
    }
    row.fields.push_back(std::move(field));
    if (row.unclosedQuote || !IsBlank(row.fields)) return true;
    row.fields.clear();
    field.clear();
    fieldStarted = false;
  }
  return false;
}

std::vector<CsvRow> ParseCsv(std::string_view text, char separator) {
  std::vector<CsvRow> rows;
  CsvReader reader(text, separator);
  CsvRow row;
  while (reader.Next(row)) rows.push_back(row);
  return rows;
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string InertCsvText(std::string_view utf8) {
  std::string text;
  text.reserve(utf8.size() + 1);
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x20 || c == 0x7F) continue;
    // The C1 controls U+0080..U+009F.
    if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) <= 0x9F &&
        static_cast<unsigned char>(utf8[i + 1]) >= 0x80) {
      ++i;
      continue;
    }
    text += static_cast<char>(c);
  }
  if (NeedsTextMark(text)) text.insert(text.begin(), '\'');
  return text;
}

std::string CsvTextValue(std::string_view cell) {
  if (!cell.empty() && cell[0] == '\'' && NeedsTextMark(cell.substr(1))) cell.remove_prefix(1);
  return std::string(cell);
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) out += ',';
    out += CsvField(fields[i]);
  }
  out += "\r\n";
  return out;
}

}  // namespace orb
