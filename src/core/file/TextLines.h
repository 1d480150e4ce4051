#pragma once
// Reading the line structure shared by the .480 file and the companion's .q4 file.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orb {

// Walks the lines of a text one at a time without copying them: LF ends a line, a CR before it
// is dropped, and a last line without a line end still counts. A file of nothing but line feeds
// costs no more memory than the file itself.
class LineCursor {
 public:
  explicit LineCursor(std::string_view bytes) : bytes_(bytes) {}
  // The next line into `line`; false at the end of the text.
  bool Next(std::string_view& line);

 private:
  std::string_view bytes_;
  std::size_t start_ = 0;
};

// A line as the radio image can hold it: a record slot or menu item ends at its first NUL
// byte, so the bytes after one are never kept. Lines are cut there before anything else is
// decided, so that a line is a header, a record or an item by what the image will hold; a
// record saved from it then reads back as the same kind of line.
std::string_view TextBeforeNul(std::string_view line);

// A section header line and the section number it starts (0 means "no section").
using SectionHeader = std::pair<std::string_view, int>;

// Walks a sectioned file: line 1 is skipped whatever it holds, line 2 is the comment, and from
// line 3 on every tab becomes a comma. A line equal to a header (exact, case-sensitive) switches
// the section and sets the item counter to 0 (lines are cut at a NUL first, TextBeforeNul); any
// other line goes to `handle` with the current section and counter. Lines before the first header
// go nowhere.
//
// `fixedItems`, when given, holds for each section number how many lines right after its
// header are items whatever they say: there a text that looks like a header stays an item.
void ReadSections(
    std::string_view bytes, const std::vector<SectionHeader>& headers, std::string& comment,
    const std::function<void(int section, int& counter, const std::string& line)>& handle,
    const std::vector<int>* fixedItems = nullptr);

// The section number of a header line, or 0 for any other line.
int HeaderSection(std::string_view line, const std::vector<SectionHeader>& headers);

}  // namespace orb
