#pragma once
// "&File" -> "Export CSV..." and "Import CSV...": the memory channels as generic channel CSV.
// An import takes every row it can into the document as one edit (one undo step) and lists the
// rows it skipped, with their reasons, in one dialog afterwards.

#include <QDialog>
#include <QObject>

#include "window/WindowContext.h"

class QAction;
class QLabel;
class QPlainTextEdit;

namespace orb {

struct CsvImportResult;

// The list of skipped rows after an import.
class CsvReportDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CsvReportDialog(QWidget* parent);
  void ShowResult(const QString& file, const CsvImportResult& result);

  QLabel* Label1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
};

class CsvCommands : public QObject {
  Q_OBJECT

 public:
  explicit CsvCommands(const WindowContext& window);

  QAction* ExportAction() const { return export_; }
  QAction* ImportAction() const { return import_; }
  CsvReportDialog* ReportDialog() const { return report_; }

  bool ExportCsv();
  bool ImportCsv();
  // Imports the file `path`; the report is shown when rows were skipped or none was taken.
  bool ImportCsvFile(const QString& path);

 private:
  WindowContext window_;
  QAction* export_ = nullptr;
  QAction* import_ = nullptr;
  CsvReportDialog* report_ = nullptr;
};

}  // namespace orb
