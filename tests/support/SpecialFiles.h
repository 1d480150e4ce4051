#pragma once
// Things that are not regular files, for tests of what the program refuses to read or replace.

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QFile>
#include <QString>

namespace orb::test {

// A named pipe at `path`; true when it was made.
inline bool MakePipe(const QString& path) {
  return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

// A character device at `path`: a node of its own where the user may make one (root), so that
// a save that wrongly replaced it would harm nothing; otherwise a link to /dev/null, which such
// a user could not replace anyway.
inline bool MakeDevice(const QString& path) {
  const QByteArray local = QFile::encodeName(path);
  if (::geteuid() == 0 && ::mknod(local.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
    return true;
  return QFile::link(QStringLiteral("/dev/null"), path);
}

// The kind of file at `path` (links followed): S_IFIFO, S_IFCHR, S_IFREG ..., or 0 when missing.
inline unsigned KindOf(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
  return st.st_mode & S_IFMT;
}

}  // namespace orb::test
