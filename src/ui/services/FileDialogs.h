#pragma once
// The open and save dialogs of the document commands, behind an interface so tests can answer
// them. An empty result means the user cancelled.

#include <QString>

class QWidget;

namespace orb {

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // Files "ORB-Q480 Files(*.480)" and "ORB-Q4 Files(*.q4)", starting in `folder` with the name
  // "*.480".
  virtual QString GetOpenFileName(QWidget* parent, const QString& folder) = 0;
  // "ORB-Q480 Files(*.480)", proposing `proposedName` in `folder`, adding ".480" to a name
  // typed without extension and asking before an existing file is replaced.
  virtual QString GetSaveFileName(QWidget* parent, const QString& folder,
                                  const QString& proposedName) = 0;
  // Channel lists as CSV ("CSV Files(*.csv)") for Export CSV and Import CSV; the standard
  // dialogs unless a test answers them.
  virtual QString GetCsvOpenFileName(QWidget* parent, const QString& folder);
  virtual QString GetCsvSaveFileName(QWidget* parent, const QString& folder,
                                     const QString& proposedName);
};

class QtFileDialogs : public FileDialogs {
 public:
  QString GetOpenFileName(QWidget* parent, const QString& folder) override;
  QString GetSaveFileName(QWidget* parent, const QString& folder,
                          const QString& proposedName) override;
};

}  // namespace orb
