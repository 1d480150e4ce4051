// Reading and writing the radio from the main window: the simulated radio serves a
// pseudo-terminal bound to COM1 in the (temporary) settings store, and the program's windows are
// built as at start-up, so the menus, the read and write dialogs, the port check and the
// settings all take part.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <atomic>
#include <memory>
#include <thread>

#include "app/AppWindows.h"
#include "serial/PortAccess.h"
#include "serial/TKComm.h"
#include "sim/DemoDocument.h"
#include "sim/PtyLink.h"
#include "sim/SimulatedRadio.h"
#include "support/MainFormHarness.h"
#include "ui/dialogs/TPortDeviceForm.h"
#include "ui/dialogs/TReadForm.h"
#include "ui/dialogs/TWriteForm.h"
#include "ui/dialogs/TransferCommands.h"
#include "ui/main/GridTexts.h"
#include "ui/main/TStringGrid.h"

using namespace orb;
using namespace orb::test;

namespace {

constexpr char kReadPortMessage[] = "COM port is invalid.\nPlease check comport status.";
constexpr char kPortMessage[] = "COM port is invalid.\nPlease check and try again.";
constexpr char kWriteQuestion[] = "Do you want to write the data to the radio?";

// The simulated radio serving a pseudo-terminal from its own thread until stopped.
class RadioOnPty {
 public:
  explicit RadioOnPty(SimulatedRadioOptions options = {}) : radio(std::move(options)) {
    std::string error;
    opened_ = link_.Open(error);
    if (opened_) thread_ = std::thread([this] { link_.Serve(radio, stop_); });
  }
  ~RadioOnPty() { Stop(); }
  bool Opened() const { return opened_; }
  QString Port() const { return QString::fromStdString(link_.PortPath()); }
  long LineSpeed() const { return link_.LineSpeed(); }
  // After this the radio may be inspected from the test.
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }

  SimulatedRadio radio;

 private:
  PtyLink link_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  bool opened_ = false;
};

// Runs `step` once, from the event loop, as soon as the transfer's progress reaches `position`.
void AtProgress(TransferDialog& dialog, int position, std::function<void()> step) {
  auto done = std::make_shared<bool>(false);
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = QObject::connect(&dialog.Session(), &TransferSession::Progress, &dialog,
                                 [done, connection, position, step = std::move(step)](int at, int) {
                                   if (*done || at < position) return;
                                   *done = true;
                                   QObject::disconnect(*connection);
                                   QTimer::singleShot(0, step);
                                 });
}

}  // namespace

class TransferCommandsTest : public QObject {
  Q_OBJECT

  QtSettingsStore settings_;
  ScriptedMessageBoxes messages_;
  ScriptedFileDialogs dialogs_;
  std::unique_ptr<AppWindows> windows_;

  // The program as started with a Europe document, COM1 bound to `device` at 57600 bit/s.
  TMainForm& Start(const QString& device, const char* speed = "57600bps") {
    ClearSettings();
    StoreSetting("Type", QString::fromLatin1(kEuropeType));
    StoreSetting("CommPort", QStringLiteral("COM1"));
    StoreSetting("CommSpeed", QString::fromLatin1(speed));
    StoreSetting("Device1", device);
    messages_.Clear();
    AppServices services;
    services.settings = &settings_;
    services.messages = &messages_;
    services.fileDialogs = &dialogs_;
    services.currentFolder = "/tmp";
    services.askMarketType = [] { return std::string(kEuropeType); };
    windows_ = std::make_unique<AppWindows>(services);
    return windows_->MainForm();
  }
  TransferCommands& Transfers() { return windows_->Transfers(); }

  // Whether the device can be opened now, that is, nobody holds it.
  bool PortFree(const QString& device) {
    TKComm probe(settings_);
    return probe.CheckCommportValid(device);
  }

 private slots:
  void cleanup() { windows_.reset(); }

  void fullReadShowsTheRadioAndStoresItsMarketSettings() {
    RadioOnPty pty({.typeString = kUsaType, .voice = "1"});
    QVERIFY(pty.Opened());
    pty.radio.Memory() = DemoDocument(kUsaType);
    pty.radio.Memory().SetVoiceFlag("1");
    TMainForm& form = Start(pty.Port());
    QVERIFY(form.Actions().ReadAll->isEnabled());
    QVERIFY(form.Actions().WriteAll->isEnabled());
    // The toolbar's Read is the same action as "&All".
    QVERIFY(form.Actions().ToolBar1->actions().contains(form.Actions().ReadAll));

    form.Actions().ReadAll->trigger();

    QVERIFY2(messages_.shown.empty(), messages_.shown.empty() ? "" : messages_.Texts()[0].c_str());
    QVERIFY(!Transfers().ReadForm().isVisible());
    pty.Stop();
    const RadioImage& radio = pty.radio.Memory();
    const RadioImage& image = form.Doc().Image();
    for (int i = 1; i <= kLastMemoryIndex; ++i)
      QCOMPARE(image.GetMemoryRecord(i), radio.GetMemoryRecord(i));
    // The grids show the radio's channels, and the VFO grid has the rows of its wide-band radio
    // (the Europe document before had four).
    const TStringGrid* grid = form.Memory().StringGrid1;
    for (const int row : {1, 2, 200, 201}) {
      QVERIFY(!MemoryRowTexts(radio, row).frequency.empty());
      QCOMPARE(grid->Cell(2, row).toStdString(), MemoryRowTexts(radio, row).frequency);
    }
    QCOMPARE(form.Memory().Grid(GridKind::Vfo)->RowCount(),
             1 + static_cast<int>(VfoGridBands(radio).size()));
    QCOMPARE(VfoGridBands(radio).size(), std::size_t(9));
    // The market settings are the radio's, and the document is new and changed.
    QCOMPARE(StoredSetting("Type"), QString::fromLatin1(kUsaType));
    QCOMPARE(StoredSetting("Voice"), QStringLiteral("1"));
    QCOMPARE(StoredSetting("Limit8"), QString::fromStdString(radio.GetBandLimitRecord(8)));
    QCOMPARE(form.Doc().MarketCode(), '2');
    QVERIFY(form.Doc().Modified());
    QCOMPARE(form.Doc().Name(), std::string("Untitled"));
    QCOMPARE(form.windowTitle(), QStringLiteral("ORB-Q480 [Radio]"));
    QCOMPARE(Transfers().ReadForm().ProgressBar1->value(),
             Transfers().ReadForm().ProgressBar1->maximum());
    QVERIFY(PortFree(pty.Port()));
  }
};

ORB_WIDGET_TEST_MAIN(TransferCommandsTest)
#include "tst_transfer_commands.moc"
