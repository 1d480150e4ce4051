#pragma once
// The printed listing of the whole document: the comment, every channel and DTMF memory, and
// every menu setting as "label : value" lines, laid out on pages of 60 lines with the window
// caption on line 0 of each page. Printer, PDF and the command line all use these pages; the
// painter only draws line n of a page at n times the line height.

#include <string>
#include <string_view>
#include <vector>

#include "image/RadioImage.h"

namespace orb {

inline constexpr int kListingLinesPerPage = 60;

// One section of the listing: its heading and its entry lines (record bytes of the market's
// character set). Entries that do not apply are already left out.
struct ListingSection {
  std::string heading;
  std::vector<std::string> lines;
};

// The sections in print order: "Memory Channel", "VFO", "CALL Channel", "DTMF Memory",
// "Radio Menu", "POSIRAY Menu" or "APRS Menu", "SSTV Menu", and "Aerolink Menu" for the
// U.S.A./Canada market.
std::vector<ListingSection> ListingSections(const RadioImage& image);

// A page: line n at index n, up to its last used line; lines in between are empty.
using ListingPage = std::vector<std::string>;

// Lays the sections out on pages: the caption on line 0 of every page, the comment block when the
// comment is not empty, one empty line above each later heading, and a heading that would land
// below line 58 moved to the next page. Texts are taken as they are.
std::vector<ListingPage> LayoutListing(std::string_view caption, std::string_view comment,
                                       const std::vector<ListingSection>& sections);

// The whole listing as UTF-8 text: `caption` is UTF-8 already (the window caption), `comment`
// and the records are bytes of the document's market.
std::vector<ListingPage> BuildListing(const RadioImage& image, std::string_view caption,
                                      std::string_view comment);

// Plain text of the pages: each page's lines, each ended by "\n", with a line holding only a
// form feed between two pages.
std::string ListingText(const std::vector<ListingPage>& pages);

}  // namespace orb
