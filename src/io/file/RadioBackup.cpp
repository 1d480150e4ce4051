/*
 * Keeps each radio read as a timestamped document in a per-user data folder. After each save it
 * trims old backups, leaving the choice of which to remove to BackupsToRemove.
 */
#include "file/RadioBackup.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <vector>

#include "file/FileIo.h"
#include "file/RadioBackups.h"

namespace orb {

QString RadioBackupFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/TALVERN/ORB-Q480/Radio backups");
}

bool KeepRadioBackup(const std::string& fileBytes, QString* error, QString* savedAs) {
  const QString folder = RadioBackupFolder();
  QDir dir;
  // mkpath also succeeds when the folder already exists.
  if (!dir.mkpath(folder)) {
    if (error) *error = QStringLiteral("cannot create ") + folder;
    return false;
  }
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  QString path;
  // The name comes from the current local time plus a counter n. The first n whose file does not
  // yet exist is used, so two backups in the same second get different names.
  for (int n = 1; n < 1000; ++n) {
    path = folder + '/' +
           QString::fromStdString(
               RadioBackupName(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), n));
    if (!QFile::exists(path)) break;
  }
  if (const FileResult saved = SaveFileBytes(path, fileBytes); !saved.ok) {
    if (error) *error = QString::fromStdString(saved.error);
    return false;
  }
  if (savedAs) *savedAs = path;
  std::vector<std::string> names;
  // Every file in the folder is listed, and BackupsToRemove picks the ones to delete.
  for (const QString& name : QDir(folder).entryList(QDir::Files))
    names.push_back(name.toStdString());
  for (const std::string& old : BackupsToRemove(names))
    QFile::remove(folder + '/' + QString::fromStdString(old));
  return true;
}

}  // namespace orb
