/*
 * Checks how a help page's HTML is cut down to the commands a window offers. If and unless marks
 * keep or drop their text by a predicate, and the marks themselves vanish. Other HTML comments
 * stay.
 */
#include "help/HelpPage.h"

#include <gtest/gtest.h>

#include <set>

namespace orb {
namespace {

// std::less<> lets count look up a string_view without building a std::string first.
std::string Page(std::string_view html, std::set<std::string, std::less<>> available) {
  return HelpPageFor(html, [&](std::string_view c) { return available.count(c) != 0; });
}

TEST(HelpPage, DescribesOnlyTheCommandsTheWindowCarries) {
  const std::string html =
      "File: Open<!--if Print-->, Print<!--end-->.<!--unless Print--> No printing.<!--end-->";
  EXPECT_EQ(Page(html, {}), "File: Open. No printing.");
  EXPECT_EQ(Page(html, {"Print"}), "File: Open, Print.");
}

TEST(HelpPage, AnyOfSeveralCommandsAndNestedMarks) {
  const std::string html =
      "<!--if Read|Write-->Radio<!--if Write--> and writing<!--end-->.<!--end--><!-- note -->";
  EXPECT_EQ(Page(html, {}), "<!-- note -->");
  EXPECT_EQ(Page(html, {"Read"}), "Radio.<!-- note -->");
  EXPECT_EQ(Page(html, {"Write"}), "Radio and writing.<!-- note -->");
}

TEST(HelpPage, UnclosedMarksDoNotLoseTheRestOfThePage) {
  // A stray end mark is dropped, and an unclosed plain comment stays as text; an unclosed if,
  // below, runs to the end of the page.
  EXPECT_EQ(Page("a<!--end-->b<!-- open", {}), "ab<!-- open");
  EXPECT_EQ(Page("a<!--if Sort-->b", {"Sort"}), "ab");
  EXPECT_EQ(Page("a<!--if Sort-->b", {}), "a");
}

}  // namespace
}  // namespace orb
