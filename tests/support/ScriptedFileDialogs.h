#pragma once
// File dialogs for tests: each dialog returns the next scripted answer ("" = cancelled) and
// records the folder and proposed name it was shown with.

#include <QString>
#include <QStringList>

#include "services/FileDialogs.h"

namespace orb {

class ScriptedFileDialogs : public FileDialogs {
 public:
  QString GetOpenFileName(QWidget*, const QString& folder) override {
    openFolders.append(folder);
    return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
  }
  QString GetSaveFileName(QWidget*, const QString& folder, const QString& proposedName) override {
    saveFolders.append(folder);
    proposedNames.append(proposedName);
    return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
  }

  QString GetCsvOpenFileName(QWidget*, const QString&) override {
    return csvOpenAnswers.isEmpty() ? QString() : csvOpenAnswers.takeFirst();
  }
  QString GetCsvSaveFileName(QWidget*, const QString&, const QString& proposedName) override {
    proposedNames.append(proposedName);
    return csvSaveAnswers.isEmpty() ? QString() : csvSaveAnswers.takeFirst();
  }

  QStringList openAnswers, saveAnswers, csvOpenAnswers, csvSaveAnswers;
  QStringList openFolders, saveFolders, proposedNames;
};

}  // namespace orb
