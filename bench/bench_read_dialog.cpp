// The read as the window runs it: the read dialog (progress bar, Cancel button, modal event
// loop) over TransferSession against the simulated radio on a pseudo-terminal, for a fully
// populated wide-band U.S.A./Canada radio. The bare session is measured beside it in the same
// run, so the dialog's share is the difference of the two.
//
// Zero latency: wall time per command/answer exchange. At 57600 bit/s: the whole read against
// the wire time of every byte both ways at 10 bits a byte.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "RadioOnPty.h"
#include "dialogs/TReadForm.h"
#include "sim/DemoDocument.h"
#include "sim/PtyLink.h"
#include "sim/SimulatedRadio.h"
#include "support/MapSettingsStore.h"
#include "support/ScriptedMessageBoxes.h"
#include "transfer/TransferSession.h"

namespace {

using orb::bench::kUsa;
using orb::bench::RadioOnPty;

// One whole read of the bare session; false when it did not finish.
bool SessionRead(orb::TransferSession& session, orb::RadioImage& image, const QString& port) {
  bool finished = false;
  QEventLoop loop;
  QObject::connect(&session, &orb::TransferSession::Finished, &loop, [&] {
    finished = true;
    loop.quit();
  });
  QObject::connect(&session, &orb::TransferSession::Failed, &loop, [&] { loop.quit(); });
  session.StartRead(image, orb::TransferMode::All, port, orb::TBaudRate::__57600bps);
  loop.exec();
  return finished;
}

void RunReads(benchmark::State& state, bool dialog, long baud) {
  RadioOnPty pty(baud);
  // COM1 is bound to the pseudo-terminal, as a user of the window binds it.
  orb::MapSettingsStore settings;
  settings.values["Device1"] = pty.Port();
  orb::ScriptedMessageBoxes messages;
  orb::TReadForm form(settings, messages);
  orb::TransferSession session(settings);
  long exchanges = 0;
  long long bytes = 0;
  double wall = 0;
  for (auto _ : state) {
    orb::RadioImage image;
    const long long bytesBefore = pty.Bytes();
    const auto wallBefore = std::chrono::steady_clock::now();
    bool finished = false;
    if (dialog) {
      finished = form.Execute(image, orb::TransferMode::All, "COM1", "57600bps") ==
                 orb::TransferDialog::Outcome::Finished;
    } else {
      finished = SessionRead(session, image, QStringLiteral("COM1"));
    }
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    if (!finished || !messages.shown.empty()) {
      state.SkipWithError("the read did not finish");
      return;
    }
    exchanges += dialog ? form.Session().CommandCount() : session.CommandCount();
    bytes += pty.Bytes() - bytesBefore;
  }
  orb::bench::ReportExchangeCounters(state, exchanges, bytes, wall, baud);
}

void BM_SessionRead_NoLatency(benchmark::State& state) {
  RunReads(state, false, 0);
}
void BM_DialogRead_NoLatency(benchmark::State& state) {
  RunReads(state, true, 0);
}
void BM_SessionRead_57600(benchmark::State& state) {
  RunReads(state, false, 57600);
}
void BM_DialogRead_57600(benchmark::State& state) {
  RunReads(state, true, 57600);
}

BENCHMARK(BM_SessionRead_NoLatency)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DialogRead_NoLatency)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SessionRead_57600)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_DialogRead_57600)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
