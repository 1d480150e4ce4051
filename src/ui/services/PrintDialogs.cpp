/*
 * Implements the print services with Qt's printer dialogs. Ask lets the user set up the given
 * QPrinter. Preview shows the pages produced by the caller's paint function and prints with that
 * same function. AskPdfFileName only chooses a path. HasPrinter asks Qt whether any printer name
 * is known.
 */
#include "services/PrintDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace orb {

bool QtPrintDialogs::HasPrinter() {
  return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool QtPrintDialogs::Ask(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  // The listing is always printed whole.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  return dialog.exec() == QDialog::Accepted;
}

bool QtPrintDialogs::Preview(QPrinter& printer, QWidget* parent,
                             const std::function<void(QPrinter&)>& paint) {
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Print Preview"));
  // `paint` is captured by reference. This is valid because exec below blocks until the dialog
  // closes, which happens before this call returns.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&paint](QPrinter* target) { paint(*target); });
  // The dialog closes itself with Accepted once it has printed.
  return dialog.exec() == QDialog::Accepted;
}

QString QtPrintDialogs::AskPdfFileName(QWidget* parent, const QString& proposedPath) {
  QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Export PDF"), proposedPath,
                                              QStringLiteral("PDF Files(*.pdf)"), nullptr);
  // "list" becomes "list.pdf", "list.txt" is kept as typed, and an empty (cancelled) path stays
  // empty.
  if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  return path;
}

}  // namespace orb
