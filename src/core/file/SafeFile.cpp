#include "file/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "document/DocumentNames.h"
#include "messages/UserTexts.h"

namespace orb {
namespace {

constexpr char kNotRegular[] = "Not a regular file";
constexpr char kTooLarge[] = "File too large";

std::string SystemError(int error) {
  return std::strerror(error);
}

FileResult Refused(std::string why) {
  FileResult result;
  result.couldNotOpen = true;
  result.error = std::move(why);
  return result;
}

FileResult Failed(int error) {
  FileResult result;
  result.error = SystemError(error);
  return result;
}

std::string FolderPart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseNamePart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a save really writes: symbolic links followed to their end, so that the link itself
// stays. A missing last target is fine (it is created); a loop is not.
bool FollowLinks(const std::string& path, std::string& target, std::string& error) {
  target = path;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n < 0) {
      error = SystemError(errno);
      return false;
    }
    link.resize(static_cast<std::size_t>(n));
    target = !link.empty() && link[0] == '/' ? link : FolderPart(target) + "/" + link;
  }
  error = SystemError(ELOOP);
  return false;
}

// What is at the target now: `exists` with its status, or a reason to refuse the save.
bool InspectTarget(const std::string& target, bool& exists, struct stat& st, std::string& error) {
  exists = false;
  if (::stat(target.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;
    error = SystemError(errno);
    return false;
  }
  exists = true;
  if (S_ISDIR(st.st_mode)) {
    error = SystemError(EISDIR);
    return false;
  }
  // A device, pipe or socket is never replaced by a file.
  if (!S_ISREG(st.st_mode)) {
    error = kNotRegular;
    return false;
  }
  // A file the user may not write is not replaced either, though the folder would allow it.
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    error = SystemError(errno);
    return false;
  }
  return true;
}

// Temporary files are named ".<target name>.<8 letters or digits>" in the target's folder.
constexpr char kTempLetters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kTempSuffixLength = 8;

std::string TempNamePrefix(const std::string& target) {
  std::string base = BaseNamePart(target);
  if (base.size() > 200) base.resize(200);  // the suffix must still fit a file name
  return "." + base + ".";
}

// Creates a new, empty file beside `target` (mode 0666 less the umask, as any new file) and
// returns its descriptor, or -1 with errno set.
int CreateTempBeside(const std::string& target, std::string& tempPath) {
  std::random_device seed;
  std::mt19937 generator(seed());
  const std::string prefix = FolderPart(target) + "/" + TempNamePrefix(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = prefix;
    for (std::size_t i = 0; i < kTempSuffixLength; ++i)
      tempPath += kTempLetters[generator() % (sizeof kTempLetters - 1)];
    const int fd =
        ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Removes the temporary files an earlier save of `target` left behind when it was killed before
// its rename. Only regular files of exactly the temporary name pattern are touched.
void RemoveStaleTemps(const std::string& target) {
  const std::string folder = FolderPart(target);
  const std::string prefix = TempNamePrefix(target);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() != prefix.size() + kTempSuffixLength || name.substr(0, prefix.size()) != prefix)
      continue;
    const std::string_view suffix = name.substr(prefix.size());
    if (suffix.find_first_not_of(kTempLetters) != std::string_view::npos) continue;
    const std::string path = folder + "/" + std::string(name);
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
  }
  ::closedir(dir);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

FileResult ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes) {
  // Opened without waiting, so that a pipe without a writer cannot hold the program; what it is
  // is looked at on the open file itself.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return Refused(SystemError(errno));
  struct stat st {};
  FileResult result;
  if (::fstat(fd, &st) != 0) {
    result = Refused(SystemError(errno));
  } else if (!S_ISREG(st.st_mode)) {
    result = Refused(kNotRegular);
  } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    result = Refused(kTooLarge);
  } else {
    std::string data(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t have = 0;
    // The file may grow while it is read: one byte past the limit is enough to refuse it.
    for (;;) {
      if (have == data.size()) {
        if (data.size() > maxBytes) break;
        data.resize(std::min(maxBytes + 1, data.size() + 4096));
      }
      const ssize_t n = ::read(fd, data.data() + have, data.size() - have);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result = Refused(SystemError(errno));
        break;
      }
      if (n == 0) break;
      have += static_cast<std::size_t>(n);
    }
    if (result.error.empty()) {
      if (have > maxBytes) {
        result = Refused(kTooLarge);
      } else {
        data.resize(have);
        bytes = std::move(data);
        result.ok = true;
      }
    }
  }
  ::close(fd);
  return result;
}

FileResult CheckSaveTarget(const std::string& path) {
  std::string target;
  std::string why;
  if (!FollowLinks(path, target, why)) return Refused(why);
  bool exists = false;
  struct stat st {};
  if (!InspectTarget(target, exists, st, why)) return Refused(why);
  std::string probe;
  const int fd = CreateTempBeside(target, probe);
  if (fd < 0) return Refused(SystemError(errno));
  ::close(fd);
  ::unlink(probe.c_str());
  FileResult result;
  result.ok = true;
  return result;
}

FileResult SaveWholeFile(const std::string& path, std::string_view bytes) {
  std::string target;
  std::string why;
  if (!FollowLinks(path, target, why)) return Refused(why);
  bool exists = false;
  struct stat old {};
  if (!InspectTarget(target, exists, old, why)) return Refused(why);

  std::string temp;
  const int fd = CreateTempBeside(target, temp);
  if (fd < 0) return Refused(SystemError(errno));
  if (exists) {
    // Owner first: changing it clears the set-id bits, which the mode then puts back. A user who
    // may not give the file away keeps at least its group where allowed; the save goes on
    // without it.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
      [[maybe_unused]] const int groupKept = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    (void)::fchmod(fd, old.st_mode & 07777);
  }
  int error = 0;
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return Failed(error);
  }
  RemoveStaleTemps(target);
  FileResult result;
  result.ok = true;
  return result;
}

bool IsSameFile(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

FileResult CheckOutputTarget(const std::string& path, std::string_view extension,
                             const std::vector<std::string>& inputs) {
  if (!HasExtension(path, extension))
    return Refused("The name must end in " + std::string(extension));
  for (const std::string& input : inputs)
    if (IsSameFile(path, input)) return Refused("It is the input file " + input);
  return CheckSaveTarget(path);
}

std::string SaveFailureMessage(const FileResult& result) {
  if (result.couldNotOpen) return kFileOpenErrorText;
  return std::string(kFileWriteErrorText) + "\n" + result.error;
}

}  // namespace orb
