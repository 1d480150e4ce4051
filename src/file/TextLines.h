#pragma once
// Splits 8-bit file text into lines: LF ends a line, a CR before it is dropped, and a last line
// without a line end still counts.

#include <string_view>
#include <vector>

namespace orb {

std::vector<std::string_view> SplitLines(std::string_view bytes);

}  // namespace orb
