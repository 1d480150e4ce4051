// "&Radio" -> "&Verify" from the main window against the simulated radio on a pseudo-terminal
// bound to COM1: after a write the radio holds the document; a channel changed on the radio
// behind the document's back is listed; the document itself never changes.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

#include <atomic>
#include <thread>

#include "app/AppWindows.h"
#include "dialogs/TransferCommands.h"
#include "dialogs/VerifyCommand.h"
#include "sim/DemoDocument.h"
#include "sim/PtyLink.h"
#include "sim/SimulatedRadio.h"
#include "support/MainFormHarness.h"
#include "support/RadioOnPty.h"
#include "window/ExtraCommands.h"

using namespace orb;
using namespace orb::test;

namespace {}  // namespace

class VerifyCommandTest : public QObject {
  Q_OBJECT

  QtSettingsStore settings_;
  ScriptedMessageBoxes messages_;
  ScriptedFileDialogs dialogs_;
  std::unique_ptr<AppWindows> windows_;

  TMainForm& Start(const QString& device) {
    ClearSettings();
    StoreSetting("Type", QString::fromLatin1(kUsaType));
    StoreSetting("CommPort", QStringLiteral("COM1"));
    StoreSetting("CommSpeed", QStringLiteral("57600bps"));
    StoreSetting("Device1", device);
    WindowServices services;
    services.settings = &settings_;
    services.messages = &messages_;
    services.fileDialogs = &dialogs_;
    services.currentFolder = "/tmp";
    services.askMarketType = [] { return std::string(kUsaType); };
    windows_ = std::make_unique<AppWindows>(services);
    return windows_->MainForm();
  }
  VerifyCommand& Verify() { return *windows_->MainForm().findChild<ExtraCommands*>()->Verify(); }

 private slots:
  void cleanup() { windows_.reset(); }

  void verifyAfterWriteAndAfterAChangeOnTheRadio() {
    RadioOnPty first(SimulatedRadioOptions{kUsaType}, FactoryDocument(kUsaType));
    QVERIFY(first.Opened());
    TMainForm& form = Start(first.Port());
    // Under "&Write" in the Radio menu.
    const QList<QAction*> radioItems = form.Actions().RadioMenu->actions();
    QCOMPARE(radioItems.indexOf(Verify().VerifyAction()),
             radioItems.indexOf(form.Actions().WriteMenu->menuAction()) + 1);
    QCOMPARE(Verify().VerifyAction()->text(), QStringLiteral("&Verify"));

    form.Doc().Image() = DemoDocument(kUsaType);
    form.Doc().SetModified(false);
    form.RefreshImageViews();
    messages_.Answer(MessageAnswer::Yes);
    form.Actions().WriteAll->trigger();
    QCOMPARE(messages_.Texts(),
             std::vector<std::string>{"Do you want to write the data to the radio?"});

    Verify().VerifyAction()->trigger();
    TVerifyForm* result = Verify().VerifyForm();
    QVERIFY(result->isVisible());
    QCOMPARE(result->Label1->text(), QStringLiteral("The radio holds the data of the document."));
    QVERIFY(Verify().LastEntries().empty());
    result->accept();

    // A second radio holds the document with channel 3 changed and the SSTV item 0 flipped.
    RadioImage changed = first.radio.Memory();
    changed.SetMemoryRecord(3, "003,00146520000,0,0,0,0,0,0,09,0010,09,000600000,0,0,,,,Other");
    changed.SetSstvMenuItem(0, changed.GetSstvMenuItem(0) == "1" ? "0" : "1");
    RadioOnPty second(SimulatedRadioOptions{kUsaType}, changed);
    QVERIFY(second.Opened());
    StoreSetting("Device1", second.Port());
    const RadioImage before = form.Doc().Image();
    Verify().VerifyAction()->trigger();
    QVERIFY(result->isVisible());
    QCOMPARE(result->Label1->text(),
             QStringLiteral("The radio differs from the document in 2 entries:"));
    // A channel the document leaves empty is shown whole (field by field otherwise).
    QTreeWidget* list = result->ListView1;
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Memory 003"));
    QCOMPARE(list->topLevelItem(0)->text(1), QString::fromStdString(before.GetMemoryRecord(3)));
    QVERIFY(list->topLevelItem(0)->text(2).endsWith(",Other"));
    // A menu item is named with the caption its settings page shows.
    QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("SSTV menu 0 (My call sign)"));
    result->accept();
    // The document is as it was, and unchanged.
    QVERIFY(form.Doc().Image() == before);
    QVERIFY(!form.Doc().Modified());
    QCOMPARE(messages_.Texts().size(), std::size_t(1));
  }

  void verifyWithoutAUsablePortSaysSo() {
    TMainForm& form = Start(QStringLiteral("/dev/null/none"));
    messages_.Clear();
    Verify().VerifyAction()->trigger();
    QCOMPARE(messages_.Texts().size(), std::size_t(1));
    QVERIFY(messages_.Texts()[0].rfind("COM port is invalid.\nPlease check and try again.", 0) ==
            0);
    QVERIFY(!Verify().VerifyForm()->isVisible());
    QVERIFY(!form.Doc().Modified());
  }
};

ORB_WIDGET_TEST_MAIN(VerifyCommandTest)
#include "tst_verify_command.moc"
