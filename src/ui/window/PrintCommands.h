#pragma once
// Printing the document's listing: "&Print..." (and the toolbar's "Print") through the print
// dialog on the chosen printer, and "Export &PDF..." under "&File", which writes the same pages
// to a PDF file for users without a printer.

#include <QObject>
#include <vector>

#include "listing/Listing.h"
#include "window/WindowContext.h"

class QAction;
class QPagedPaintDevice;

namespace orb {

class PrintCommands : public QObject {
  Q_OBJECT
 public:
  // Joins the window's Print action and adds "Export &PDF..." after it; owned by the window.
  explicit PrintCommands(const WindowContext& window);

  void PrintImage();
  void ExportPdf();

  QAction* ExportPdfItem = nullptr;

 private:
  // The listing of the document as the window shows it now (its caption on every page).
  std::vector<ListingPage> Pages() const;
  bool Paint(QPagedPaintDevice& device) const;

  WindowContext window_;
};

}  // namespace orb
