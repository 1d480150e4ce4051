/*
 * Reads and writes whole files through Qt. LoadFileBytes copies a file's full contents into a
 * std::string. SaveFileBytes writes through QSaveFile, which replaces the target only on commit,
 * so a failed save leaves the old file as it was.
 */
#include "file/FileIo.h"

#include <QFile>
#include <QSaveFile>

namespace orb {

bool LoadFileBytes(const QString& path, std::string& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray data = file.readAll();
  // readAll can return partial data when a read fails, so the device error is checked before
  // anything is kept.
  if (file.error() != QFileDevice::NoError) return false;
  bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
  return true;
}

bool SaveFileBytes(const QString& path, const std::string& bytes, QString* error,
                   bool* couldNotOpen) {
  QSaveFile file(path);
  // Cleared first so that a later failure is never mistaken for a failure to open.
  if (couldNotOpen) *couldNotOpen = false;
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    // Cancelling makes sure the temporary file is discarded and the target is left untouched.
    file.cancelWriting();
    return false;
  };
  if (!file.open(QIODevice::WriteOnly)) {
    if (couldNotOpen) *couldNotOpen = true;
    return fail(file.errorString());
  }
  const auto size = static_cast<qint64>(bytes.size());
  if (file.write(bytes.data(), size) != size) return fail(file.errorString());
  // QSaveFile::commit() can report success after a failed buffered write (disk full): flush
  // first and look at the error ourselves.
  if (!file.flush() || file.error() != QFileDevice::NoError) return fail(file.errorString());
  // commit has already ended the write, so its failure is reported directly and does not go
  // through fail().
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace orb
