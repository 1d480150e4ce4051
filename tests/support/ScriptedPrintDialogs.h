#pragma once
// Print dialogs for tests: whether a printer is installed, the answer of the print dialog (which,
// when it prints, sends the job to a PDF file so the pages can be counted) and the PDF name the
// export asks for.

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
  QString AskPdfFileName(QWidget*, const QString& proposedPath) override {
    proposedPdf = proposedPath;
    return pdfAnswer;
  }

  bool hasPrinter = true;
  // The file the "printer" writes; empty answers the print dialog with Cancel.
  QString printTo;
  // The answer to the PDF name question; empty is Cancel.
  QString pdfAnswer;
  int asked = 0;
  QString jobTitle;
  QString proposedPdf;
};

}  // namespace orb
