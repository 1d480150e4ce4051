#pragma once
// Printing the document's listing: "&Print..." (and the toolbar's "Print") through the print
// dialog on the chosen printer, "Print Pre&view..." before it, which shows the pages printing
// would produce, and "Export P&DF..." after it, which writes the same pages to a PDF file for
// users without a printer. A job the printer or the print system refuses is reported.

#include <QObject>
#include <vector>

#include "listing/Listing.h"
#include "window/WindowContext.h"

class QAction;
class QPagedPaintDevice;
class QPrinter;

namespace orb {

class PrintCommands : public QObject {
  Q_OBJECT
 public:
  // Joins the window's Print action, adds "Print Pre&view..." before it and "Export P&DF..." after
  // it; owned by the window.
  explicit PrintCommands(const WindowContext& window);

  void PrintImage();
  void PrintPreview();
  void ExportPdf();

  QAction* ExportPdfItem = nullptr;
  QAction* PrintPreviewItem = nullptr;

 private:
  // The listing of the document as the window shows it now (its caption on every page).
  std::vector<ListingPage> Pages() const;
  bool Paint(QPagedPaintDevice& device) const;
  // Names the job "ORB-Q480".
  static void SetUpJob(QPrinter& printer);
  // Paints the listing as a job on `printer`; false when the job failed or was refused.
  bool PrintOn(QPrinter& printer) const;

  WindowContext window_;
};

}  // namespace orb
