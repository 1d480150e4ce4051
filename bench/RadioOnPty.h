#pragma once
// What the transfer benchmarks share: a fully populated wide-band U.S.A./Canada radio served on
// a pseudo-terminal by its own thread, and the counters that compare a run with the wire time.

#include <benchmark/benchmark.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

#include "sim/DemoDocument.h"
#include "sim/PtyLink.h"
#include "sim/SimulatedRadio.h"

namespace orb::bench {

inline constexpr char kUsa[] = "1,2,0F,1,,1";

class RadioOnPty {
 public:
  // `baud` paces the radio's answers (0: as fast as it can).
  explicit RadioOnPty(long baud) : link_({.baud = baud}) {
    std::string error;
    if (!link_.Open(error)) throw std::runtime_error(error);
    radio.Memory() = DemoDocument(kUsa);
    thread_ = std::thread([this] { link_.Serve(radio, stop_); });
  }
  ~RadioOnPty() {
    stop_ = true;
    thread_.join();
  }
  std::string Port() const { return link_.PortPath(); }
  // Every byte both ways so far.
  long long Bytes() const { return link_.BytesReceived() + link_.BytesSent(); }

  SimulatedRadio radio{{.typeString = kUsa}};

 private:
  PtyLink link_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Exchanges per run, wall time per exchange and, when paced, the wire time of every byte both
// ways at 10 bits a byte and how far the runs stayed above it.
inline void ReportExchangeCounters(benchmark::State& state, long exchanges, long long bytes,
                                   double wallSeconds, long baud) {
  const double n = static_cast<double>(state.iterations());
  state.counters["exchanges"] = static_cast<double>(exchanges) / n;
  state.counters["wall_us_per_exchange"] = wallSeconds * 1e6 / static_cast<double>(exchanges);
  if (baud > 0) {
    const double wireSeconds = static_cast<double>(bytes) * 10.0 / static_cast<double>(baud);
    state.counters["wire_ms"] = wireSeconds / n * 1e3;
    state.counters["over_wire_percent"] = (wallSeconds / wireSeconds - 1.0) * 100.0;
  }
}

}  // namespace orb::bench
