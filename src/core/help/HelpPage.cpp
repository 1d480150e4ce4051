/*
 * Filters a help page by its comment marks in one pass. Text between comments is copied only while
 * every open mark allows it. An if or unless mark pushes its outcome, end pops one, and any other
 * comment is copied unchanged.
 */
#include "help/HelpPage.h"

#include <vector>

namespace orb {
namespace {

bool AnyAvailable(std::string_view names, const std::function<bool(std::string_view)>& available) {
  while (!names.empty()) {
    const std::size_t bar = names.find('|');
    // For "Read|Write" it asks about "Read", then "Write"; for the last name find gives npos and
    // substr takes the rest.
    if (available(names.substr(0, bar))) return true;
    if (bar == std::string_view::npos) break;
    names.remove_prefix(bar + 1);
  }
  return false;
}

}  // namespace

std::string HelpPageFor(std::string_view html,
                        const std::function<bool(std::string_view command)>& available) {
  constexpr std::string_view kOpen = "<!--";
  constexpr std::string_view kClose = "-->";
  std::string out;
  out.reserve(html.size());
  std::vector<bool> shown;  // one entry per open mark: whether its text is kept
  auto showing = [&] { return shown.empty() || shown.back(); };
  std::size_t pos = 0;
  while (pos < html.size()) {
    const std::size_t start = html.find(kOpen, pos);
    const std::size_t end =
        start == std::string_view::npos ? start : html.find(kClose, start + kOpen.size());
    // A comment without a close ends the scan, and the rest is copied as plain text.
    if (end == std::string_view::npos) {
      if (showing()) out.append(html.substr(pos));
      break;
    }
    if (showing()) out.append(html.substr(pos, start - pos));
    const std::string_view mark = html.substr(start + kOpen.size(), end - start - kOpen.size());
    const std::size_t after = end + kClose.size();
    if (mark.starts_with("if ")) {
      // A mark inside a hidden one is hidden too, whatever its own test says.
      shown.push_back(showing() && AnyAvailable(mark.substr(3), available));
    } else if (mark.starts_with("unless ")) {
      shown.push_back(showing() && !AnyAvailable(mark.substr(7), available));
    } else if (mark == "end") {
      if (!shown.empty()) shown.pop_back();
    } else if (showing()) {
      out.append(html.substr(start, after - start));  // an ordinary comment
    }
    pos = after;
  }
  return out;
}

}  // namespace orb
