#pragma once
// The simulated radio's end of a pseudo-terminal: the program opens the other end as its
// serial port. Commands are lines ended by a carriage return; each is answered after the
// configured latency, paced at the configured line speed as a real serial line would be.

#include <atomic>
#include <string>

#include "sim/SimulatedRadio.h"

namespace orb {

struct PtyLinkOptions {
  int latencyMs = 0;         // before each answer
  long baud = 0;             // 10 bits a byte both ways; 0 for no pacing
  std::string logPath = {};  // every command line received, one a line
};

class PtyLink {
 public:
  explicit PtyLink(PtyLinkOptions options = {}) : options_(std::move(options)) {}
  ~PtyLink();
  PtyLink(const PtyLink&) = delete;
  PtyLink& operator=(const PtyLink&) = delete;

  // Opens the pseudo-terminal pair in raw mode. The slave stays open here as well, so the
  // master never reads end-of-file while the program has its port closed.
  bool Open(std::string& error);
  // The device path the program opens.
  const std::string& PortPath() const { return path_; }

  // The line speed the program's end is set to now (bit/s), 0 for a speed not named here. The
  // pseudo-terminal starts at 9600 bit/s.
  long LineSpeed() const;

  // Answers commands until `stop` is set (looked at least every 50 ms).
  void Serve(SimulatedRadio& radio, const std::atomic<bool>& stop);

  // Bytes that crossed the line so far, each way (what line speed costs).
  long long BytesReceived() const { return received_.load(); }
  long long BytesSent() const { return sent_.load(); }

 private:
  void SendPaced(const std::string& bytes, long long startNs);

  PtyLinkOptions options_;
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
  std::atomic<long long> received_{0};
  std::atomic<long long> sent_{0};
};

}  // namespace orb
