#pragma once
// Draws the listing's pages (Listing.h) on a printer or a PDF writer: 60 lines of height
// H = page height / 60 device units, line n at y = n * H, every line from x = 200 device units,
// in the document's font at H - 5 units. A line wider than the page is narrowed to fit.

#include <string>
#include <vector>

#include "listing/Listing.h"

class QPagedPaintDevice;
class QPageSize;

namespace orb {

// Paints every page, starting a new device page for each after the first. False when the device
// could not be painted on (a printer that failed to start, a PDF file that cannot be written).
// `marketCode` picks the font (the Japanese market's names hold katakana).
bool PaintListing(QPagedPaintDevice& device, const std::vector<ListingPage>& pages,
                  char marketCode);

// The listing as the bytes of a PDF file (titled "ORB-Q480") on pages of `pageSize`. It is
// painted in memory, so that a file is written only once the whole document exists, and then
// saved as documents are. Empty when it could not be painted.
std::string ListingPdf(const std::vector<ListingPage>& pages, char marketCode,
                       const QPageSize& pageSize);

}  // namespace orb
