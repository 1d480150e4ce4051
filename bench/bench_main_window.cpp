// The desktop program's window: start-up to the shown main window with the factory document,
// RefreshImageViews of a full document, Open of a full .480 file, opening each record editor
// on a full document to its first paint, and the commands on many memory channels and find. Runs
// offscreen with its own settings folder. The resident memory after start-up is reported as rss_MB.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "app/AppWindows.h"
#include "channels/ChannelFind.h"
#include "dialogs/EditDialogs.h"
#include "dialogs/TCallForm.h"
#include "dialogs/TDtmfForm.h"
#include "dialogs/TMemoryForm.h"
#include "dialogs/TVfoForm.h"
#include "editing/BulkMemoryEdit.h"
#include "file/ConfigFile.h"
#include "image/FactoryDefaults.h"
#include "settings/QtSettingsStore.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessageBoxes.h"
#include "window/ChannelListCommands.h"
#include "window/MemoryPage.h"
#include "window/TMainForm.h"
#include "window/TStringGrid.h"

namespace {

constexpr const char* kUsaType = "1,2,0F,1,,1";
// How long creating the application object took (platform plugin, fonts), in ms.
double applicationStartMs = 0;

struct Window {
  orb::QtSettingsStore settings;
  orb::ScriptedMessageBoxes messages;
  orb::ScriptedFileDialogs dialogs;
  // Every window of the program, built as at start-up.
  std::unique_ptr<orb::AppWindows> windows;
  orb::TMainForm* form = nullptr;

  void Start() {
    orb::WindowServices services;
    services.settings = &settings;
    services.messages = &messages;
    services.fileDialogs = &dialogs;
    services.currentFolder = QDir::currentPath().toStdString();
    services.askMarketType = [] { return std::string(kUsaType); };
    windows = std::make_unique<orb::AppWindows>(services);
    form = &windows->MainForm();
    form->show();
    QCoreApplication::processEvents();
  }
};

// Every memory channel, edge, DTMF memory and call channel in use, names with commas.
orb::RadioImage FullDocument() {
  orb::RadioImage image = orb::FactoryDocument(kUsaType);
  for (int slot = 1; slot <= orb::kLastMemoryIndex; ++slot) {
    const long khz = 144000 + (slot % 100) * 25;
    image.SetMemoryRecord(slot, orb::MemoryChannelName(slot) + ",00" + std::to_string(khz) +
                                    "000,3,1,0,1,0,0,09,0010,09,000600000," +
                                    (slot % 3 ? "0" : "1") + ",0,,,,CH," + std::to_string(slot));
  }
  for (int slot = 0; slot < orb::kDtmfSlotCount; ++slot)
    image.SetDtmfRecord(slot, "0" + std::to_string(slot) + ",0123456789ABCD*#,Memo");
  return image;
}

// What the user sees change: the four grids and the status bar, painted now.
void PaintGrids(orb::TMainForm& form) {
  for (orb::TStringGrid* grid : {form.Memory().StringGrid1, form.Memory().StringGrid2,
                                 form.Memory().StringGrid3, form.Memory().StringGrid4})
    grid->viewport()->repaint();
  form.statusBar()->repaint();
}

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      status >> kb;
      return kb / 1024.0;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

// The first window of the process: fonts, style and settings file are loaded for the first time.
void BM_FirstStartUpToShownWindow(benchmark::State& state) {
  for (auto _ : state) {
    Window window;
    window.Start();
    benchmark::DoNotOptimize(window.form->Memory().StringGrid1->Cell(2, 1));
    state.PauseTiming();
    state.counters["rss_MB"] = ResidentMegabytes();
    state.counters["app_init_ms"] = applicationStartMs;
    window.windows.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstStartUpToShownWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StartUpToShownWindow(benchmark::State& state) {
  double rss = 0;
  for (auto _ : state) {
    Window window;
    window.Start();
    benchmark::DoNotOptimize(window.form->Memory().StringGrid1->Cell(2, 1));
    state.PauseTiming();
    rss = std::max(rss, ResidentMegabytes());
    window.windows.reset();
    state.ResumeTiming();
  }
  state.counters["rss_MB"] = rss;
}
BENCHMARK(BM_StartUpToShownWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_RefreshFullDocument(benchmark::State& state) {
  Window window;
  window.Start();
  // Two full documents in turn, so every cell changes on every refresh.
  const orb::RadioImage documents[2] = {FullDocument(), [] {
                                          orb::RadioImage other = FullDocument();
                                          for (int slot = 1; slot <= orb::kLastMemoryIndex; ++slot)
                                            other.SetMemoryRecord(slot, "");
                                          return other;
                                        }()};
  int turn = 0;
  for (auto _ : state) {
    window.form->Doc().Image() = documents[turn ^= 1];
    window.form->RefreshImageViews();
    PaintGrids(*window.form);
  }
}
BENCHMARK(BM_RefreshFullDocument)->Unit(benchmark::kMillisecond);

void BM_OpenFullFile(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("full.480"));
  {
    const std::string bytes = orb::WriteConfigFile(FullDocument(), "a full document");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  Window window;
  window.Start();
  for (auto _ : state) {
    // Each open replaces a new, empty document, as it does for the user.
    state.PauseTiming();
    window.form->FileNew();
    PaintGrids(*window.form);
    window.dialogs.openAnswers << path;
    state.ResumeTiming();
    if (!window.form->FileOpen()) state.SkipWithError("open failed");
    PaintGrids(*window.form);
  }
}
BENCHMARK(BM_OpenFullFile)->Unit(benchmark::kMillisecond);

// Stops the clock when the editor has painted for the first time, then closes it.
class FirstPaint : public QObject {
 public:
  std::chrono::steady_clock::time_point painted;
  bool seen = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen) {
      seen = true;
      auto* dialog = static_cast<QDialog*>(watched);
      // Right after this paint has been handled.
      QMetaObject::invokeMethod(
          dialog,
          [this, dialog] {
            painted = std::chrono::steady_clock::now();
            dialog->done(QDialog::Rejected);
          },
          Qt::QueuedConnection);
    }
    return false;
  }
};

// A double-click or Enter on a grid row to the editor's first paint, with a full document.
// Argument: 0 memory (a row far down), 1 VFO, 2 call, 3 DTMF.
void BM_OpenEditorOnFullDocument(benchmark::State& state) {
  Window window;
  window.Start();
  window.form->Doc().Image() = FullDocument();
  window.form->RefreshImageViews();
  auto* editors = window.form->findChild<orb::EditDialogs*>();
  if (!editors) {
    state.SkipWithError("no editors");
    return;
  }
  const auto grid = static_cast<orb::GridKind>(state.range(0));
  QDialog* dialogs[] = {editors->MemoryForm, editors->VfoForm, editors->CallForm,
                        editors->DtmfForm};
  QDialog* dialog = dialogs[state.range(0)];
  orb::MemoryPage& page = window.form->Memory();
  page.Grid(grid)->SetRow(grid == orb::GridKind::Memory ? 150 : 2);
  FirstPaint paint;
  dialog->installEventFilter(&paint);
  for (auto _ : state) {
    paint.seen = false;
    const auto start = std::chrono::steady_clock::now();
    editors->OpenEditor(grid);
    if (!paint.seen) state.SkipWithError("the editor was not painted");
    state.SetIterationTime(std::chrono::duration<double>(paint.painted - start).count());
  }
}
BENCHMARK(BM_OpenEditorOnFullDocument)
    ->DenseRange(0, 3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The commands on many memory channels, each on a selection of all 200 numbered channels of a
// full document, through the window's actions, up to the painted grids and status bar (the undo
// step included). Argument: 0 Copy, 1 Paste, 2 Cut, 3 Delete and Close Gap, 4 Insert Empty
// Channel (channel 200 free, so 199 channels move), 5 Move Down (channels 001-199: 200 is the
// last), 6 a drag of the block to row 1 of the edges' neighbour (channels 002-200 to 001),
// 7 the change of "Edit Selected Channels..." after OK (tone on every channel).
void BM_ChannelListCommand(benchmark::State& state) {
  Window window;
  window.Start();
  orb::TMainForm& form = *window.form;
  auto* lists = form.findChild<orb::ChannelListCommands*>();
  if (!lists) {
    state.SkipWithError("no channel list commands");
    return;
  }
  std::vector<int> all;
  for (int slot = 1; slot <= orb::kMemoryChannelCount; ++slot) all.push_back(slot);
  const int command = static_cast<int>(state.range(0));
  orb::RadioImage start = FullDocument();
  if (command == 4) start.SetMemoryRecord(orb::kMemoryChannelCount, "");
  std::vector<int> selection = all;
  if (command == 5) selection.pop_back();
  if (command == 6) selection.erase(selection.begin());
  // Paste takes what a Copy of the full selection left on the clipboard.
  form.Doc().Image() = start;
  form.RefreshImageViews();
  form.Memory().ActivateGrid(orb::GridKind::Memory);
  form.Memory().SelectMemorySlots(all);
  form.Actions().Copy->trigger();
  orb::BulkMemoryChange tone;
  tone.squelch = orb::SquelchChoice::Tone;
  tone.toneIndex = 11;
  for (auto _ : state) {
    state.PauseTiming();
    form.Doc().Image() = start;
    form.RefreshImageViews();
    form.Memory().SelectMemorySlots(command == 1 ? std::vector<int>{1} : selection);
    form.UpdateEditCommands();
    PaintGrids(form);
    state.ResumeTiming();
    switch (command) {
      case 0:
        form.Actions().Copy->trigger();
        break;
      case 1:
        form.Actions().Paste->trigger();
        break;
      case 2:
        form.Actions().Cut->trigger();
        break;
      case 3:
        lists->DeleteGapAction->trigger();
        break;
      case 4:
        form.Memory().SelectMemorySlots({1});
        lists->InsertAction->trigger();
        break;
      case 5:
        lists->MoveDownAction->trigger();
        break;
      case 6:
        lists->MoveSelectionTo(1);
        break;
      case 7:
        orb::ApplyBulkMemoryChange(form.Doc().Image(), selection, tone);
        form.Views().Edited();
        form.RefreshImageViews();
        break;
    }
    PaintGrids(form);
  }
  if (!window.messages.shown.empty())
    state.SkipWithError(window.messages.shown.front().text.c_str());
}
BENCHMARK(BM_ChannelListCommand)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// Find over the full document with no channel matching (every slot is looked at), by name and
// by frequency.
void BM_FindInFullDocument(benchmark::State& state) {
  const orb::RadioImage image = FullDocument();
  const orb::ChannelQuery query(state.range(0) == 0 ? "NOSUCH" : "439.125");
  for (auto _ : state) benchmark::DoNotOptimize(orb::FindChannel(image, query, 1, true));
}
BENCHMARK(BM_FindInFullDocument)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const auto before = std::chrono::steady_clock::now();
  QApplication app(argc, argv);
  applicationStartMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
  {
    QSettings settings(QStringLiteral("TALVERN"), QStringLiteral("ORB-Q480"));
    settings.setValue(QStringLiteral("Type"), QString::fromLatin1(kUsaType));
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
