#include "sim/PtyLink.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace orb {
namespace {

long long NowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

void SleepUntil(long long ns) {
  timespec ts{};
  ts.tv_sec = static_cast<time_t>(ns / 1000000000LL);
  ts.tv_nsec = static_cast<long>(ns % 1000000000LL);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
  }
}

// A line in the receive buffer never grows past this while its carriage return is missing.
constexpr std::size_t kMaxPending = 4096;

}  // namespace

PtyLink::~PtyLink() {
  if (master_ >= 0) close(master_);
  if (slave_ >= 0) close(slave_);
}

bool PtyLink::Open(std::string& error) {
  char name[256] = {};
  termios raw{};
  cfmakeraw(&raw);
  cfsetispeed(&raw, B9600);
  cfsetospeed(&raw, B9600);
  if (openpty(&master_, &slave_, name, &raw, nullptr) != 0) {
    error = std::string("cannot open a pseudo-terminal: ") + std::strerror(errno);
    return false;
  }
  const int flags = fcntl(master_, F_GETFL);
  fcntl(master_, F_SETFL, flags | O_NONBLOCK);
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  fcntl(slave_, F_SETFD, FD_CLOEXEC);
  path_ = name;
  return true;
}

void PtyLink::SendPaced(const std::string& bytes, long long startNs) {
  std::size_t sent = 0;
  const auto writeUpTo = [&](std::size_t end) {
    while (sent < end) {
      const ssize_t n = write(master_, bytes.data() + sent, end - sent);
      if (n > 0) {
        sent += static_cast<std::size_t>(n);
        sent_ += n;
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else {
        sent = bytes.size();  // nobody reads the port: the answer is lost as on a real line
        return;
      }
    }
  };
  if (options_.baud <= 0) {
    if (startNs > NowNs()) SleepUntil(startNs);
    writeUpTo(bytes.size());
    return;
  }
  // The bytes leave in groups of 16, as a UART's receive FIFO hands them over, each group once
  // the line has carried its last byte; so the carriage return arrives exactly on time.
  constexpr std::size_t kFifoBytes = 16;
  const long long byteNs = 10LL * 1000000000LL / options_.baud;
  while (sent < bytes.size()) {
    const std::size_t end = std::min(sent + kFifoBytes, bytes.size());
    SleepUntil(startNs + static_cast<long long>(end) * byteNs);
    writeUpTo(end);
  }
}

long PtyLink::LineSpeed() const {
  termios line{};
  if (slave_ < 0 || tcgetattr(slave_, &line) != 0) return 0;
  switch (cfgetospeed(&line)) {
    case B9600:
      return 9600;
    case B19200:
      return 19200;
    case B38400:
      return 38400;
    case B57600:
      return 57600;
    case B115200:
      return 115200;
    default:
      return 0;
  }
}

void PtyLink::Serve(SimulatedRadio& radio, const std::atomic<bool>& stop) {
  // Paced answers must leave on time, not up to the default 50 us timer slack late.
  prctl(PR_SET_TIMERSLACK, 1000UL);
  std::ofstream log;
  if (!options_.logPath.empty()) log.open(options_.logPath, std::ios::binary | std::ios::app);
  std::string pending;
  long long inboundFreeNs = 0;  // when the program's last byte has crossed the line
  char buffer[4096];
  while (!stop.load()) {
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0 || !(p.revents & POLLIN)) continue;
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) continue;
    received_ += n;
    const long long now = NowNs();
    if (options_.baud > 0)
      inboundFreeNs = std::max(now, inboundFreeNs) + n * 10LL * 1000000000LL / options_.baud;
    pending.append(buffer, static_cast<std::size_t>(n));

    std::size_t cr;
    while ((cr = pending.find('\r')) != std::string::npos) {
      std::string line = pending.substr(0, cr);
      pending.erase(0, cr + 1);
      line.erase(std::remove(line.begin(), line.end(), '\n'), line.end());
      if (log.is_open()) log << line << '\n' << std::flush;
      const std::optional<std::string> answer = radio.AnswerBytes(line);
      if (!answer) continue;
      const long long start =
          std::max(now, inboundFreeNs) + static_cast<long long>(options_.latencyMs) * 1000000LL;
      SendPaced(*answer, start);
    }
    if (pending.size() > kMaxPending) pending.erase(0, pending.size() - kMaxPending);
  }
}

}  // namespace orb
