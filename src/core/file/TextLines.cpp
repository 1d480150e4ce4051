#include "file/TextLines.h"

#include <algorithm>

namespace orb {

bool LineCursor::Next(std::string_view& line) {
  if (start_ >= bytes_.size()) return false;
  std::size_t end = bytes_.find('\n', start_);
  // With "a\n" the line is "a" and next is 2, the text size, so a final LF adds no empty line.
  const std::size_t next = end == std::string_view::npos ? bytes_.size() : end + 1;
  if (end == std::string_view::npos) end = bytes_.size();
  line = bytes_.substr(start_, end - start_);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  start_ = next;
  return true;
}

std::string_view TextBeforeNul(std::string_view line) {
  return line.substr(0, line.find('\0'));
}

int HeaderSection(std::string_view line, const std::vector<SectionHeader>& headers) {
  for (const auto& [text, number] : headers)
    if (line == text) return number;
  return 0;
}

void ReadSections(
    std::string_view bytes, const std::vector<SectionHeader>& headers, std::string& comment,
    const std::function<void(int section, int& counter, const std::string& line)>& handle,
    const std::vector<int>* fixedItems) {
  LineCursor lines(bytes);
  std::string_view raw;
  if (!lines.Next(raw)) return;  // line 1: skipped
  if (!lines.Next(raw)) return;
  comment.assign(raw);
  int section = 0;
  int counter = 0;
  std::string line;  // one buffer for every line
  while (lines.Next(raw)) {
    line.assign(TextBeforeNul(raw));
    std::replace(line.begin(), line.end(), '\t', ',');
    // Nothing here raises counter; only a handler that advances it gets past the fixed items of a
    // section.
    const bool fixedItem = fixedItems && section > 0 &&
                           static_cast<std::size_t>(section) < fixedItems->size() &&
                           counter < (*fixedItems)[static_cast<std::size_t>(section)];
    if (!fixedItem) {
      if (const int header = HeaderSection(line, headers)) {
        section = header;
        counter = 0;
        continue;
      }
    }
    if (section != 0) handle(section, counter, line);
  }
}

}  // namespace orb
