#include "file/FileIo.h"

#include <QFile>

#include "file/SafeFile.h"

namespace orb {
namespace {

std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace

bool LoadFileBytes(const QString& path, std::string& bytes) {
  return ReadWholeFile(LocalPath(path), kMaxDocumentFileSize, bytes).ok;
}

bool SaveFileBytes(const QString& path, const std::string& bytes, QString* error,
                   bool* couldNotOpen) {
  const FileResult result = SaveWholeFile(LocalPath(path), bytes);
  if (couldNotOpen) *couldNotOpen = result.couldNotOpen;
  if (error) *error = QString::fromLocal8Bit(result.error.c_str());
  return result.ok;
}

bool CanSaveTo(const QString& path, QString* error) {
  const FileResult result = CheckSaveTarget(LocalPath(path));
  if (error) *error = QString::fromLocal8Bit(result.error.c_str());
  return result.ok;
}

}  // namespace orb
