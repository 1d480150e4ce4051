/*
 * Renders listing pages onto a paged paint device, one text line per fixed slot. ListingPdf runs
 * PaintListing against an in-memory PDF writer and returns the finished bytes, so nothing reaches
 * disk until the caller saves them.
 */
#include "listing/ListingPainter.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "fonts/ProgramFonts.h"

namespace orb {
namespace {

constexpr int kLeftEdge = 200;
constexpr int kFontGap = 5;

}  // namespace

bool PaintListing(QPagedPaintDevice& device, const std::vector<ListingPage>& pages,
                  char marketCode) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const int lineHeight = device.height() / kListingLinesPerPage;
  QFont font = DocumentFont(marketCode);
  // Clamped to at least 1 so that a very short device still gets a valid font size.
  font.setPixelSize(std::max(1, lineHeight - kFontGap));
  painter.setFont(font);
  const QFontMetrics metrics = painter.fontMetrics();
  // Kept at least 1 so that the scale factor below never divides by zero.
  const int width = std::max(1, device.width() - kLeftEdge);

  bool first = true;
  for (const ListingPage& page : pages) {
    // A new page is started before every page except the first. If that fails, painting ends and
    // false is returned.
    if (!first && !device.newPage()) {
      painter.end();
      return false;
    }
    first = false;
    for (std::size_t n = 0; n < page.size(); ++n) {
      // An empty line draws nothing but still takes up its slot, because `top` comes from the
      // index n.
      if (page[n].empty()) continue;
      const QString text = QString::fromStdString(page[n]);
      const int top = static_cast<int>(n) * lineHeight;
      const int advance = metrics.horizontalAdvance(text);
      painter.save();
      painter.translate(kLeftEdge, top);
      // A line wider than the page is narrowed to fit rather than cut at the paper's edge.
      if (advance > width) painter.scale(static_cast<double>(width) / advance, 1.0);
      // The rectangle is at least as wide as the text, and TextDontClip stops it from being cut.
      painter.drawText(QRect(0, 0, std::max(advance, width), lineHeight),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
      painter.restore();
    }
  }
  return painter.end();
}

std::string ListingPdf(const std::vector<ListingPage>& pages, char marketCode,
                       const QPageSize& pageSize) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(QStringLiteral("ORB-Q480"));
    writer.setCreator(QStringLiteral("ORB-Q480"));
    writer.setPageSize(pageSize);
    if (!PaintListing(writer, pages, marketCode)) return {};
  }
  return bytes.toStdString();
}

}  // namespace orb
