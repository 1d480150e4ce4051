#pragma once
// The printer side of printing, behind an interface so tests can answer it.

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace orb {

class PrintDialogs {
 public:
  virtual ~PrintDialogs() = default;
  // Whether the system has a printer installed.
  virtual bool HasPrinter() = 0;
  // Shows the print dialog for `printer`; false when the user cancelled it.
  virtual bool Ask(QPrinter& printer, QWidget* parent) = 0;
  // Shows the pages `paint` draws on `printer` in a preview window, until the user closes it. The
  // preview's own Print button sends the same pages to `printer` by calling `paint` again; true
  // when the user printed that way.
  virtual bool Preview(QPrinter& printer, QWidget* parent,
                       const std::function<void(QPrinter&)>& paint) = 0;
  // Asks where the listing's PDF goes, proposing `proposedPath`; empty when cancelled. A name
  // typed without extension gets ".pdf".
  virtual QString AskPdfFileName(QWidget* parent, const QString& proposedPath) = 0;
};

class QtPrintDialogs : public PrintDialogs {
 public:
  bool HasPrinter() override;
  bool Ask(QPrinter& printer, QWidget* parent) override;
  bool Preview(QPrinter& printer, QWidget* parent,
               const std::function<void(QPrinter&)>& paint) override;
  QString AskPdfFileName(QWidget* parent, const QString& proposedPath) override;
};

}  // namespace orb
