/*
 * Exercises the file layer against real files in a fresh temporary folder: whole-document saves,
 * checks of save and output targets before writing, and whole-file reads under a size limit. Each
 * test builds its case with plain system calls through the fixture's helpers and runs the call
 * under test. It then checks file kinds, contents, permission bits and the exact folder listing,
 * so a stray temporary file left by a save makes the listing differ. Tests that need root or a
 * privileged node skip themselves instead of failing.
 */
#include "file/SafeFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace orb {
namespace {

class SafeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/orb-safe-file-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    dir_ = folder;
  }
  void TearDown() override {
    const std::string command = "rm -rf '" + dir_ + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // lstat does not follow links, so a link reports S_IFLNK rather than its target's kind; a
  // missing path gives 0.
  static mode_t KindOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
  }
  // The names in the folder, hidden ones too.
  std::string Listing() const {
    std::string names;
    // ls prints one name per line in sorted order, which the expected listings rely on; -A
    // includes the dot-prefixed temporary names but not . and ..
    const std::string command = "ls -A '" + dir_ + "'";
    FILE* ls = ::popen(command.c_str(), "r");
    char line[512];
    while (ls && std::fgets(line, sizeof line, ls)) names += line;
    if (ls) ::pclose(ls);
    return names;
  }

  std::string dir_;
};

// ---- What is not a regular file -----------------------------------------------------------

struct SpecialCase {
  const char* name;
  mode_t kind;
};

// Runs the same refusal checks for each non-regular kind listed in the instantiation below.
class SpecialTargets : public SafeFileTest, public ::testing::WithParamInterface<SpecialCase> {
 protected:
  // Makes the thing at `path`; false when this user cannot make one.
  bool Make(const std::string& path) {
    switch (GetParam().kind) {
      case S_IFIFO:
        return ::mkfifo(path.c_str(), 0644) == 0;
      case S_IFCHR:
        // Making a device node usually needs privileges, so a failure here makes the test skip
        // rather than fail.
        return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
      case S_IFDIR:
        return ::mkdir(path.c_str(), 0755) == 0;
      case S_IFSOCK: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        // Binding creates the socket file on disk, and closing the descriptor leaves that file in
        // place as the target.
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return bound;
      }
    }
    return false;
  }
};

TEST_P(SpecialTargets, AreNeitherReplacedNorReadDirectlyOrThroughALink) {
  const std::string thing = Path("thing.480");
  if (!Make(thing)) GTEST_SKIP() << "this user cannot make one";
  const std::string link = Path("link.480");
  ASSERT_EQ(::symlink("thing.480", link.c_str()), 0);
  // Each call is checked on the thing itself and on the link to it, so following the link gives no
  // way around the refusal.
  for (const std::string& path : {thing, link}) {
    FileResult saved = SaveWholeFile(path, "COMMENT\r\n");
    EXPECT_FALSE(saved.ok) << path;
    EXPECT_TRUE(saved.couldNotOpen) << path;
    EXPECT_FALSE(saved.error.empty());
    EXPECT_FALSE(CheckSaveTarget(path).ok) << path;
    // The sentinel shows that a refused read leaves the output string as it was.
    std::string bytes = "untouched";
    const FileResult read = ReadWholeFile(path, kMaxDocumentFileSize, bytes);
    EXPECT_FALSE(read.ok);  // and a pipe without a writer does not wait for one
    EXPECT_EQ(bytes, "untouched");
  }
  EXPECT_EQ(KindOf(thing), GetParam().kind);
  EXPECT_EQ(KindOf(link), mode_t{S_IFLNK});
  // Exactly the two names remain, so the refused saves left no temporary file behind.
  EXPECT_EQ(Listing(), "link.480\nthing.480\n");
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialTargets,
                         ::testing::Values(SpecialCase{"Pipe", S_IFIFO},
                                           SpecialCase{"CharacterDevice", S_IFCHR},
                                           SpecialCase{"Socket", S_IFSOCK},
                                           SpecialCase{"Folder", S_IFDIR}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Links, permissions and owners --------------------------------------------------------

TEST_F(SafeFileTest, ALinkKeepsPointingWhereItDidAndItsTargetGetsTheContent) {
  ASSERT_EQ(::mkdir(Path("real").c_str(), 0755), 0);
  Write(Path("real/a.480"), "old");
  ASSERT_EQ(::symlink("real/a.480", Path("relative.480").c_str()), 0);
  // chain.480 points by absolute path and relative.480 by a relative one, so the save must resolve
  // a two-step chain using both forms.
  ASSERT_EQ(::symlink(Path("relative.480").c_str(), Path("chain.480").c_str()), 0);
  ASSERT_TRUE(SaveWholeFile(Path("chain.480"), "new").ok);
  EXPECT_EQ(KindOf(Path("chain.480")), mode_t{S_IFLNK});
  EXPECT_EQ(KindOf(Path("relative.480")), mode_t{S_IFLNK});
  EXPECT_EQ(Read(Path("real/a.480")), "new");
  // A link to a file not there yet creates the file.
  ASSERT_EQ(::symlink("real/b.480", Path("dangling.480").c_str()), 0);
  ASSERT_TRUE(SaveWholeFile(Path("dangling.480"), "made").ok);
  EXPECT_EQ(Read(Path("real/b.480")), "made");
  EXPECT_EQ(KindOf(Path("dangling.480")), mode_t{S_IFLNK});
  // A loop is refused.
  ASSERT_EQ(::symlink("loop2", Path("loop1").c_str()), 0);
  ASSERT_EQ(::symlink("loop1", Path("loop2").c_str()), 0);
  // Resolving loop1 never reaches a file, so the save fails at the open stage.
  EXPECT_TRUE(SaveWholeFile(Path("loop1"), "x").couldNotOpen);
}

TEST_F(SafeFileTest, AnExistingFileKeepsItsPermissionBitsAndANewOneFollowsTheUmask) {
  const std::string path = Path("a.480");
  Write(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(SaveWholeFile(path, "new").ok);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, mode_t{0640});

  // With umask 027 a new file gets 0666 minus 027, which is 0640; the old mask is restored before
  // any assertion can return early.
  const mode_t old = ::umask(027);
  const FileResult made = SaveWholeFile(Path("b.480"), "new");
  ::umask(old);
  ASSERT_TRUE(made.ok);
  ASSERT_EQ(::stat(Path("b.480").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, mode_t{0640});
}

TEST_F(SafeFileTest, AReadOnlyFileIsSavedByRootAndStaysReadOnlyButRefusedToOthers) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as both";
  // The folder is opened to all users so that the child, as uid 4321, is refused only because the
  // file is read-only and not because it cannot write into the folder.
  ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
  const std::string path = Path("a.480");
  Write(path, "old");
  ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);

  // Root may write a 0444 file; the saved file must still carry the original owner, group and
  // mode.
  ASSERT_TRUE(SaveWholeFile(path, "by root").ok);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, mode_t{0444});
  EXPECT_EQ(st.st_uid, uid_t{4321});
  EXPECT_EQ(st.st_gid, gid_t{4322});
  EXPECT_EQ(Read(path), "by root");

  // The owner itself may not write it: refused, nothing changed or left behind.
  const pid_t child = ::fork();
  if (child == 0) {
    // The group is changed first because after setuid the process no longer has the right to
    // change it; exit code 2 marks a failed switch.
    if (::setgid(4322) != 0 || ::setuid(4321) != 0) ::_exit(2);
    const FileResult result = SaveWholeFile(path, "by the owner");
    ::_exit(!result.ok && result.couldNotOpen && !CheckSaveTarget(path).ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(Read(path), "by root");
  EXPECT_EQ(Listing(), "a.480\n");
}

// ---- Failures part-way --------------------------------------------------------------------

TEST_F(SafeFileTest, AWriteThatFailsPartWayKeepsTheOldFileAndGivesTheSystemsReason) {
  const std::string path = Path("a.480");
  Write(path, "old document");
  // Files may grow to 512 bytes only, as if the disk were full after them; root too.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 512;
  ::setrlimit(RLIMIT_FSIZE, &small);
  const FileResult result = SaveWholeFile(path, std::string(4096, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(result.ok);
  // couldNotOpen stays false because the target opened and the failure came while writing; the
  // error text is the system's own message for EFBIG.
  EXPECT_FALSE(result.couldNotOpen);
  EXPECT_EQ(result.error, std::strerror(EFBIG));
  EXPECT_EQ(Read(path), "old document");
  EXPECT_EQ(Listing(), "a.480\n");
}

TEST_F(SafeFileTest, ATargetThatCannotBeMadeIsFoundBeforeAnythingIsWritten) {
  const FileResult missing = CheckSaveTarget(Path("no/such/folder/a.480"));
  EXPECT_FALSE(missing.ok);
  EXPECT_TRUE(missing.couldNotOpen);
  // The missing folder is reported with the system's ENOENT message, found without writing
  // anything.
  EXPECT_EQ(missing.error, std::strerror(ENOENT));
  EXPECT_TRUE(SaveWholeFile(Path("no/such/folder/a.480"), "x").couldNotOpen);

  EXPECT_TRUE(CheckSaveTarget(Path("new.480")).ok);
  Write(Path("old.480"), "old");
  EXPECT_TRUE(CheckSaveTarget(Path("old.480")).ok);
  // The check leaves nothing behind and changes nothing.
  EXPECT_EQ(Listing(), "old.480\n");
  EXPECT_EQ(Read(Path("old.480")), "old");
}

TEST_F(SafeFileTest, ASaveRemovesTheTemporaryFilesOfASaveThatWasKilled) {
  Write(Path("a.480"), "old");
  // What a save killed before its rename leaves: temporary files of the target's name pattern.
  Write(Path(".a.480.k3x9q0zz"), "half");
  Write(Path(".a.480.00000000"), "half");
  // Files of other names, and a folder or link of the pattern, are not the program's to remove.
  Write(Path(".a.480.short"), "user's");
  Write(Path(".a.480.UPPERCAS"), "user's");
  Write(Path(".b.480.k3x9q0zz"), "another document's");
  ASSERT_EQ(::mkdir(Path(".a.480.dir00000").c_str(), 0755), 0);
  ASSERT_EQ(::symlink("a.480", Path(".a.480.link0000").c_str()), 0);
  ASSERT_TRUE(SaveWholeFile(Path("a.480"), "new").ok);
  EXPECT_EQ(Read(Path("a.480")), "new");
  // The listing holds exactly what the save had to keep, and the two leftovers are gone.
  EXPECT_EQ(Listing(),
            ".a.480.UPPERCAS\n.a.480.dir00000\n.a.480.link0000\n.a.480.short\n"
            ".b.480.k3x9q0zz\na.480\n");
}

TEST_F(SafeFileTest, AnOutputNeedsItsExtensionAndIsNoneOfItsInputs) {
  Write(Path("doc.480"), "document");
  ASSERT_EQ(::symlink("doc.480", Path("link.csv").c_str()), 0);
  ASSERT_EQ(::link(Path("doc.480").c_str(), Path("hard.csv").c_str()), 0);
  // Each case names the output file, the extension it must have, and whether the check passes with
  // doc.480 as the only input.
  struct Case {
    const char* name;
    const char* extension;
    bool allowed;
  } const cases[] = {
      {"out.csv", ".csv", true},   {"OUT.PDF", ".pdf", true},          {"out", ".csv", false},
      {"out.pdf", ".csv", false},  {"doc.480", ".csv", false},         {"link.csv", ".csv", false},
      {"hard.csv", ".csv", false}, {"no/such/out.csv", ".csv", false},
  };
  // The extension compares without regard to case, as OUT.PDF shows; the output is refused when it
  // is an input by name, through a symbolic link or as a hard link, and when its folder is
  // missing.
  for (const Case& c : cases) {
    const FileResult result = CheckOutputTarget(Path(c.name), c.extension, {Path("doc.480")});
    EXPECT_EQ(result.ok, c.allowed) << c.name;
    EXPECT_EQ(result.couldNotOpen, !c.allowed) << c.name;
  }
  // The refusal message names the input the output would overwrite.
  EXPECT_NE(CheckOutputTarget(Path("link.csv"), ".csv", {Path("doc.480")}).error.find("doc.480"),
            std::string::npos);
  EXPECT_EQ(Read(Path("doc.480")), "document");
  EXPECT_TRUE(IsSameFile(Path("link.csv"), Path("doc.480")));
  // A path that does not exist is not the same file as itself.
  EXPECT_FALSE(IsSameFile(Path("missing.480"), Path("missing.480")));
}

// ---- Reading ------------------------------------------------------------------------------

TEST_F(SafeFileTest, AFileLargerThanTheLimitIsRefusedWithoutReadingIt) {
  std::string bytes = "untouched";
  Write(Path("limit.480"), std::string(1000, 'a'));
  // The limit is inclusive: a file of exactly 1000 bytes is read.
  ASSERT_TRUE(ReadWholeFile(Path("limit.480"), 1000, bytes).ok);
  EXPECT_EQ(bytes, std::string(1000, 'a'));
  Write(Path("over.480"), std::string(1001, 'a'));
  bytes = "untouched";
  const FileResult over = ReadWholeFile(Path("over.480"), 1000, bytes);
  EXPECT_FALSE(over.ok);
  // Too large counts as not openable, and the output string stays as it was.
  EXPECT_TRUE(over.couldNotOpen);
  EXPECT_EQ(bytes, "untouched");
  EXPECT_FALSE(ReadWholeFile(Path("missing.480"), 1000, bytes).ok);
  Write(Path("empty.480"), "");
  // An empty file reads successfully and replaces the old content of bytes with nothing.
  ASSERT_TRUE(ReadWholeFile(Path("empty.480"), 1000, bytes).ok);
  EXPECT_EQ(bytes, "");
}

}  // namespace
}  // namespace orb
