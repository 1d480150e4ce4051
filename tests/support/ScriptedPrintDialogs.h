#pragma once
// Print dialogs for tests: whether a printer is installed, the answer of the print dialog (which,
// when it prints, sends the job to a PDF file so the pages can be counted), the print preview
// (closed at once, or printed from into the same file; or the real preview window) and the PDF
// name the export asks for.

#include <QPrinter>
#include <QString>

#include "services/PrintDialogs.h"

namespace orb {

class ScriptedPrintDialogs : public PrintDialogs {
 public:
  bool HasPrinter() override { return hasPrinter; }
  bool Ask(QPrinter& printer, QWidget*) override {
    ++asked;
    jobTitle = printer.docName();
    if (printTo.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printTo);
    return true;
  }
  bool Preview(QPrinter& printer, QWidget* parent,
               const std::function<void(QPrinter&)>& paint) override {
    ++previewed;
    if (realPreview) return QtPrintDialogs().Preview(printer, parent, paint);
    if (printTo.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printTo);
    paint(printer);
    return true;
  }
  QString AskPdfFileName(QWidget*, const QString& proposedPath) override {
    proposedPdf = proposedPath;
    return pdfAnswer;
  }

  bool hasPrinter = true;
  // The file the "printer" writes; empty answers the print dialog with Cancel and closes the
  // preview without printing.
  QString printTo;
  // Shows Qt's own preview window instead.
  bool realPreview = false;
  int previewed = 0;
  // The answer to the PDF name question; empty is Cancel.
  QString pdfAnswer;
  int asked = 0;
  QString jobTitle;
  QString proposedPdf;
};

}  // namespace orb
