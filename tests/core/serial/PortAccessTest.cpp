// The access hint after a refused port, the port items' captions and the low-latency request.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "serial/LowLatency.h"
#include "serial/PortAccess.h"
#include "serial/PortDevice.h"

namespace orb {
namespace {

TEST(AccessHintText, NamesTheDeviceAndTheGroupToJoin) {
  EXPECT_EQ(AccessHintText("/dev/ttyUSB0", "dialout"),
            "Your user may not open /dev/ttyUSB0: join the group \"dialout\" (sudo usermod -aG "
            "dialout $USER) and log in again.");
  // Without a known group there is nobody to join.
  EXPECT_EQ(AccessHintText("/dev/ttyACM0", ""),
            "Your user may not open /dev/ttyACM0; ask the administrator for access.");
}

#ifndef _WIN32
// A file of this test's own, removed at the end.
class TempFile {
 public:
  TempFile() {
    char name[] = "/tmp/orb-port-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd >= 0) ::close(fd);
    path_ = name;
  }
  ~TempFile() { ::unlink(path_.c_str()); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// WithAccessHint(message, device) as a user without special rights: as this user when it is an
// ordinary one, otherwise in a child process running as "nobody".
std::string HintAsOrdinaryUser(const std::string& message, const std::string& device) {
  if (::geteuid() != 0) return WithAccessHint(message, device);
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    std::string text = "could not become nobody";
    if (::setgid(65534) == 0 && ::setuid(65534) == 0) text = WithAccessHint(message, device);
    const ssize_t written = ::write(pipeEnds[1], text.data(), text.size());
    ::_exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
  }
  ::close(pipeEnds[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return text;
}

TEST(DeviceGroupName, IsTheGroupOwningTheFile) {
  TempFile file;
  struct stat info {};
  ASSERT_EQ(::stat(file.Path().c_str(), &info), 0);
  const group* owner = ::getgrgid(info.st_gid);
  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(DeviceGroupName(file.Path()), owner->gr_name);
  EXPECT_EQ(DeviceGroupName("/dev/no-such-port"), "");
}

TEST(PortAccessHint, OnlyWhenAccessIsWhatStopsTheOpen) {
  TempFile file;
  // A device this user may open, a missing device, and no device at all need no hint: the
  // message alone stands.
  EXPECT_EQ(PortAccessHint(file.Path()), "");
  EXPECT_EQ(PortAccessHint("/dev/no-such-port"), "");
  EXPECT_EQ(PortAccessHint(""), "");
  EXPECT_EQ(WithAccessHint("COM1 is invalid.\nPlease check comport status.", "/dev/no-such-port"),
            "COM1 is invalid.\nPlease check comport status.");
  // Without the rights. The superuser has them always, so as the superuser the check runs in a
  // child process that has given them up.
  ASSERT_EQ(::chmod(file.Path().c_str(), 0), 0);
  const std::string expected =
      "COM port is invalid.\n" + AccessHintText(file.Path(), DeviceGroupName(file.Path()));
  EXPECT_EQ(HintAsOrdinaryUser("COM port is invalid.", file.Path()), expected);
}

TEST(RequestLowLatency, PseudoTerminalAndBadHandleRefuseHarmlessly) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(slave, 0);
  EXPECT_EQ(RequestLowLatency(slave), LowLatencyResult::Unsupported);
  EXPECT_EQ(RequestLowLatency(-1), LowLatencyResult::Unsupported);
  // The refused request left the line working.
  ASSERT_EQ(::write(slave, "ID\r", 3), 3);
  char buffer[8] = {};
  EXPECT_EQ(::read(master, buffer, sizeof buffer), 3);
  EXPECT_EQ(std::string(buffer, 3), "ID\r");
  ::close(slave);
  ::close(master);
}
#endif

struct CaptionCase {
  TCommPort port;
  const char* device;
  const char* caption;
};

class PortItemCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(PortItemCaptionTest, ShowsTheBoundDevice) {
  EXPECT_EQ(PortItemCaption(GetParam().port, GetParam().device), GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(
    Ports, PortItemCaptionTest,
    ::testing::Values(CaptionCase{TCommPort::Com1, "", "Com&1"},
                      CaptionCase{TCommPort::Com4, "/dev/ttyUSB0", "Com&4 (/dev/ttyUSB0)"},
                      // A path with an ampersand must not gain a mnemonic.
                      CaptionCase{TCommPort::Com2, "/dev/a&b", "Com&2 (/dev/a&&b)"}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) {
      return "Com" + std::to_string(static_cast<int>(info.param.port) + 1) +
             (*info.param.device ? "Bound" : "Unbound");
    });

}  // namespace
}  // namespace orb
