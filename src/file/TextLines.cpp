/*
 * Splits document bytes into lines and walks a sectioned file. ReadSections keeps the current
 * section number and an item counter, and passes both to the handler for each line that is not a
 * header.
 */
#include "file/TextLines.h"

#include "image/RecordFormats.h"

namespace orb {

std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // Empty input yields no lines. A final LF does not add an empty last line: for "a\n", next
  // equals the size and the loop stops.
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    // `next` is worked out before `end` is replaced, so that a last line without an LF still ends
    // the loop. For "a\r\nb" the result is "a" and "b".
    const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = next;
  }
  return lines;
}

void ReadSections(
    std::string_view bytes, const std::vector<SectionHeader>& headers, std::string& comment,
    const std::function<void(int section, int& counter, const std::string& line)>& handle) {
  const std::vector<std::string_view> lines = SplitLines(bytes);
  // With fewer than two lines, `comment` keeps whatever it held before.
  if (lines.size() > 1) comment.assign(lines[1]);
  int section = 0;
  int counter = 0;
  for (std::size_t n = 2; n < lines.size(); ++n) {
    // Headers are compared after tabs become commas, so a header itself must contain no tabs.
    const std::string line = FromTabForm(lines[n]);
    bool isHeader = false;
    for (const auto& [text, number] : headers) {
      if (line == text) {
        section = number;
        counter = 0;
        isHeader = true;
        break;
      }
    }
    // Header lines never reach the handler, and neither does any line before the first header.
    if (!isHeader && section != 0) handle(section, counter, line);
  }
}

}  // namespace orb
