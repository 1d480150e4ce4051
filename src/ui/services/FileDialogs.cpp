/*
 * Wraps QFileDialog for the document and CSV commands. Each method builds a dialog with its own
 * filter and returns the first chosen path, or an empty string when the dialog is cancelled or
 * gives back no file. The CSV pair are the base class's defaults, so a FileDialogs subclass that
 * overrides only the document pair still shows the standard CSV dialogs.
 */
#include "services/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace orb {

QString FileDialogs::GetCsvOpenFileName(QWidget* parent, const QString& folder) {
  // The static convenience dialog; the "All Files" filter lets a file with any extension be
  // picked.
  return QFileDialog::getOpenFileName(parent, QStringLiteral("Import CSV"), folder,
                                      QStringLiteral("CSV Files(*.csv);;All Files(*)"));
}

QString FileDialogs::GetCsvSaveFileName(QWidget* parent, const QString& folder,
                                        const QString& proposedName) {
  QFileDialog dialog(parent, QStringLiteral("Export CSV"), folder,
                     QStringLiteral("CSV Files(*.csv)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // A name typed without an extension gets ".csv", so "list" is returned as "list.csv".
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  dialog.selectFile(proposedName);
  // An accepted dialog with no selected file counts as cancelled.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

QString QtFileDialogs::GetOpenFileName(QWidget* parent, const QString& folder) {
  QFileDialog dialog(parent, QString(), folder,
                     QStringLiteral("ORB-Q480 Files(*.480);;ORB-Q4 Files(*.q4)"));
  dialog.setWindowTitle(QStringLiteral("Open"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // A typed name without an extension gets ".480", so "mine" is returned as "mine.480".
  dialog.setDefaultSuffix(QStringLiteral("480"));
  // The name box starts with the pattern of the program's own files.
  dialog.selectFile(QStringLiteral("*.480"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

QString QtFileDialogs::GetSaveFileName(QWidget* parent, const QString& folder,
                                       const QString& proposedName) {
  QFileDialog dialog(parent, QString(), folder, QStringLiteral("ORB-Q480 Files(*.480)"));
  dialog.setWindowTitle(QStringLiteral("Save As"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("480"));
  // A full path such as "/data/radio.480" opens the dialog in "/data" instead of `folder` and puts
  // only "radio.480" in the name box. A bare name keeps `folder`.
  const QFileInfo proposed(proposedName);
  if (proposed.isAbsolute()) dialog.setDirectory(proposed.absolutePath());
  dialog.selectFile(proposed.fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace orb
