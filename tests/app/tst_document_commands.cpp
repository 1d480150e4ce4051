// Start-up settings, port and speed choices, and the document commands of the main window.

#include <sys/resource.h>
#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "image/MarketType.h"
#include "support/MainFormHarness.h"
#include "support/SpecialFiles.h"
#include "window/TStringGrid.h"

using namespace orb;
using namespace orb::test;

// Registers the vector of scripted answers with Qt's meta-type system so that
// askToSaveChanges_data can put it in a test column and QFETCH can read it back.
Q_DECLARE_METATYPE(std::vector<orb::MessageAnswer>)

namespace {

// One memory record for channel 5. The tests compare it whole after an open, and its last field,
// "REPEAT", is what column 3 of grid row 5 shows once the file is loaded.
const std::string kChannel5 = "005,00145500000,3,1,0,1,0,0,12,0010,09,000600000,0,0,,,,REPEAT";

}  // namespace

// Each test builds its own MainFormHarness against the shared settings store, which init empties
// first. files_ is a temporary folder that holds every document the tests write, and it is deleted
// together with the test object.
class DocumentCommandsTest : public QObject {
  Q_OBJECT

  QTemporaryDir files_;

  // Builds a path inside the temporary folder; the name goes through Latin-1, so test file names
  // must stay plain ASCII.
  QString File(const char* name) const { return files_.filePath(QString::fromLatin1(name)); }
  // Types a new comment, as the user would.
  static void TypeComment(TMainForm& form, const QString& text) {
    // Select-all followed by Delete empties the field through key events, so the change reaches
    // the form as typing would; StartModified depends on this to set the document's Modified flag.
    form.CommentField().Edit1->selectAll();
    QTest::keyClick(form.CommentField().Edit1, Qt::Key_Delete);
    QTest::keyClicks(form.CommentField().Edit1, text);
  }
  // A started window with a modified document.
  void StartModified(MainFormHarness& h) {
    // Starts with default settings, so the document is the untitled one that start-up creates.
    h.Start();
    TypeComment(*h.form, QStringLiteral("changed"));
    QVERIFY(h.form->Doc().Modified());
  }

 private slots:
  // init runs before every test function and before every data row, so each of them starts with no
  // stored settings and the first start asks for the market again.
  void init() { ClearSettings(); }

  // With nothing stored, start-up asks the harness for the market once and writes a value for
  // every key. The second harness in the same test shares the store, so it must not ask again.
  void firstStartAsksForTheMarketAndStoresEveryValue() {
    MainFormHarness h;
    h.marketType = kEuropeType;
    h.currentFolder = "/srv/radio";
    TMainForm& form = h.Start();
    QCOMPARE(h.marketAsked, 1);
    QCOMPARE(StoredSetting("Path"), QStringLiteral("/srv/radio"));
    QCOMPARE(StoredSetting("CommPort"), QStringLiteral("COM1"));
    QCOMPARE(StoredSetting("CommSpeed"), QStringLiteral("9600bps"));
    QCOMPARE(StoredSetting("Type"), QString::fromLatin1(kEuropeType));
    QCOMPARE(StoredSetting("Voice"), QStringLiteral("0"));
    // All nine band keys, Limit0 to Limit8, must exist after the first start, even those left
    // empty: for Europe, Limit0 is stored empty and Limit6 holds a pair.
    for (int band = 0; band < 9; ++band)
      QVERIFY2(HasSetting(("Limit" + std::to_string(band)).c_str()), "limit stored");
    QCOMPARE(StoredSetting("Limit0"), QString());
    QCOMPARE(StoredSetting("Limit6"), QStringLiteral("00430,00439"));
    QVERIFY(form.Actions().PortItems[0]->isChecked());
    QVERIFY(form.Actions().SpeedItems[0]->isChecked());
    QCOMPARE(form.windowTitle(), QStringLiteral("ORB-Q480 [Untitled]"));
    QVERIFY(!form.Doc().Modified());
    QCOMPARE(form.Doc().Image().GetMarketTypeRecord(), std::string(kEuropeType));

    // No ClearSettings runs between the two harnesses, so marketAsked being 0 shows that the
    // stored Type is read back, and the image gets the same market record.
    MainFormHarness again;
    again.Start();
    QCOMPARE(again.marketAsked, 0);
    QCOMPARE(again.form->Doc().Image().GetMarketTypeRecord(), std::string(kEuropeType));
  }

  // Menu index follows the text: COM1 to COM4 give 0 to 3, and 9600, 19200, 38400 and 57600bps
  // give 0 to 3. Texts that match no item, such as COM9 or 4800bps, tick item 0.
  void storedTextsTickTheirMenuItems_data() {
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<int>("portItem");
    QTest::addColumn<int>("speedItem");
    QTest::newRow("COM4 57600") << "COM4"
                                << "57600bps" << 3 << 3;
    QTest::newRow("COM3 38400") << "COM3"
                                << "38400bps" << 2 << 2;
    QTest::newRow("COM2 19200") << "COM2"
                                << "19200bps" << 1 << 1;
    QTest::newRow("unknown texts") << "COM9"
                                   << "4800bps" << 0 << 0;
  }
  void storedTextsTickTheirMenuItems() {
    QFETCH(QString, port);
    QFETCH(QString, speed);
    QFETCH(int, portItem);
    QFETCH(int, speedItem);
    StoreSetting("Type", QString::fromLatin1(kUsaType));
    StoreSetting("CommPort", port);
    StoreSetting("CommSpeed", speed);
    MainFormHarness h;
    TMainForm& form = h.Start();
    // Goes over all four items of each menu, so it checks both that the expected item is ticked
    // and that no other one is.
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(form.Actions().PortItems[i]->isChecked(), i == portItem);
      QCOMPARE(form.Actions().SpeedItems[i]->isChecked(), i == speedItem);
    }
    // The stored text stays the current text even when it ticks COM1 / 9600bps.
    QCOMPARE(QString::fromStdString(form.CommPortText()), port);
    QCOMPARE(QString::fromStdString(form.CommSpeedText()), speed);
    // Start-up does not overwrite the stored port text, even when the text matched no item and
    // COM1 got the tick.
    QCOMPARE(StoredSetting("CommPort"), port);
  }

  // usablePorts decides which names pass the harness's port test. COM2 passes silently and is
  // stored. COM3 then fails, and both the tick and the setting stay on COM2.
  void pickingAPortTestsItAndKeepsTheOldOneWhenUnusable() {
    MainFormHarness h;
    h.usablePorts = {"COM1", "COM2"};
    TMainForm& form = h.Start();
    form.Actions().PortItems[1]->trigger();
    QVERIFY(form.Actions().PortItems[1]->isChecked());
    QVERIFY(!form.Actions().PortItems[0]->isChecked());
    QCOMPARE(StoredSetting("CommPort"), QStringLiteral("COM2"));
    QVERIFY(h.messages.shown.empty());

    form.Actions().PortItems[2]->trigger();
    // Only the two picks appear here, so ticking the stored port at start-up does not go through
    // this test.
    QCOMPARE(h.portsTested, (std::vector<std::string>{"COM2", "COM3"}));
    QCOMPARE(h.messages.Texts(),
             std::vector<std::string>{"COM3 is invalid.\nPlease check comport status."});
    QVERIFY(h.messages.shown[0].icon == MessageIcon::Warning);
    QVERIFY(!form.Actions().PortItems[2]->isChecked());
    QVERIFY(form.Actions().PortItems[1]->isChecked());
    QCOMPARE(form.CommPortText(), std::string("COM2"));
    QCOMPARE(StoredSetting("CommPort"), QStringLiteral("COM2"));
  }

  // The items of each submenu are one choice of four, drawn as choices; a port that fails its
  // test leaves the earlier tick, and a current port that fails is unticked.
  void portAndSpeedItemsAreChoicesOfFour() {
    // Only COM2 passes, so the COM1 that is ticked at start-up would fail if it were tested.
    MainFormHarness h;
    h.usablePorts = {"COM2"};
    TMainForm& form = h.Start();
    MainActions& actions = form.Actions();
    QVERIFY(actions.PortGroup->isExclusive());
    QVERIFY(actions.SpeedGroup->isExclusive());
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(actions.PortItems[i]->actionGroup(), actions.PortGroup);
      QCOMPARE(actions.SpeedItems[i]->actionGroup(), actions.SpeedGroup);
    }
    // Collects the indices of the ticked items. An exclusive group allows at most one, and the
    // last check expects none at all.
    auto ticked = [](const std::array<QAction*, 4>& items) {
      QList<int> on;
      for (int i = 0; i < 4; ++i)
        if (items[i]->isChecked()) on << i;
      return on;
    };
    // Speed item 2 is 38400bps. The speed menu has no port test, so the tick simply moves to it.
    actions.SpeedItems[2]->trigger();
    QCOMPARE(ticked(actions.SpeedItems), QList<int>{2});

    actions.PortItems[3]->trigger();  // COM4 fails: COM1 stays ticked
    QCOMPARE(ticked(actions.PortItems), QList<int>{0});
    actions.PortItems[1]->trigger();  // COM2 works
    QCOMPARE(ticked(actions.PortItems), QList<int>{1});
    actions.PortItems[2]->trigger();  // COM3 fails: COM2 stays ticked
    QCOMPARE(ticked(actions.PortItems), QList<int>{1});
    // After clearing the list, COM2 fails too. Because it is the port already in use, the warning
    // gets a third line naming it as kept, which makes three messages in all: COM4, COM3 and COM2.
    h.usablePorts.clear();
    actions.PortItems[1]->trigger();  // the current port fails its new test: no port is ticked
    QCOMPARE(ticked(actions.PortItems), QList<int>{});
    QCOMPARE(form.CommPortText(), std::string("COM2"));
    QCOMPARE(StoredSetting("CommPort"), QStringLiteral("COM2"));
    QCOMPARE(h.messages.shown.size(), std::size_t(3));
    QCOMPARE(
        h.messages.Texts().back(),
        std::string("COM2 is invalid.\nPlease check comport status.\nCOM2 stays the port in use."));
  }

  void pickingASpeedTicksAndStoresIt() {
    MainFormHarness h;
    TMainForm& form = h.Start();
    // Item 3 is the last of the four speeds.
    form.Actions().SpeedItems[3]->trigger();
    QVERIFY(form.Actions().SpeedItems[3]->isChecked());
    QVERIFY(!form.Actions().SpeedItems[0]->isChecked());
    QCOMPARE(form.CommSpeedText(), std::string("57600bps"));
    QCOMPARE(StoredSetting("CommSpeed"), QStringLiteral("57600bps"));
  }

  // Open, Save As and New each reset the caption. The scripted dialogs answer from queues that are
  // filled just before each command.
  void captionFollowsOpenSaveAsAndNew() {
    const QString path = File("club.480");
    WriteBytes(path, DocumentFile(kUsaType, {kChannel5}, "club"));
    MainFormHarness h;
    TMainForm& form = h.Start();
    h.dialogs.openAnswers << path;
    QVERIFY(form.FileOpen());
    QCOMPARE(form.windowTitle(), "ORB-Q480 [" + path + "]");
    QCOMPARE(form.Doc().Image().GetMemoryRecord(5), kChannel5);
    QCOMPARE(form.Memory().StringGrid1->Cell(3, 5), QStringLiteral("REPEAT"));
    QCOMPARE(form.CommentField().Edit1->text(), QStringLiteral("club"));
    // The Path setting stores the folder of the opened file, not the file itself.
    QCOMPARE(StoredSetting("Path"), files_.path());
    QVERIFY(!form.Doc().Modified());

    const QString copy = File("copy.480");
    h.dialogs.saveAnswers << copy;
    QVERIFY(form.FileSaveAs());
    // Save As proposes the document's current full name as the default.
    QCOMPARE(h.dialogs.proposedNames.last(), path);
    QCOMPARE(form.windowTitle(), "ORB-Q480 [" + copy + "]");
    // A byte-for-byte match: saving an unchanged opened document reproduces what DocumentFile
    // wrote.
    QCOMPARE(ReadBytes(copy), ReadBytes(path));

    QVERIFY(form.FileNew());
    QCOMPARE(form.windowTitle(), QStringLiteral("ORB-Q480 [Untitled]"));
    QCOMPARE(form.Doc().Name(), std::string("Untitled"));
    // New empties the records, but column 1 of each grid row keeps the channel number, "005" here.
    QCOMPARE(form.Doc().Image().GetMemoryRecord(5), std::string());
    QCOMPARE(form.Memory().StringGrid1->Cell(3, 5), QString());
    QCOMPARE(form.Memory().StringGrid1->Cell(2, 5), QString());
    QCOMPARE(form.Memory().StringGrid1->Cell(1, 5), QStringLiteral("005"));
    QCOMPARE(form.CommentField().Edit1->text(), QString());
    QVERIFY(!form.Doc().Modified());
    QVERIFY(h.messages.shown.empty());
  }

  // Each row gives the answer to the "Data is changed" question, then the save dialog's answer. No
  // goes on unsaved. Cancel stops. Yes with a .480 name saves and goes on. Yes with a cancelled
  // dialog, or with a name not ending in .480, stops and writes nothing.
  void askToSaveChanges_data() {
    QTest::addColumn<std::vector<MessageAnswer>>("answers");
    QTest::addColumn<QString>("saveAs");  // the save dialog's answer; "" cancels it
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("saved");
    QTest::newRow("no") << std::vector{MessageAnswer::No} << "" << true << false;
    QTest::newRow("cancel") << std::vector{MessageAnswer::Cancel} << "" << false << false;
    QTest::newRow("yes and saved") << std::vector{MessageAnswer::Yes} << "kept.480" << true << true;
    QTest::newRow("yes, save dialog cancelled")
        << std::vector{MessageAnswer::Yes} << "" << false << false;
    QTest::newRow("yes, name not .480")
        << std::vector{MessageAnswer::Yes} << "kept.txt" << false << false;
  }
  void askToSaveChanges() {
    QFETCH(std::vector<MessageAnswer>, answers);
    QFETCH(QString, saveAs);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);
    MainFormHarness h;
    StartModified(h);
    TMainForm& form = *h.form;
    for (MessageAnswer a : answers) h.messages.Answer(a);
    // An empty saveAs leaves the target empty, and this empty answer cancels the save dialog.
    // Otherwise any earlier file is removed first, so QFile::exists shows only what this command
    // wrote.
    const QString target = saveAs.isEmpty() ? QString() : File(saveAs.toLatin1().constData());
    if (!target.isEmpty()) QFile::remove(target);
    h.dialogs.saveAnswers << target;

    // FileNew returns whether it went on to replace the document.
    QCOMPARE(form.FileNew(), goesOn);
    QCOMPARE(h.messages.shown.front().text,
             std::string("Data is changed.\nDo you want to save the changes?"));
    QVERIFY(h.messages.shown.front().icon == MessageIcon::Warning);
    QVERIFY(h.messages.shown.front().buttons == MessageButtons::YesNoCancel);
    QCOMPARE(h.messages.unexpected, 0);
    QCOMPARE(QFile::exists(target), saved);
    // Stopping keeps the unsaved work; going on replaces it.
    QCOMPARE(form.CommentField().Edit1->text(), goesOn ? QString() : QStringLiteral("changed"));
    QCOMPARE(form.Doc().Modified(), !goesOn);
  }

  // An unmodified document needs no question, so no message box is shown.
  void anUnmodifiedDocumentIsReplacedWithoutAsking() {
    MainFormHarness h;
    TMainForm& form = h.Start();
    QVERIFY(form.FileNew());
    QVERIFY(h.messages.shown.empty());
  }

  // Three close attempts, each using one scripted answer in turn. Yes followed by a cancelled
  // dialog keeps the window. Exit with Cancel keeps it. close with No hides it. Each attempt asks
  // exactly once.
  void closingAsksAndStaysOpenUnlessTheWorkIsSavedOrDropped() {
    MainFormHarness h;
    StartModified(h);
    TMainForm& form = *h.form;
    form.show();
    h.messages.Answer(MessageAnswer::Yes);  // and then the save dialog is cancelled
    QVERIFY(!form.close());
    QVERIFY(form.isVisible());
    h.messages.Answer(MessageAnswer::Cancel);
    form.Actions().Exit->trigger();
    QVERIFY(form.isVisible());
    h.messages.Answer(MessageAnswer::No);
    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
    QCOMPARE(h.messages.shown.size(), std::size_t{3});
  }

  // Rows: an existing file with the wrong extension, and a .480 name with no file behind it. Both
  // must end in the same error.
  void openRefusesBadFilesAndKeepsTheDocument_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("create");
    QTest::newRow("wrong extension") << "notes.txt" << true;
    QTest::newRow("missing file") << "gone.480" << false;
  }
  void openRefusesBadFilesAndKeepsTheDocument() {
    QFETCH(QString, name);
    QFETCH(bool, create);
    const QString path = File(name.toLatin1().constData());
    if (create) WriteBytes(path, DocumentFile(kUsaType, {kChannel5}));
    MainFormHarness h;
    TMainForm& form = h.Start();
    // A copy of the image, taken so the test can show that a refused open leaves the document
    // exactly as it was.
    const RadioImage before = form.Doc().Image();
    h.dialogs.openAnswers << path;
    QVERIFY(!form.FileOpen());
    QCOMPARE(h.messages.Texts(), std::vector<std::string>{"File Open error."});
    QVERIFY(h.messages.shown[0].icon == MessageIcon::Error);
    QVERIFY(form.Doc().Image() == before);
    QCOMPARE(form.Doc().Name(), std::string("Untitled"));
    QCOMPARE(h.dialogs.openFolders.last(), QStringLiteral("/tmp"));
  }

  // Opening a .q4 companion file imports it under the same base name with .480, in the same
  // folder. Since a file of that name already exists, the first Save must go through the dialog
  // rather than overwrite it.
  void anImportedDocumentIsFirstSavedThroughSaveAs() {
    const QString q4 = File("handheld.q4");
    WriteBytes(q4,
               "Q4\r\nfrom the handheld\r\nMEMORY\r\n"
               "005\t00145500000\t3\t0\t0\t1\t0\t\t12\t\t09\t000600000\t1\t0\t\t\t\tREPEAT\r\n");
    const QString existing = File("handheld.480");
    WriteBytes(existing, "an older document");
    MainFormHarness h;
    TMainForm& form = h.Start();
    h.dialogs.openAnswers << q4;
    QVERIFY(form.FileOpen());
    QCOMPARE(form.Doc().Name(), existing.toStdString());
    // Field 17 is the last tab-separated field of the imported row.
    QCOMPARE(form.Doc().Image().GetRecordField(RecordKind::Memory, 5, 17), std::string("REPEAT"));

    // Save shows the save dialog with the proposed .480 name (which asks before replacing);
    // cancelling it leaves the older file alone.
    QVERIFY(!form.FileSave());
    QCOMPARE(h.dialogs.proposedNames, QStringList{existing});
    QCOMPARE(ReadBytes(existing), std::string("an older document"));

    h.dialogs.saveAnswers << existing;
    QVERIFY(form.FileSave());
    // The saved file is the imported image written with the comment taken from the .q4 file's
    // second line.
    QCOMPARE(ReadBytes(existing), WriteConfigFile(form.Doc().Image(), "from the handheld"));
    // Once saved, Save writes without asking.
    TypeComment(form, QStringLiteral("again"));
    QVERIFY(form.FileSave());
    // Still two proposals, one from the cancelled dialog and one from the confirmed one, so the
    // third Save wrote without a dialog.
    QCOMPARE(h.dialogs.proposedNames.size(), 2);
    QVERIFY(!form.Doc().Modified());
  }

  // The upper-case .W4 extension is accepted. The opened document is replaced by the factory image
  // under the same base name with .480, with no message. Save then needs the dialog, because no
  // file of that name was ever written.
  void aW4FileGivesTheFactoryDocumentUnderItsNewName() {
    const QString before = File("before.480");
    WriteBytes(before, DocumentFile(kUsaType, {kChannel5}, "before"));
    // Laid out like a companion file, but nothing of a .w4 file is read.
    const QString w4 = File("other.W4");
    WriteBytes(w4,
               "W4\r\nnot read\r\nMEMORY\r\n"
               "005\t00145500000\t3\t0\t0\t1\t0\t\t12\t\t09\t000600000\t1\t0\t\t\t\tREPEAT\r\n");
    MainFormHarness h;
    TMainForm& form = h.Start();
    const RadioImage factory = form.Doc().Image();
    // Two open answers are queued: the first for before.480, the second for the .W4 file.
    h.dialogs.openAnswers << before << w4;
    QVERIFY(form.FileOpen());
    QCOMPARE(form.Doc().Image().GetMemoryRecord(5), kChannel5);
    QVERIFY(form.FileOpen());
    QVERIFY(h.messages.shown.empty());
    QCOMPARE(form.Doc().Name(), File("other.480").toStdString());
    QVERIFY(form.Doc().Image() == factory);
    QCOMPARE(form.Memory().StringGrid1->Cell(3, 5), QString());
    QCOMPARE(form.CommentField().Edit1->text(), QString());
    QVERIFY(!form.Doc().Modified());
    QVERIFY(!form.FileSave());
    QCOMPARE(h.dialogs.proposedNames, QStringList{File("other.480")});
  }

  // An untitled document has no file to write, so Save proposes "Untitled" in the current folder,
  // /tmp.
  void saveOfAnUntitledDocumentShowsTheSaveDialog() {
    MainFormHarness h;
    TMainForm& form = h.Start();
    QVERIFY(!form.FileSave());
    QCOMPARE(h.dialogs.proposedNames, QStringList{QStringLiteral("Untitled")});
    QCOMPARE(h.dialogs.saveFolders, QStringList{QStringLiteral("/tmp")});
  }

  // Each row is a path split at its blanks, as the arguments arrive. Upper-case .480 opens. A .q4
  // name is refused on the command line, although FileOpen imports such files. A missing file
  // gives the open error.
  void commandLineOpen_data() {
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<bool>("opens");
    QTest::newRow("folder with blanks") << QStringList{"My", "Radio", "Files/club.480"} << true;
    QTest::newRow("upper-case extension") << QStringList{"CLUB.480"} << true;
    QTest::newRow("companion file") << QStringList{"handheld.q4"} << false;
    QTest::newRow("missing file") << QStringList{"nothere.480"} << false;
  }
  void commandLineOpen() {
    QFETCH(QStringList, pieces);
    QFETCH(bool, opens);
    // The folder with blanks is made for every row, but only the first row puts a file in it.
    QDir(files_.path()).mkpath(QStringLiteral("My Radio Files"));
    // Rejoined with single blanks, for example "<tmp>/My Radio Files/club.480". A document is
    // written under every name except "nothere.480", so the .q4 row is refused for its name and
    // not for its content.
    const QString joined = files_.path() + "/" + pieces.join(' ');
    if (!joined.contains(QStringLiteral("nothere")))
      WriteBytes(joined, DocumentFile(kUsaType, {kChannel5}, "from the command line"));
    std::vector<std::string> arguments;
    for (const QString& piece : pieces) arguments.push_back(piece.toStdString());
    // Only the first piece gets the folder prefix, giving {"<tmp>/My", "Radio", "Files/club.480"}.
    arguments.front() = (files_.path() + "/").toStdString() + arguments.front();

    MainFormHarness h;
    TMainForm& form = h.Start();
    QCOMPARE(form.OpenCommandLineFile(arguments), opens);
    if (opens) {
      QVERIFY(h.messages.shown.empty());
      QCOMPARE(form.windowTitle(), "ORB-Q480 [" + joined + "]");
      QCOMPARE(form.Doc().Image().GetMemoryRecord(5), kChannel5);
      // Path becomes the absolute folder of the opened file.
      QCOMPARE(StoredSetting("Path"), QFileInfo(joined).absolutePath());
      QVERIFY(!form.Doc().Modified());
    } else {
      QCOMPARE(h.messages.Texts(), std::vector<std::string>{"File Open error."});
      QCOMPARE(form.windowTitle(), QStringLiteral("ORB-Q480 [Untitled]"));
      QCOMPARE(form.Doc().Image().GetMemoryRecord(5), std::string());
    }
  }

  // A file named relative to the folder the program starts in is the document under its full
  // path: caption, Save and the "Path" setting do not depend on that folder afterwards.
  void aRelativeCommandLinePathBecomesTheFullPath() {
    QDir(files_.path()).mkpath(QStringLiteral("radios/sub"));
    const QString full = files_.path() + QStringLiteral("/radios/club 2.480");
    WriteBytes(full, DocumentFile(kUsaType, {kChannel5}));
    // The working folder is restored right after the open and before any check can return, so
    // later tests do not run inside radios/sub.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(files_.path() + QStringLiteral("/radios/sub")));
    MainFormHarness h;
    TMainForm& form = h.Start();
    // The two pieces join to "../club 2.480". Seen from radios/sub, that is radios/club 2.480.
    const bool opened = form.OpenCommandLineFile({"../club", "2.480"});
    QDir::setCurrent(before);
    QVERIFY(opened);
    // cleanPath removes "." and ".." parts and doubled separators, so the comparison does not
    // depend on how files_.path() is spelled.
    const QString canonical = QDir::cleanPath(full);
    QCOMPARE(QString::fromStdString(form.Doc().Name()), canonical);
    QCOMPARE(form.windowTitle(), "ORB-Q480 [" + canonical + "]");
    QCOMPARE(StoredSetting("Path"), QDir::cleanPath(files_.path() + QStringLiteral("/radios")));
    // Save writes the same file from any working folder.
    TypeComment(form, QStringLiteral("saved elsewhere"));
    QVERIFY(form.FileSave());
    QVERIFY(ReadBytes(full).find("saved elsewhere") != std::string::npos);
  }

  void aReadFromTheRadioRenamesAndRedrawsTheDocument() {
    MainFormHarness h;
    StartModified(h);
    TMainForm& form = *h.form;
    // Gives the caption "Radio" while the document's name stays Untitled, and clears Modified. A
    // read that follows then sets it again.
    form.NameDocumentFromRadio();
    QCOMPARE(form.windowTitle(), QStringLiteral("ORB-Q480 [Radio]"));
    QCOMPARE(form.Doc().Name(), std::string("Untitled"));
    QVERIFY(!form.Doc().Modified());

    // The radio turned out to be a European one.
    form.Doc().Image().SetMarketTypeRecord(kEuropeType);
    form.Doc().Image().SetVoiceFlag("1");
    // Eight numbers, four pairs. The checks below expect the first pair in Limit1, with Limit0
    // left empty.
    ParseRadioBandLimits(form.Doc().Image(), "00144,00146,00144,00146,00430,00440,00430,00440");
    form.ShowDocumentFromRadio();
    // The grids are rebuilt from the new limits: StringGrid2 now has five rows, with 430MHz in row
    // 3.
    QCOMPARE(form.Memory().StringGrid2->RowCount(), 5);
    QCOMPARE(form.Memory().StringGrid2->Cell(1, 3), QStringLiteral("430MHz"));
    QCOMPARE(form.Memory().StringGrid3->Cell(1, 2), QStringLiteral("430MHz"));
    QCOMPARE(form.Doc().Image().GetVfoRecord(0), std::string());
    QCOMPARE(StoredSetting("Type"), QString::fromLatin1(kEuropeType));
    QCOMPARE(StoredSetting("Limit1"), QStringLiteral("00144,00146"));
    QCOMPARE(StoredSetting("Limit0"), QString());
    QCOMPARE(StoredSetting("Voice"), QStringLiteral("1"));
    QVERIFY(form.Doc().Modified());
    QCOMPARE(form.windowTitle(), QStringLiteral("ORB-Q480 [Radio]"));
  }

  // The save is forced to fail part-way. The message must give the system's reason, the file on
  // disk must keep its old bytes, no temporary copy may be left behind, and a later save with no
  // limit must succeed.
  void aFailedSaveKeepsTheOldFileAndTheModifiedFlag() {
    const QString path = File("full.480");
    const std::string original = DocumentFile(kUsaType, {kChannel5}, "original");
    WriteBytes(path, original);
    MainFormHarness h;
    TMainForm& form = h.Start();
    h.dialogs.openAnswers << path;
    QVERIFY(form.FileOpen());
    TypeComment(form, QStringLiteral("changed"));

    // Files may grow to 512 bytes only: the write of the whole document fails part-way, as on a
    // full disk. Running as root does not get round this limit.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 512;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = form.FileSave();
    // The old limit is restored right after the one save, so later writes in this test and in
    // other tests are not cut short.
    setrlimit(RLIMIT_FSIZE, &old);

    QVERIFY(!saved);
    // The system's own reason follows the message.
    QCOMPARE(h.messages.Texts(),
             std::vector<std::string>{"File write error.\n" +
                                      QString::fromLocal8Bit(std::strerror(EFBIG)).toStdString()});
    QVERIFY(h.messages.shown[0].icon == MessageIcon::Error);
    QCOMPARE(ReadBytes(path), original);
    QVERIFY(form.Doc().Modified());
    // Hidden files are listed too, so a leftover temporary copy whose name contains "full" would
    // show up.
    QCOMPARE(QDir(files_.path()).entryList({QStringLiteral("*full*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("full.480")});

    QVERIFY(form.FileSave());
    QCOMPARE(ReadBytes(path), WriteConfigFile(form.Doc().Image(), "changed"));
    QVERIFY(!form.Doc().Modified());
  }

  // Save As to a FIFO or a character device must fail with the open error and keep the untitled,
  // modified document. Afterwards both paths still have their special kind, so nothing replaced
  // them with a regular file.
  void saveNeverReplacesAPipeOrADevice() {
    const QString pipe = File("pipe.480");
    const QString device = File("device.480");
    // MakePipe and MakeDevice create the two special files that the loop below tries to save to.
    QVERIFY(MakePipe(pipe));
    QVERIFY(MakeDevice(device));
    for (const QString& target : {pipe, device}) {
      MainFormHarness h;
      TMainForm& form = h.Start();
      TypeComment(form, QStringLiteral("changed"));
      h.dialogs.saveAnswers << target;
      QVERIFY(!form.FileSaveAs());
      QCOMPARE(h.messages.Texts(), std::vector<std::string>{"File Open error."});
      QCOMPARE(form.Doc().Name(), std::string("Untitled"));
      QVERIFY(form.Doc().Modified());
    }
    QCOMPARE(KindOf(pipe), unsigned{S_IFIFO});
    QCOMPARE(KindOf(device), unsigned{S_IFCHR});
  }

  // A FIFO with no writer and a file one byte over 4 MiB, a document padded with newlines, must
  // both be refused with the open error rather than read.
  void openRefusesPipesAndFilesLargerThanAnyDocument() {
    const QString pipe = File("waiting.480");
    QVERIFY(MakePipe(pipe));
    const QString huge = File("huge.480");
    std::string bytes = DocumentFile(kUsaType, {kChannel5});
    bytes.resize(4 * 1024 * 1024 + 1, '\n');
    WriteBytes(huge, bytes);
    for (const QString& path : {pipe, huge}) {
      MainFormHarness h;
      TMainForm& form = h.Start();
      h.dialogs.openAnswers << path;
      QVERIFY(!form.FileOpen());  // a pipe without a writer must not hold the window
      QCOMPARE(h.messages.Texts(), std::vector<std::string>{"File Open error."});
      QCOMPARE(form.Doc().Name(), std::string("Untitled"));
    }
  }

  // A missing folder makes the target impossible to open, so this gives the open error, not the
  // write error, and the document keeps its name and its Modified flag.
  void saveAsIntoAFolderThatIsNotThereIsAnOpenError() {
    MainFormHarness h;
    TMainForm& form = h.Start();
    TypeComment(form, QStringLiteral("changed"));
    h.dialogs.saveAnswers << File("no/such/folder/a.480");
    QVERIFY(!form.FileSaveAs());
    QCOMPARE(h.messages.Texts(), std::vector<std::string>{"File Open error."});
    QCOMPARE(form.Doc().Name(), std::string("Untitled"));
    QVERIFY(form.Doc().Modified());
  }
};

ORB_WIDGET_TEST_MAIN(DocumentCommandsTest)
#include "tst_document_commands.moc"
