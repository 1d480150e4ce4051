/*
 * Qt-path wrappers around the SafeFile functions. Each path is turned into the local file-system
 * encoding with QFile::encodeName, and the result comes back unchanged.
 */
#include "file/FileIo.h"

#include <QFile>
#include <vector>

namespace orb {
namespace {

std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace

FileResult LoadFileBytes(const QString& path, std::string& bytes) {
  // Reads are capped at kMaxDocumentFileSize bytes.
  return ReadWholeFile(LocalPath(path), kMaxDocumentFileSize, bytes);
}

FileResult SaveFileBytes(const QString& path, std::string_view bytes) {
  return SaveWholeFile(LocalPath(path), bytes);
}

FileResult CanSaveTo(const QString& path) {
  return CheckSaveTarget(LocalPath(path));
}

FileResult CanSaveOutputTo(const QString& path, std::string_view extension,
                           const QStringList& inputs) {
  std::vector<std::string> local;
  // Each input is encoded the same way as the target, so the comparison with `path` happens in one
  // encoding.
  for (const QString& input : inputs) local.push_back(LocalPath(input));
  return CheckOutputTarget(LocalPath(path), extension, local);
}

}  // namespace orb
