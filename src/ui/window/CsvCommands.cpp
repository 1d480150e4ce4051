#include "window/CsvCommands.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "document/Document.h"
#include "file/CsvChannels.h"
#include "file/FileIo.h"
#include "services/FileDialogs.h"
#include "services/MessageBoxes.h"
#include "window/TMainForm.h"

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
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(Label1);
  layout->addWidget(Memo1, 1);
  layout->addWidget(buttons);
  resize(560, 320);
}

void CsvReportDialog::ShowResult(const QString& file, const CsvImportResult& result) {
  const QString name = QFileInfo(file).fileName();
  if (!result.fileProblem.empty()) {
    Label1->setText(QStringLiteral("%1 was not imported; the document is unchanged.").arg(name));
  } else {
    Label1->setText(QStringLiteral("%1: %2 channels imported, %3 rows skipped:")
                        .arg(name)
                        .arg(result.taken)
                        .arg(result.skipped.size()));
  }
  Memo1->setPlainText(QString::fromStdString(CsvImportReport(result)));
  // Window-modal without a nested event loop, so nothing waits on it.
  open();
}

CsvCommands::CsvCommands(TMainForm& form) : QObject(&form), form_(form) {
  QMenu* file = form.Actions().FileMenu;
  // After "Save As...", before the separator that leads to "Print...".
  const QList<QAction*> items = file->actions();
  const qsizetype saveAs = items.indexOf(form.Actions().SaveAs);
  QAction* next = saveAs >= 0 && saveAs + 1 < items.size() ? items[saveAs + 1] : nullptr;
  QAction* separator = new QAction(file);
  separator->setSeparator(true);
  file->insertAction(next, separator);
  export_ = new QAction(QStringLiteral("Export CSV..."), file);
  export_->setObjectName(QStringLiteral("ExportCsvItem"));
  import_ = new QAction(QStringLiteral("Import CSV..."), file);
  import_->setObjectName(QStringLiteral("ImportCsvItem"));
  file->insertAction(next, export_);
  file->insertAction(next, import_);
  connect(export_, &QAction::triggered, this, &CsvCommands::ExportCsv);
  connect(import_, &QAction::triggered, this, &CsvCommands::ImportCsv);
  report_ = new CsvReportDialog(&form);
}

bool CsvCommands::ExportCsv() {
  const QString proposed =
      QFileInfo(QString::fromStdString(form_.Doc().Name())).completeBaseName() + ".csv";
  const QString path = form_.Services().fileDialogs->GetCsvSaveFileName(
      &form_, QString::fromStdString(form_.DialogFolder()), proposed);
  if (path.isEmpty()) return false;
  QString why;
  bool couldNotOpen = false;
  if (!SaveFileBytes(path, ExportMemoryCsv(form_.Doc().Image()), &why, &couldNotOpen)) {
    form_.Services().messages->Error(couldNotOpen ? "File Open error." : "File write error.");
    return false;
  }
  return true;
}

bool CsvCommands::ImportCsv() {
  const QString path = form_.Services().fileDialogs->GetCsvOpenFileName(
      &form_, QString::fromStdString(form_.DialogFolder()));
  if (path.isEmpty()) return false;
  return ImportCsvFile(path);
}

bool CsvCommands::ImportCsvFile(const QString& path) {
  std::string bytes;
  if (!LoadFileBytes(path, bytes)) {
    form_.Services().messages->Error("File Open error.");
    return false;
  }
  const CsvImportResult result = ImportMemoryCsv(bytes, form_.Doc().Image());
  if (result.taken > 0) {
    form_.RefreshImageViews();
    form_.Views().Edited();
    form_.UpdateEditCommands();
  }
  if (!result.fileProblem.empty() || !result.skipped.empty()) report_->ShowResult(path, result);
  return result.taken > 0;
}

}  // namespace orb
