/*
 * Joins printing, print preview and PDF export to the window's File menu. All three build their
 * pages through Pages(), so printed, previewed and exported listings match. Printing and preview
 * go through the print dialogs service, which may be absent. Export renders the bytes with
 * ListingPdf and writes them with SaveFileBytes. Refused jobs and failed writes are reported
 * through the message boxes service.
 */
#include "window/PrintCommands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QPageSize>
#include <QPrinter>

#include "document/Document.h"
#include "file/FileIo.h"
#include "listing/ListingPainter.h"
#include "messages/UserTexts.h"
#include "services/MessageBoxes.h"
#include "services/PrintDialogs.h"
#include "services/PrintJobStatus.h"
#include "window/MainActions.h"

namespace orb {
namespace {

constexpr const char* kJobTitle = "ORB-Q480";

// Letter where the user's locale measures in inches, A4 everywhere else.
QPageSize LocalPageSize() {
  return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
             ? QPageSize(QPageSize::Letter)
             : QPageSize(QPageSize::A4);
}

}  // namespace

PrintCommands::PrintCommands(const WindowContext& window)
    : QObject(&window.window), window_(window) {
  MainActions& actions = window.actions;
  connect(actions.Print, &QAction::triggered, this, &PrintCommands::PrintImage);

  ExportPdfItem = new QAction(QStringLiteral("Export P&DF..."), &window.window);
  ExportPdfItem->setObjectName(QStringLiteral("ExportPdfItem"));
  const QList<QAction*> items = actions.FileMenu->actions();
  // If Print is not in the menu, or is its last item, the insert point is nullptr and Qt appends
  // Export PDF at the end of the menu.
  const qsizetype print = items.indexOf(actions.Print);
  actions.FileMenu->insertAction(
      print >= 0 && print + 1 < items.size() ? items[print + 1] : nullptr, ExportPdfItem);
  connect(ExportPdfItem, &QAction::triggered, this, &PrintCommands::ExportPdf);

  PrintPreviewItem = new QAction(QStringLiteral("Print Pre&view..."), &window.window);
  PrintPreviewItem->setObjectName(QStringLiteral("PrintPreviewItem"));
  // Preview goes directly before Print, whatever Export PDF's position.
  actions.FileMenu->insertAction(actions.Print, PrintPreviewItem);
  connect(PrintPreviewItem, &QAction::triggered, this, &PrintCommands::PrintPreview);

  window.host.SetCommandAvailable(MainCommand::Print, true);
}

std::vector<ListingPage> PrintCommands::Pages() const {
  const Document& document = window_.document;
  // The window title is read at call time, so every page carries the caption as it is now.
  return BuildListing(document.Image(), window_.window.windowTitle().toStdString(),
                      document.Comment());
}

bool PrintCommands::Paint(QPagedPaintDevice& device) const {
  return PaintListing(device, Pages(), window_.document.MarketCode());
}

void PrintCommands::SetUpJob(QPrinter& printer) {
  printer.setDocName(QString::fromLatin1(kJobTitle));
  printer.setCreator(QString::fromLatin1(kJobTitle));
}

bool PrintCommands::PrintOn(QPrinter& printer) const {
  // The && short-circuits: a paint that fails skips the job-status check and already counts as
  // refused.
  return Paint(printer) && !PrintJobFailed(printer);
}

void PrintCommands::PrintImage() {
  PrintDialogs* dialogs = window_.services.printDialogs;
  // With no dialogs service or no printer there is only a warning, and no printer object is ever
  // built.
  if (dialogs == nullptr || !dialogs->HasPrinter()) {
    window_.services.messages->Warning(kNoDefaultPrinterText);
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  SetUpJob(printer);
  // A cancelled print dialog returns without any message.
  if (!dialogs->Ask(printer, &window_.window)) return;
  if (!PrintOn(printer)) window_.services.messages->Error(kPrintJobRefusedText);
}

void PrintCommands::PrintPreview() {
  PrintDialogs* dialogs = window_.services.printDialogs;
  if (dialogs == nullptr) return;
  // Asked before the printer is built, so that a machine without a printer gets the locale page
  // size below.
  const bool hasPrinter = dialogs->HasPrinter();
  QPrinter printer(QPrinter::HighResolution);
  SetUpJob(printer);
  // Without a printer the preview shows the pages as "Export PDF..." lays them out.
  if (!hasPrinter) printer.setPageSize(LocalPageSize());
  // The preview paints its pages; its Print button paints them once more, on the printer.
  bool painted = true;
  // painted is captured by reference and holds the result of the last paint the preview made. An
  // error is shown only when the preview reports a print and then either that paint or the job
  // failed.
  const bool printed = dialogs->Preview(
      printer, &window_.window, [this, &painted](QPrinter& target) { painted = Paint(target); });
  if (printed && (!painted || PrintJobFailed(printer)))
    window_.services.messages->Error(kPrintJobRefusedText);
}

void PrintCommands::ExportPdf() {
  PrintDialogs* dialogs = window_.services.printDialogs;
  if (dialogs == nullptr) return;
  const std::string& name = window_.document.Name();
  const QFileInfo document(QString::fromStdString(name));
  // For an absolute document path the proposal sits beside the document: "/data/radio.480"
  // proposes "/data/radio.pdf". A relative or empty name falls back to the remembered dialog
  // folder.
  const QString folder = document.isAbsolute()
                             ? document.absolutePath()
                             : QString::fromStdString(window_.files.DialogFolder());
  const QString proposed = QDir(folder).filePath(document.completeBaseName() + ".pdf");
  const QString path = dialogs->AskPdfFileName(&window_.window, proposed);
  // A cancelled file dialog returns quietly.
  if (path.isEmpty()) return;
  MessageBoxes& messages = *window_.services.messages;
  // Refused before any painting: a name without ".pdf", the document's own file, a target that
  // cannot be made (a pipe or device in its place would hold the window).
  if (!CanSaveOutputTo(path, ".pdf", {QString::fromStdString(name)}).ok) {
    messages.Error(kFileOpenErrorText);
    return;
  }
  const std::string pdf = ListingPdf(Pages(), window_.document.MarketCode(), LocalPageSize());
  // An empty result means the listing could not be rendered, and it is reported as a write error
  // before any file is touched.
  if (pdf.empty()) {
    messages.Error(kFileWriteErrorText);
    return;
  }
  if (const FileResult saved = SaveFileBytes(path, pdf); !saved.ok)
    messages.Error(SaveFailureMessage(saved));
}

}  // namespace orb
