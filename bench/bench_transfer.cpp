// Reading and writing a fully populated wide-band U.S.A./Canada radio: the program's
// TransferSession and TKComm against the simulated radio on a pseudo-terminal.
//
// Zero latency: the time per command/answer exchange, wall clock and the program's own CPU
// time (the simulator runs on another thread). At 57600 bit/s: the whole transfer against the
// wire time of every byte both ways at 10 bits a byte.

#include <benchmark/benchmark.h>
#include <time.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <atomic>
#include <chrono>
#include <thread>

#include "sim/DemoDocument.h"
#include "sim/PtyLink.h"
#include "sim/SimulatedRadio.h"
#include "support/MapSettingsStore.h"
#include "transfer/TransferSession.h"

namespace {

constexpr char kUsa[] = "1,2,0F,1,,1";

double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

class RadioOnPty {
 public:
  explicit RadioOnPty(long baud) : link_({.baud = baud}) {
    std::string error;
    if (!link_.Open(error)) throw std::runtime_error(error);
    radio.Memory() = orb::DemoDocument(kUsa);
    thread_ = std::thread([this] { link_.Serve(radio, stop_); });
  }
  ~RadioOnPty() {
    stop_ = true;
    thread_.join();
  }
  QString Port() const { return QString::fromStdString(link_.PortPath()); }
  long long Bytes() const { return link_.BytesReceived() + link_.BytesSent(); }

  orb::SimulatedRadio radio{{.typeString = kUsa}};

 private:
  orb::PtyLink link_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// One whole transfer; false when it did not finish.
bool Transfer(orb::TransferSession& session, bool read, orb::RadioImage& image,
              const QString& port) {
  bool finished = false;
  QEventLoop loop;
  QObject::connect(&session, &orb::TransferSession::Finished, &loop, [&] {
    finished = true;
    loop.quit();
  });
  QObject::connect(&session, &orb::TransferSession::Failed, &loop, [&] { loop.quit(); });
  if (read)
    session.StartRead(image, orb::TransferMode::All, port, orb::TBaudRate::__57600bps);
  else
    session.StartWrite(image, orb::TransferMode::All, port, orb::TBaudRate::__57600bps);
  loop.exec();
  return finished;
}

void RunTransfers(benchmark::State& state, bool read, long baud) {
  RadioOnPty pty(baud);
  const orb::RadioImage document = orb::DemoDocument(kUsa);
  long exchanges = 0;
  long long bytes = 0;
  double cpu = 0;
  double wall = 0;
  for (auto _ : state) {
    orb::RadioImage image = read ? orb::RadioImage() : document;
    orb::MapSettingsStore noSettings;
    orb::TransferSession session(noSettings);
    const long long bytesBefore = pty.Bytes();
    const double cpuBefore = ThreadCpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    if (!Transfer(session, read, image, pty.Port())) {
      state.SkipWithError("the transfer did not finish");
      return;
    }
    cpu += ThreadCpuSeconds() - cpuBefore;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    exchanges += session.CommandCount();
    bytes += pty.Bytes() - bytesBefore;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["exchanges"] = static_cast<double>(exchanges) / n;
  state.counters["cpu_us_per_exchange"] = cpu * 1e6 / static_cast<double>(exchanges);
  state.counters["wall_us_per_exchange"] = wall * 1e6 / static_cast<double>(exchanges);
  if (baud > 0) {
    // The line limit: every byte both ways, 10 bits each.
    const double wireSeconds = static_cast<double>(bytes) * 10.0 / static_cast<double>(baud);
    state.counters["wire_ms"] = wireSeconds / n * 1e3;
    state.counters["over_wire_percent"] = (wall / wireSeconds - 1.0) * 100.0;
  }
}

void BM_FullRead_NoLatency(benchmark::State& state) {
  RunTransfers(state, true, 0);
}
void BM_FullWrite_NoLatency(benchmark::State& state) {
  RunTransfers(state, false, 0);
}
void BM_FullRead_57600(benchmark::State& state) {
  RunTransfers(state, true, 57600);
}
void BM_FullWrite_57600(benchmark::State& state) {
  RunTransfers(state, false, 57600);
}

BENCHMARK(BM_FullRead_NoLatency)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FullWrite_NoLatency)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FullRead_57600)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FullWrite_57600)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
