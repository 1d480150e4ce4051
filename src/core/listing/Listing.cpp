/*
 * Builds the printed listing. ListingSections collects each section's entry lines and drops the
 * empty ones. BuildListing turns those record bytes into UTF-8, and LayoutListing places the lines
 * on pages through PageWriter, which keeps the page list and writes text at a given line index.
 * ListingText then joins the pages with form feeds.
 */
#include "listing/Listing.h"

#include "image/MarketType.h"
#include "image/TextCodec.h"
#include "listing/ListingLines.h"

namespace orb {
namespace {

// Entry lines use lines up to 59 of a page; a later heading (with the empty line above it) is
// started on the page only while the next free line is at most 57.
constexpr int kLastEntryLine = kListingLinesPerPage - 1;
// With 60 lines a page these are 59 and 57.
constexpr int kLastLineBeforeHeading = kListingLinesPerPage - 3;

void AddIfPresent(std::vector<std::string>& lines, std::string line) {
  if (!line.empty()) lines.push_back(std::move(line));
}

class PageWriter {
 public:
  explicit PageWriter(std::string_view caption) : caption_(caption) { NewPage(); }

  // The page grows to reach the line, and any skipped lines stay empty strings.
  void Put(int line, std::string text) {
    ListingPage& page = pages_.back();
    if (static_cast<int>(page.size()) <= line) page.resize(static_cast<std::size_t>(line) + 1);
    page[static_cast<std::size_t>(line)] = std::move(text);
  }
  void NewPage() {
    pages_.emplace_back();
    Put(0, caption_);
  }
  // Moves the pages out, which leaves the writer empty.
  std::vector<ListingPage> Take() { return std::move(pages_); }

 private:
  std::string caption_;
  std::vector<ListingPage> pages_;
};

}  // namespace

std::vector<ListingSection> ListingSections(const RadioImage& image) {
  const char market = MarketCode(image);
  std::vector<ListingSection> sections;

  ListingSection memory{"Memory Channel", {}};
  // Memory slots are numbered from 1.
  for (int slot = 1; slot <= kLastMemoryIndex; ++slot)
    AddIfPresent(memory.lines, MemoryListingLine(image, slot));
  sections.push_back(std::move(memory));

  ListingSection vfo{"VFO", {}};
  for (int band = 0; band < kBandCount; ++band)
    AddIfPresent(vfo.lines, VfoListingLine(image, band));
  sections.push_back(std::move(vfo));

  ListingSection call{"CALL Channel", {}};
  for (int slot = 0; slot < kCallSlotCount; ++slot)
    AddIfPresent(call.lines, CallListingLine(image, slot));
  sections.push_back(std::move(call));

  ListingSection dtmf{"DTMF Memory", {}};
  for (int slot = 0; slot < kDtmfSlotCount; ++slot)
    AddIfPresent(dtmf.lines, DtmfListingLine(image, slot));
  sections.push_back(std::move(dtmf));

  sections.push_back({"Radio Menu", RadioMenuListingLines(image)});
  sections.push_back(
      {HasPosiray(market) ? "POSIRAY Menu" : "APRS Menu", PacketMenuListingLines(image)});
  sections.push_back({"SSTV Menu", SstvMenuListingLines(image)});
  if (HasAerolink(market)) sections.push_back({"Aerolink Menu", AerolinkMenuListingLines(image)});
  return sections;
}

std::vector<ListingPage> LayoutListing(std::string_view caption, std::string_view comment,
                                       const std::vector<ListingSection>& sections) {
  PageWriter pages(caption);
  int next = 2;
  if (!comment.empty()) {
    pages.Put(2, "Comment");
    pages.Put(3, std::string(comment));
    next = 5;
  }
  bool first = true;
  for (const ListingSection& section : sections) {
    if (first) {
      first = false;
    } else {
      if (next > kLastLineBeforeHeading) {
        pages.NewPage();
        next = 1;
      }
      ++next;  // one empty line above every later heading
    }
    pages.Put(next++, section.heading);
    for (const std::string& line : section.lines) {
      if (next > kLastEntryLine) {
        pages.NewPage();
        next = 2;
      }
      pages.Put(next++, line);
    }
  }
  return pages.Take();
}

std::vector<ListingPage> BuildListing(const RadioImage& image, std::string_view caption,
                                      std::string_view comment) {
  const char market = MarketCode(image);
  std::vector<ListingSection> sections = ListingSections(image);
  for (ListingSection& section : sections)
    for (std::string& line : section.lines) line = BytesToUtf8(line, market);
  return LayoutListing(caption, BytesToUtf8(comment, market), sections);
}

std::string ListingText(const std::vector<ListingPage>& pages) {
  std::string text;
  bool first = true;
  for (const ListingPage& page : pages) {
    // Pages are separated by a line holding only a form feed.
    if (!first) text += "\f\n";
    first = false;
    for (const std::string& line : page) {
      text += line;
      text += '\n';
    }
  }
  return text;
}

}  // namespace orb
