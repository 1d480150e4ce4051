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

#include "RadioOnPty.h"
#include "sim/DemoDocument.h"
#include "sim/PtyLink.h"
#include "sim/SimulatedRadio.h"
#include "support/MapSettingsStore.h"
#include "transfer/TransferSession.h"

namespace {

using orb::bench::kUsa;
using orb::bench::RadioOnPty;

double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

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
    if (!Transfer(session, read, image, QString::fromStdString(pty.Port()))) {
      state.SkipWithError("the transfer did not finish");
      return;
    }
    cpu += ThreadCpuSeconds() - cpuBefore;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    exchanges += session.CommandCount();
    bytes += pty.Bytes() - bytesBefore;
  }
  orb::bench::ReportExchangeCounters(state, exchanges, bytes, wall, baud);
  state.counters["cpu_us_per_exchange"] = cpu * 1e6 / static_cast<double>(exchanges);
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
