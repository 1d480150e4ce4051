#pragma once
// Reading the line structure shared by the .480 file and the companion's .q4 file.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orb {

// LF ends a line, a CR before it is dropped, and a last line without a line end still counts.
std::vector<std::string_view> SplitLines(std::string_view bytes);

// A section header line and the section number it starts (0 means "no section").
using SectionHeader = std::pair<std::string_view, int>;

// Walks a sectioned file: line 1 is skipped whatever it holds, line 2 is the comment, and from
// line 3 on every tab becomes a comma. A line equal to a header (exact, case-sensitive) switches
// the section and sets the item counter to 0; any other line goes to `handle` with the current
// section and counter. Lines before the first header go nowhere.
void ReadSections(
    std::string_view bytes, const std::vector<SectionHeader>& headers, std::string& comment,
    const std::function<void(int section, int& counter, const std::string& line)>& handle);

}  // namespace orb
