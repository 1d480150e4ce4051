/*
 * Adds CSV export and import of the memory channels to the File menu, and shows a report dialog
 * after each import. Export proposes a name taken from the document's file name, checks the
 * target, then writes the CSV bytes. Import loads the file into the document's image and, only
 * when at least one row was taken, refreshes the views and marks an edit. The single report dialog
 * is created once in the constructor and reused for every import.
 */
#include "window/CsvCommands.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "document/Document.h"
#include "document/DocumentViews.h"
#include "file/CsvChannels.h"
#include "file/FileIo.h"
#include "messages/UserTexts.h"
#include "services/FileDialogs.h"
#include "services/MessageBoxes.h"
#include "window/MainActions.h"

namespace orb {

CsvReportDialog::CsvReportDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CsvReportDialog"));
  setWindowTitle(QStringLiteral("ORB-Q480"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  Label1 = new QLabel(this);
  Label1->setWordWrap(true);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setReadOnly(true);
  // Without wrapping, each report line stays on one line and can be scrolled sideways.
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(Label1);
  layout->addWidget(Memo1, 1);
  layout->addWidget(buttons);
  resize(560, 320);
}

void CsvReportDialog::ShowResult(const QString& file, const CsvImportResult& result) {
  Label1->setText(
      QString::fromStdString(CsvImportSummary(QFileInfo(file).fileName().toStdString(), result)));
  const QString report = QString::fromStdString(CsvImportReport(result));
  Memo1->setPlainText(report);
  // The text box is hidden when there is no report, and adjustSize then shrinks the dialog to the
  // summary alone.
  Memo1->setVisible(!report.isEmpty());
  adjustSize();
  // Window-modal without a nested event loop, so nothing waits on it.
  open();
}

CsvCommands::CsvCommands(const WindowContext& window) : QObject(&window.window), window_(window) {
  QMenu* file = window.actions.FileMenu;
  // After "Save As...", before the separator that leads to "Print...".
  const QList<QAction*> items = file->actions();
  const qsizetype saveAs = items.indexOf(window.actions.SaveAs);
  // The action after Save As becomes the insertion point. If Save As is missing or is the last
  // item, next is null and the items are appended at the end.
  QAction* next = saveAs >= 0 && saveAs + 1 < items.size() ? items[saveAs + 1] : nullptr;
  // A separator ahead of the two new items sets them apart from the Save group.
  QAction* separator = new QAction(file);
  separator->setSeparator(true);
  file->insertAction(next, separator);
  export_ = new QAction(QStringLiteral("&Export CSV..."), file);
  export_->setObjectName(QStringLiteral("ExportCsvItem"));
  import_ = new QAction(QStringLiteral("&Import CSV..."), file);
  import_->setObjectName(QStringLiteral("ImportCsvItem"));
  file->insertAction(next, export_);
  file->insertAction(next, import_);
  connect(export_, &QAction::triggered, this, &CsvCommands::ExportCsv);
  connect(import_, &QAction::triggered, this, &CsvCommands::ImportCsv);
  // One dialog, created here and filled anew by each import.
  report_ = new CsvReportDialog(&window.window);
}

bool CsvCommands::ExportCsv() {
  // completeBaseName drops only the last suffix. For example, "mem.dat" proposes "mem.csv" and
  // "a.b.dat" proposes "a.b.csv".
  const QString proposed =
      QFileInfo(QString::fromStdString(window_.document.Name())).completeBaseName() + ".csv";
  const QString path = window_.services.fileDialogs->GetCsvSaveFileName(
      &window_.window, QString::fromStdString(window_.files.DialogFolder()), proposed);
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return false;
  // Refused before any work: a name without ".csv", the document's own file, a target that
  // cannot be made.
  if (!CanSaveOutputTo(path, ".csv", {QString::fromStdString(window_.document.Name())}).ok) {
    window_.services.messages->Error(kFileOpenErrorText);
    return false;
  }
  if (const FileResult saved = SaveFileBytes(path, ExportMemoryCsv(window_.document.Image()));
      !saved.ok) {
    window_.services.messages->Error(SaveFailureMessage(saved));
    return false;
  }
  return true;
}

bool CsvCommands::ImportCsv() {
  const QString path = window_.services.fileDialogs->GetCsvOpenFileName(
      &window_.window, QString::fromStdString(window_.files.DialogFolder()));
  if (path.isEmpty()) return false;
  return ImportCsvFile(path);
}

bool CsvCommands::ImportCsvFile(const QString& path) {
  std::string bytes;
  if (!LoadFileBytes(path, bytes).ok) {
    window_.services.messages->Error(kFileOpenErrorText);
    return false;
  }
  const CsvImportResult result = ImportMemoryCsv(bytes, window_.document.Image());
  // Views are refreshed and an edit recorded only when rows were taken, so an import that takes
  // nothing leaves no undo step.
  if (result.taken > 0) {
    window_.host.RefreshImageViews();
    window_.views.Edited();
    window_.host.UpdateEditCommands();
  }
  // Always a word on what happened, also when every row was taken as it stood.
  report_->ShowResult(path, result);
  // True only when at least one row entered the document.
  return result.taken > 0;
}

}  // namespace orb
