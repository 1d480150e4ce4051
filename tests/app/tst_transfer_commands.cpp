// Reading and writing the radio from the main window: the simulated radio serves a
// pseudo-terminal bound to COM1 in the (temporary) settings store, and the program's windows are
// built as at start-up, so the menus, the read and write dialogs, the port check and the
// settings all take part.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <atomic>
#include <memory>
#include <thread>

#include "app/AppWindows.h"
#include "channels/GridTexts.h"
#include "dialogs/TPortDeviceForm.h"
#include "dialogs/TReadForm.h"
#include "dialogs/TWriteForm.h"
#include "dialogs/TransferCommands.h"
#include "serial/PortAccess.h"
#include "serial/TKComm.h"
#include "sim/DemoDocument.h"
#include "sim/PtyLink.h"
#include "sim/SimulatedRadio.h"
#include "support/MainFormHarness.h"
#include "support/RadioOnPty.h"
#include "transfer/TransferHints.h"
#include "window/TStringGrid.h"

using namespace orb;
using namespace orb::test;

namespace {

// The read's port warning ends with "check comport status". The one below is used when a write
// finds the port unusable and when a dialog cannot open it.
constexpr char kReadPortMessage[] = "COM port is invalid.\nPlease check comport status.";
constexpr char kPortMessage[] = "COM port is invalid.\nPlease check and try again.";
// The confirmation asked before every write. The tests expect it as the first message of each
// write.
constexpr char kWriteQuestion[] = "Do you want to write the data to the radio?";

// Runs `step` once, from the event loop, as soon as `ready` holds at a progress report of the
// transfer (one comes with every command).
void WhenProgress(TransferDialog& dialog, std::function<bool(int position)> ready,
                  std::function<void()> step) {
  // done and connection are shared by every copy of the lambda. done stops a second run when
  // another report arrives, and connection lets the lambda remove itself.
  auto done = std::make_shared<bool>(false);
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = QObject::connect(
      &dialog.Session(), &TransferSession::Progress, &dialog,
      [done, connection, ready = std::move(ready), step = std::move(step)](int at, int) {
        if (*done || !ready(at)) return;
        *done = true;
        QObject::disconnect(*connection);
        // The step is posted to the event loop rather than run inside the Progress emission, so a
        // Cancel click it makes is handled after the session has finished that report.
        QTimer::singleShot(0, step);
      });
}

// Runs `step` once the transfer's progress has reached `position`.
void AtProgress(TransferDialog& dialog, int position, std::function<void()> step) {
  // Checks at >= position, so the step still fires once if the reports jump past the exact value.
  WhenProgress(
      dialog, [position](int at) { return at >= position; }, std::move(step));
}

}  // namespace

// Each test starts the program through Start. cleanup destroys the windows after every test, so
// the port is closed and the next test gets new windows.
class TransferCommandsTest : public QObject {
  Q_OBJECT

  QtSettingsStore settings_;
  ScriptedMessageBoxes messages_;
  ScriptedFileDialogs dialogs_;
  std::unique_ptr<AppWindows> windows_;

  // The program as started with a Europe document, COM1 bound to `device` at 57600 bit/s.
  TMainForm& Start(const QString& device, const char* speed = "57600bps") {
    // Each start clears the settings and the shown messages. It then binds COM1 to the given
    // device through Device1, so the name COM1 in the menus leads to that device.
    ClearSettings();
    StoreSetting("Type", QString::fromLatin1(kEuropeType));
    StoreSetting("CommPort", QStringLiteral("COM1"));
    StoreSetting("CommSpeed", QString::fromLatin1(speed));
    StoreSetting("Device1", device);
    messages_.Clear();
    WindowServices services;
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
    // A second TKComm can open the device only if nobody holds it. The tests use this after a
    // transfer to show that the port was closed.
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

    // The dialog as the user sees it half-way.
    TReadForm& dialog = Transfers().ReadForm();
    QString caption, text, button;
    bool closeBox = true;
    // Captured at progress 100, while the dialog is still on screen.
    AtProgress(dialog, 100, [&] {
      caption = dialog.windowTitle();
      text = dialog.Label1->text();
      button = dialog.Button1->text();
      closeBox = dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint);
    });
    form.Actions().ReadAll->trigger();
    QCOMPARE(caption, QStringLiteral("Read"));
    QCOMPARE(text, QStringLiteral("Reading data from the Radio."));
    QCOMPARE(button, QStringLiteral("Cancel"));
    QVERIFY(!closeBox);

    // On failure, the first message text is given as the reason.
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
    // Rows 1, 2, 200 and 201 must have a frequency, so the comparison cannot pass on empty cells.
    // Column 2 of the memory grid is compared with it.
    for (const int row : {1, 2, 200, 201}) {
      QVERIFY(!MemoryRowTexts(radio, row).frequency.empty());
      QCOMPARE(grid->Cell(2, row).toStdString(), MemoryRowTexts(radio, row).frequency);
    }
    // The VFO grid has a header row plus one row per band, and the USA radio has nine bands.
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
    // The bar ends at its maximum once the read has finished.
    QCOMPARE(Transfers().ReadForm().ProgressBar1->value(),
             Transfers().ReadForm().ProgressBar1->maximum());
    QVERIFY(PortFree(pty.Port()));
  }

  // Cancel stops the read before anything is sent. No keeps the question to one box, then reads
  // more than 200 commands and replaces the document.
  void readOfAChangedDocumentOffersToSaveItFirst() {
    RadioOnPty pty({.typeString = kUsaType});
    QVERIFY(pty.Opened());
    TMainForm& form = Start(pty.Port());
    form.Doc().SetModified(true);
    const std::string before = form.Doc().Image().GetMemoryRecord(1);
    // Cancel keeps the user's work: no dialog, nothing sent, nothing changed.
    messages_.Answer(MessageAnswer::Cancel);
    form.Actions().ReadMemory->trigger();
    QCOMPARE(messages_.Texts(),
             std::vector<std::string>{"Data is changed.\nDo you want to save the changes?"});
    QCOMPARE(Transfers().ReadForm().Session().CommandCount(), 0L);
    QCOMPARE(form.Doc().Image().GetMemoryRecord(1), before);
    QVERIFY(form.Doc().Modified());
    // No: the read goes on and replaces the document.
    messages_.Clear();
    messages_.Answer(MessageAnswer::No);
    form.Actions().ReadMemory->trigger();
    QCOMPARE(messages_.shown.size(), std::size_t(1));
    QVERIFY(Transfers().ReadForm().Session().CommandCount() > 200);
    QCOMPARE(form.Doc().MarketCode(), '2');
    QVERIFY(form.Doc().Modified());
  }

  void writeLeavesTheRadioHoldingTheDocument() {
    RadioOnPty pty({.typeString = kUsaType});
    QVERIFY(pty.Opened());
    TMainForm& form = Start(pty.Port());
    form.Doc().Image() = DemoDocument(kUsaType);
    form.Doc().SetModified(false);
    // The caption is redrawn after the image is swapped, so the value saved next is the one a
    // write must not change.
    form.UpdateCaption();
    const QString caption = form.windowTitle();
    const RadioImage document = form.Doc().Image();

    // No sends nothing.
    messages_.Answer(MessageAnswer::No);
    form.Actions().WriteAll->trigger();
    QCOMPARE(messages_.shown.size(), std::size_t(1));
    QCOMPARE(messages_.shown[0].text, std::string(kWriteQuestion));
    QVERIFY(messages_.shown[0].icon == MessageIcon::Question);
    QVERIFY(messages_.shown[0].buttons == MessageButtons::YesNo);
    QCOMPARE(Transfers().WriteForm().Session().CommandCount(), 0L);

    messages_.Clear();
    messages_.Answer(MessageAnswer::Yes);
    form.Actions().WriteAll->trigger();
    QCOMPARE(messages_.Texts(), std::vector<std::string>{kWriteQuestion});
    QVERIFY(!Transfers().WriteForm().isVisible());
    QCOMPARE(Transfers().WriteForm().windowTitle(), QStringLiteral("Write"));
    QCOMPARE(Transfers().WriteForm().Label1->text(), QStringLiteral("Writing data to the Radio."));
    pty.Stop();
    const RadioImage& radio = pty.radio.Memory();
    for (int i = 1; i <= kLastMemoryIndex; ++i)
      QCOMPARE(radio.GetMemoryRecord(i), document.GetMemoryRecord(i));
    // All 46 menu items are compared as well as the memories, so a full write covers both.
    for (int item = 0; item < 46; ++item)
      QCOMPARE(radio.GetRadioMenuItem(item), document.GetRadioMenuItem(item));
    // The document is unchanged.
    QVERIFY(!form.Doc().Modified());
    QCOMPARE(form.windowTitle(), caption);
    QVERIFY(PortFree(pty.Port()));
  }

  void cancelStopsTheReadWithNoFurtherCommand() {
    // The radio answers the first 60 commands, then stays silent; Cancel comes while the 61st
    // waits for its answer, so the cancel timer must end the read.
    RadioOnPty pty({.typeString = kUsaType, .muteAfter = 60});
    QVERIFY(pty.Opened());
    TMainForm& form = Start(pty.Port());
    TReadForm& dialog = Transfers().ReadForm();
    long sentAtCancel = -1;
    WhenProgress(
        dialog, [&](int) { return dialog.Session().CommandCount() >= 60; },
        [&] {
          sentAtCancel = dialog.Session().CommandCount();
          QVERIFY(dialog.isVisible());
          QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        });
    form.Actions().ReadAll->trigger();
    QCOMPARE(sentAtCancel, 61L);
    // Compared after the read has returned, so no 62nd command was sent after the Cancel.
    QCOMPARE(dialog.Session().CommandCount(), sentAtCancel);
    QVERIFY2(messages_.shown.empty(), "a cancelled read shows no message");
    QVERIFY(!dialog.isVisible());
    QVERIFY(PortFree(pty.Port()));
    // What was read stays, shown, and counts as a change.
    QVERIFY(form.Doc().Modified());
    QCOMPARE(form.windowTitle(), QStringLiteral("ORB-Q480 [Radio]"));
  }

  // Escape cancels at progress 50, and a second click follows at once. Only the write question is
  // shown, and no command goes out after the first Cancel.
  void cancelWhileTheRadioStillAnswers() {
    RadioOnPty pty({.typeString = kEuropeType});
    QVERIFY(pty.Opened());
    Start(pty.Port());
    TWriteForm& dialog = Transfers().WriteForm();
    long sentAtCancel = -1;
    AtProgress(dialog, 50, [&] {
      sentAtCancel = dialog.Session().CommandCount();
      QTest::keyClick(&dialog, Qt::Key_Escape);
      // A second Cancel, while the first still waits, changes nothing.
      QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    });
    messages_.Answer(MessageAnswer::Yes);
    windows_->MainForm().Actions().WriteMemory->trigger();
    QVERIFY(sentAtCancel > 0);
    QCOMPARE(dialog.Session().CommandCount(), sentAtCancel);
    QCOMPARE(messages_.shown.size(), std::size_t(1));
    QVERIFY(PortFree(pty.Port()));
  }

  // Each row has a radio type and id, when the radio goes silent, and the error message expected.
  // In the "another market" row the radio is a USA one, while the document Start builds is a
  // Europe one.
  void failuresShowOneMessageAndEndTheDialog_data() {
    QTest::addColumn<bool>("write");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("muteAfter");
    QTest::addColumn<QString>("message");
    // The message the radio's users know, and under it what to check.
    const QString timeout = QStringLiteral("Communication timeout error.\n") + orb::kTimeoutHint;
    const QString invalid = QStringLiteral("The radio is invalid.\nPlease check and try again.");
    const QString usa = QString::fromLatin1(kUsaType);
    const QString europe = QString::fromLatin1(kEuropeType);
    QTest::newRow("read, radio goes silent") << false << "XR-Q480" << usa << 40 << timeout;
    QTest::newRow("read, another model") << false << "XR-Q999" << usa << -1 << invalid;
    QTest::newRow("write, radio goes silent") << true << "XR-Q480" << europe << 40 << timeout;
    QTest::newRow("write, another model") << true << "XR-Q999" << europe << -1 << invalid;
    // The document is a Europe one.
    QTest::newRow("write, another market") << true << "XR-Q480" << usa << -1 << invalid;
  }

  void failuresShowOneMessageAndEndTheDialog() {
    QFETCH(bool, write);
    QFETCH(QString, id);
    QFETCH(QString, type);
    QFETCH(int, muteAfter);
    QFETCH(QString, message);
    RadioOnPty pty(
        {.typeString = type.toStdString(), .id = id.toStdString(), .muteAfter = muteAfter});
    QVERIFY(pty.Opened());
    TMainForm& form = Start(pty.Port());
    if (write) {
      messages_.Answer(MessageAnswer::Yes);
      form.Actions().WriteAll->trigger();
    } else {
      form.Actions().ReadAll->trigger();
    }
    // A write asks its question first, so the error is the second of its messages.
    const std::vector<std::string> expected =
        write ? std::vector<std::string>{kWriteQuestion, message.toStdString()}
              : std::vector<std::string>{message.toStdString()};
    QCOMPARE(messages_.Texts(), expected);
    QVERIFY(messages_.shown.back().icon == MessageIcon::Error);
    QVERIFY(!Transfers().ReadForm().isVisible());
    QVERIFY(!Transfers().WriteForm().isVisible());
    QVERIFY(PortFree(pty.Port()));
    // A read that failed leaves an untitled, changed document; a write changes nothing.
    QCOMPARE(form.Doc().Modified(), !write);
    QCOMPARE(form.windowTitle(),
             write ? QStringLiteral("ORB-Q480 [Untitled]") : QStringLiteral("ORB-Q480 [Radio]"));
    if (write) {
      // A write that failed must have left the radio's first channel as it came from the factory.
      pty.Stop();
      QVERIFY2(
          pty.radio.Memory().GetMemoryRecord(1) == pty.radio.FactoryMemory().GetMemoryRecord(1),
          "nothing written to the wrong radio");
    }
  }

  void aPortThatVanishesEndsTheTransferWithOneMessage() {
    // Held in a unique_ptr so that the progress step can destroy the pseudo-terminal halfway
    // through the read.
    auto pty = std::make_unique<RadioOnPty>(SimulatedRadioOptions{.typeString = kUsaType});
    QVERIFY(pty->Opened());
    TMainForm& form = Start(pty->Port());
    TReadForm& dialog = Transfers().ReadForm();
    AtProgress(dialog, 40, [&] { pty.reset(); });  // the adapter is unplugged
    form.Actions().ReadAll->trigger();
    QCOMPARE(messages_.shown.size(), std::size_t(1));
    QVERIFY(messages_.shown[0].icon == MessageIcon::Error);
    QVERIFY(!dialog.isVisible());
    // The port's own error, not a time-out 2 s later.
    const std::string& text = messages_.shown[0].text;
    // The message carries the port's own error text, so the read stopped on the failed port and
    // not on a timeout.
    QVERIFY2(text.find(" Error  ErrorMask=") != std::string::npos, text.c_str());
    QVERIFY(!dialog.Session().IsRunning());
    QVERIFY(form.Doc().Modified());
  }

  // Device3 points to a path that does not exist, so picking COM3 is refused and COM1 stays ticked
  // and stored.
  void anUnusablePortIsRefusedAndKeepsTheEarlierChoice() {
    RadioOnPty pty({.typeString = kUsaType});
    QVERIFY(pty.Opened());
    TMainForm& form = Start(pty.Port());
    StoreSetting("Device3", QStringLiteral("/dev/orb-no-such-port"));
    form.Actions().PortItems[2]->trigger();
    QCOMPARE(messages_.Texts(),
             std::vector<std::string>{"COM3 is invalid.\nPlease check comport status."});
    QVERIFY(messages_.shown[0].icon == MessageIcon::Warning);
    QCOMPARE(form.CommPortText(), std::string("COM1"));
    QCOMPARE(StoredSetting("CommPort"), QStringLiteral("COM1"));
    QVERIFY(form.Actions().PortItems[0]->isChecked());
    QVERIFY(!form.Actions().PortItems[2]->isChecked());

    // COM1 gone as well: Read and Write stop before their dialogs; the document stays.
    StoreSetting("Device1", QStringLiteral("/dev/orb-no-such-port"));
    form.Doc().SetModified(true);
    messages_.Clear();
    form.Actions().ReadAll->trigger();
    form.Actions().WriteAll->trigger();
    // Only the two port warnings are shown, with no write question, so the write checks the port
    // before asking.
    QCOMPARE(messages_.Texts(), (std::vector<std::string>{kReadPortMessage, kPortMessage}));
    QVERIFY(messages_.shown[0].icon == MessageIcon::Warning);
    QVERIFY(messages_.shown[1].icon == MessageIcon::Warning);
    QCOMPARE(Transfers().ReadForm().Session().CommandCount(), 0L);
    QCOMPARE(form.windowTitle(), QStringLiteral("ORB-Q480 [Untitled]"));
    QVERIFY(form.Doc().Modified());
  }

  // Another TKComm opens the pseudo-terminal, and Execute is called directly, so the main window's
  // port check is skipped. The dialog must report PortUnusable, show one message, stay open until
  // Cancel, and send nothing.
  void aPortHeldByAnotherProgramFailsInTheDialogUntilCancel() {
    RadioOnPty pty({.typeString = kUsaType});
    QVERIFY(pty.Opened());
    Start(pty.Port());
    TReadForm& dialog = Transfers().ReadForm();
    // The port passed the main window's check, then another program took it.
    TKComm other(settings_);
    other.SetPortName(pty.Port());
    other.OpenCommport();
    bool stillOpenAfterMessage = false;
    // After the message the dialog waits for Cancel.
    connect(&dialog.Session(), &TransferSession::Failed, &dialog, [&] {
      QTimer::singleShot(0, &dialog, [&] {
        stillOpenAfterMessage = dialog.isVisible();
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
      });
    });
    const auto outcome =
        dialog.Execute(windows_->Doc().Image(), TransferMode::All, "COM1", "9600bps");
    QVERIFY(outcome == TransferDialog::Outcome::PortUnusable);
    QCOMPARE(messages_.Texts(), std::vector<std::string>{kPortMessage});
    QVERIFY(stillOpenAfterMessage);
    QCOMPARE(dialog.Session().CommandCount(), 0L);
  }

  void theSpeedMenuChoiceReachesThePort() {
    RadioOnPty pty({.typeString = kUsaType});
    QVERIFY(pty.Opened());
    // Starts at 9600bps, so a line speed of 19200 can only come from the menu choice.
    TMainForm& form = Start(pty.Port(), "9600bps");
    form.Actions().SpeedItems[1]->trigger();  // "&19200bps"
    QCOMPARE(StoredSetting("CommSpeed"), QStringLiteral("19200bps"));
    long speedDuringRead = -1;
    // The pseudo-terminal's line speed is read during the transfer, when the program has the port
    // open and set up.
    AtProgress(Transfers().ReadForm(), 10, [&] { speedDuringRead = pty.LineSpeed(); });
    form.Actions().ReadMenuItems->trigger();
    QVERIFY(messages_.shown.empty());
    QCOMPARE(speedDuringRead, 19200L);
  }

  // The device dialog is reached from the Radio menu. Each port item shows its device: COM1 is the
  // stored pseudo-terminal, and COM2, with nothing stored for it, shows /dev/ttyS1.
  void theDeviceDialogStoresABindingAndThePortItemsShowIt() {
    RadioOnPty pty({.typeString = kUsaType});
    QVERIFY(pty.Opened());
    TMainForm& form = Start(pty.Port());
    QVERIFY(Transfers().PortDevice);
    QVERIFY(form.Actions().RadioMenu->actions().contains(Transfers().PortDevice));
    QCOMPARE(form.Actions().PortItems[0]->text(), QStringLiteral("Com&1 (%1)").arg(pty.Port()));
    QCOMPARE(form.Actions().PortItems[1]->text(), QStringLiteral("Com&2 (/dev/ttyS1)"));

    TPortDeviceForm& dialog = Transfers().PortDeviceForm();
    QString result2;
    QString resultMissing;
    // Posted before the trigger, so it runs inside the dialog's own event loop once the dialog is
    // open. Row 3 (COM4) is tested with a missing path and then emptied, and row 1 (COM2) gets the
    // pseudo-terminal before accept.
    QTimer::singleShot(0, &dialog, [&] {
      QCOMPARE(dialog.DeviceBoxes[0]->currentText(), pty.Port());
      dialog.DeviceBoxes[3]->setEditText(QStringLiteral("/dev/orb-no-such-port"));
      dialog.TestRow(3);
      resultMissing = dialog.ResultLabels[3]->text();
      dialog.DeviceBoxes[3]->setEditText(QString());
      dialog.DeviceBoxes[1]->setEditText(pty.Port());
      QTest::mouseClick(dialog.TestButtons[1], Qt::LeftButton);
      result2 = dialog.ResultLabels[1]->text();
      dialog.accept();
    });
    Transfers().PortDevice->trigger();
    QCOMPARE(resultMissing,
             QStringLiteral("/dev/orb-no-such-port cannot be opened: it is missing or held by "
                            "another program."));
    QCOMPARE(result2, pty.Port() + QStringLiteral(" can be opened."));
    QCOMPARE(StoredSetting("Device2"), pty.Port());
    QCOMPARE(StoredSetting("Device4"), QString());
    QCOMPARE(form.Actions().PortItems[1]->text(), QStringLiteral("Com&2 (%1)").arg(pty.Port()));

    // Cancel stores nothing.
    QTimer::singleShot(0, &dialog, [&] {
      dialog.DeviceBoxes[1]->setEditText(QStringLiteral("/dev/ttyUSB7"));
      dialog.reject();
    });
    Transfers().PortDevice->trigger();
    QCOMPARE(StoredSetting("Device2"), pty.Port());

    // COM2 is now the pseudo-terminal, and a read over it works.
    form.Actions().PortItems[1]->trigger();
    QCOMPARE(form.CommPortText(), std::string("COM2"));
    form.Actions().ReadMenuItems->trigger();
    QVERIFY(messages_.shown.empty());
    QCOMPARE(form.Doc().MarketCode(), '2');
  }

  // The double-clicked device goes into the row whose edit box was clicked last, here COM3 at
  // index 2, and row 0 keeps its own device.
  void aPortDoubleClickedGoesToTheRowClickedInto() {
    // The user clicks into COM3's box, types nothing, and double-clicks a port found.
    Start(QStringLiteral("/dev/orb-no-such-port"));
    TPortDeviceForm& dialog = Transfers().PortDeviceForm();
    dialog.Load();
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::mouseClick(dialog.DeviceBoxes[2]->lineEdit(), Qt::LeftButton);
    QVERIFY(dialog.DeviceBoxes[2]->lineEdit()->hasFocus());
    auto* adapter = new QTreeWidgetItem(dialog.PortList, {QStringLiteral("/dev/orb-adapter")});
    dialog.PortList->setCurrentItem(adapter);
    emit dialog.PortList->itemDoubleClicked(adapter, 0);
    QCOMPARE(dialog.DeviceBoxes[2]->currentText(), QStringLiteral("/dev/orb-adapter"));
    QCOMPARE(dialog.DeviceBoxes[0]->currentText(), QStringLiteral("/dev/orb-no-such-port"));
    dialog.reject();
  }

  // After a rescan, the row last edited, COM2 at index 1, still takes the double-clicked device.
  // Rows 0, 2 and 3 are left as they were.
  void aPortFoundOnLookingAgainGoesToTheRowChosen() {
    // The user works in COM2's row, plugs in an adapter, looks again and double-clicks it.
    Start(QStringLiteral("/dev/orb-no-such-port"));
    TPortDeviceForm& dialog = Transfers().PortDeviceForm();
    dialog.Load();
    dialog.DeviceBoxes[1]->setEditText(QStringLiteral("/dev/ttyUSB9"));
    QTest::mouseClick(dialog.RescanButton, Qt::LeftButton);
    auto* adapter = new QTreeWidgetItem(dialog.PortList, {QStringLiteral("/dev/orb-adapter")});
    dialog.PortList->setCurrentItem(adapter);
    emit dialog.PortList->itemDoubleClicked(adapter, 0);
    QCOMPARE(dialog.DeviceBoxes[1]->currentText(), QStringLiteral("/dev/orb-adapter"));
    QCOMPARE(dialog.DeviceBoxes[0]->currentText(), QStringLiteral("/dev/orb-no-such-port"));
    for (const int other : {2, 3}) QCOMPARE(dialog.DeviceBoxes[other]->currentText(), QString());
  }
};

ORB_WIDGET_TEST_MAIN(TransferCommandsTest)
#include "tst_transfer_commands.moc"
