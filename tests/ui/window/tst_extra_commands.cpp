// Undo and redo of each kind of change, the changed flag at the saved state, CSV export and
// import from the File menu with the report of skipped rows, recent files and dropped files.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include "dialogs/EditDialogs.h"
#include "dialogs/NameBox.h"
#include "dialogs/TMemoryForm.h"
#include "dialogs/TMessageForm.h"
#include "dialogs/TSortForm.h"
#include "file/CsvChannels.h"
#include "pages/SettingsPage.h"
#include "pages/SettingsPages.h"
#include "support/FullDocument.h"
#include "support/MainFormHarness.h"
#include "window/ClipboardCommands.h"
#include "window/CsvCommands.h"
#include "window/ExtraCommands.h"
#include "window/RecentFilesMenu.h"
#include "window/SortCommand.h"
#include "window/TStringGrid.h"
#include "window/UndoCommands.h"

using namespace orb;
using namespace orb::test;

namespace {

// A memory record for slot 5 in the layout the tests read elsewhere: field 0 is the location
// "005", field 1 the frequency as eleven digits (145.000 MHz here), and field 17, the last, the
// name; FieldOf(record, 17, 17) picks that name out.
const std::string kChannel = "005,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,Five";
// The second channel OpenSaved writes, at slot 9; after an undo the tests compare whole records
// with these two strings, so a record that comes back must match byte for byte.
const std::string kOther = "009,00144500000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,Nine";

// Turns a menu's or toolbar's actions into their texts, with "-" for each separator, so one
// QStringList comparison checks both the order of the items and where the separators stand.
QStringList Captions(const QList<QAction*>& actions) {
  QStringList out;
  for (QAction* a : actions) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return out;
}

}  // namespace

// Each slot gets a fresh window from init and loses it in cleanup, so no undo history, grid state
// or open dialog carries over from one test to the next.
class ExtraCommandsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<MainFormHarness> h_;
  // The tests reach the undo history, the CSV commands and the recent-files menu through this
  // object: Undo(), Csv() and Recent().
  ExtraCommands* extras_ = nullptr;
  EditDialogs* editors_ = nullptr;
  SettingsPages* pages_ = nullptr;
  // Lives as long as the test object, not one slot, so files written by one test are still there
  // in later ones; every path goes through Path so the tests touch nothing else on disk.
  QTemporaryDir dir_;

  TMainForm& Form() { return *h_->form; }
  Document& Doc() { return h_->document; }
  RadioImage& Image() { return h_->document.Image(); }
  // Both actions come from the current extras_, which init builds anew for each window, so they
  // always belong to the history of the window under test.
  QAction* UndoAction() { return extras_->Undo().UndoAction(); }
  QAction* RedoAction() { return extras_->Undo().RedoAction(); }
  QString Path(const QString& name) { return dir_.filePath(name); }

  // A saved document with two channels, opened as the user does.
  void OpenSaved(const QString& name = QStringLiteral("start.480")) {
    // The file is opened the way a user opens it, and the check that it is unmodified proves an
    // open starts at the saved state, which the undo tests later return to.
    WriteBytes(Path(name), DocumentFile(kGeneralType, {kChannel, kOther}));
    QVERIFY(Form().OpenFile(Path(name)));
    QVERIFY(!Doc().Modified());
  }

 private slots:
  // Settings are cleared first so recent files stored by an earlier test or run do not leak in;
  // the market type must be set before Start, and each command object is built after Start because
  // it needs form.Context().
  void init() {
    ClearSettings();
    h_ = std::make_unique<MainFormHarness>();
    h_->marketType = kGeneralType;
    TMainForm& form = h_->Start();
    new ClipboardCommands(form.Context());
    new SortCommand(form.Context());
    editors_ = new EditDialogs(form.Context());
    pages_ = new SettingsPages(form.Context(), [] {});
    extras_ = new ExtraCommands(form.Context());
  }
  void cleanup() { h_.reset(); }

  void undoAndRedoHeadTheEditMenuAndFollowPasteOnTheToolbar() {
    const QStringList edit = Captions(Form().Actions().EditMenu->actions());
    // Undo, Redo, a separator, then Cut: the first four Edit menu entries, compared as one list.
    QCOMPARE(edit.mid(0, 4), (QStringList{"&Undo", "&Redo", "-", "Cu&t"}));
    const QList<QAction*> buttons = Form().Actions().ToolBar1->actions();
    // On the toolbar a separator follows Paste directly, then Undo and Redo.
    const qsizetype paste = buttons.indexOf(Form().Actions().Paste);
    QCOMPARE(buttons.value(paste + 1)->isSeparator(), true);
    QCOMPARE(buttons.value(paste + 2), UndoAction());
    QCOMPARE(buttons.value(paste + 3), RedoAction());
    QCOMPARE(UndoAction()->toolTip(), QStringLiteral("Undo"));
    // The platform's shortcuts, taken by no other command.
    QCOMPARE(UndoAction()->shortcut(), QKeySequence(QKeySequence::Undo));
    QCOMPARE(RedoAction()->shortcut(), QKeySequence(QKeySequence::Redo));
    // Every action under the form that has a shortcut is checked, and QVERIFY2 prints the text of
    // any action whose shortcut is the same as Undo's or Redo's.
    for (QAction* a : Form().findChildren<QAction*>()) {
      if (a == UndoAction() || a == RedoAction() || a->shortcut().isEmpty()) continue;
      QVERIFY2(
          a->shortcut() != UndoAction()->shortcut() && a->shortcut() != RedoAction()->shortcut(),
          qPrintable(a->text()));
    }
    // A freshly started window has no history, so both start disabled.
    QVERIFY(!UndoAction()->isEnabled());
    QVERIFY(!RedoAction()->isEnabled());
    const QStringList file = Captions(Form().Actions().FileMenu->actions());
    // The first eight File menu entries, with a separator between Save As and the two CSV items.
    QCOMPARE(file.mid(0, 8), (QStringList{"&New", "&Open...", "Radio &Backups...", "&Save",
                                          "Save &As...", "-", "&Export CSV...", "&Import CSV..."}));
  }

  void eachKindOfChangeIsOneStep() {
    OpenSaved();
    // A copy of the image as opened; after four undos the image must equal it exactly.
    const RadioImage opened = Image();
    MemoryPage& page = Form().Memory();

    // Delete from the grid.
    page.Grid(GridKind::Memory)->SetRow(5);
    page.ActivateGrid(GridKind::Memory);
    Form().Actions().Delete->trigger();
    QCOMPARE(Image().GetMemoryRecord(5), std::string());
    // The memory editor's save.
    TMemoryForm* editor = editors_->MemoryForm;
    // Prepare(9) loads slot 9 into the editor; Edit5 holds the name, as the check on field 17
    // after Button1 shows.
    editor->Prepare(9);
    editor->show();
    editor->Edit5->setFocus();
    editor->Edit5->selectAll();
    QTest::keyClicks(editor->Edit5, QStringLiteral("Renamed"));
    editor->Button1->click();
    QCOMPARE(FieldOf(Image().GetMemoryRecord(9), 17, 17), std::string("Renamed"));
    // The sort.
    editors_->MemoryForm->hide();
    // Two steps so far, the delete and the editor's save; hiding the editor adds none.
    QCOMPARE(extras_->Undo().Stack().count(), 2);
    // The comment, typed key by key: one step.
    QLineEdit* comment = Form().CommentField().Edit1;
    comment->setFocus();
    comment->selectAll();
    QTest::keyClicks(comment, QStringLiteral("abc"));
    QCOMPARE(Doc().Comment(), std::string("abc"));
    // Ctrl+Z and Ctrl+Y in the box are the program's Undo and Redo (the box lets them pass to
    // the window's shortcuts); its other keys stay its own.
    for (const QKeySequence::StandardKey key : {QKeySequence::Undo, QKeySequence::Redo}) {
      // The first key combination of the platform's standard sequence is used, so the test follows
      // the platform's binding instead of assuming Ctrl+Z.
      const QKeyCombination combination = QKeySequence(key)[0];
      QKeyEvent shortcut(QEvent::ShortcutOverride, combination.key(),
                         combination.keyboardModifiers());
      QApplication::sendEvent(comment, &shortcut);
      // An override event the box does not accept lets the key go on to the window's shortcut.
      QVERIFY(!shortcut.isAccepted());
    }
    QKeyEvent copy(QEvent::ShortcutOverride, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(comment, &copy);
    // Accepted: the box keeps Ctrl+C for its own copy.
    QVERIFY(copy.isAccepted());
    // CSV import.
    WriteBytes(Path("one.csv"), "Location,Frequency,Name\n20,144.800000,Csv\n");
    QVERIFY(extras_->Csv().ImportCsvFile(Path("one.csv")));
    // The report is shown even when every row came in; accepting it closes it before the history
    // is counted.
    QCOMPARE(extras_->Csv().ReportDialog()->Label1->text(),
             QStringLiteral("one.csv: 1 channel imported."));
    extras_->Csv().ReportDialog()->accept();
    // Four steps: the delete, the editor, the comment and the import.
    QCOMPARE(extras_->Undo().Stack().count(), 4);

    UndoAction()->trigger();  // the import
    QCOMPARE(Image().GetMemoryRecord(20), std::string());
    // The grid is refreshed on undo: column 3 of row 20, where the name shows, is empty again.
    QCOMPARE(page.StringGrid1->Cell(3, 20), QString());
    UndoAction()->trigger();  // the comment, all three keys
    QCOMPARE(Doc().Comment(), std::string("test document"));
    QCOMPARE(comment->text(), QStringLiteral("test document"));
    UndoAction()->trigger();  // the editor
    QCOMPARE(Image().GetMemoryRecord(9), kOther);
    UndoAction()->trigger();  // the delete
    QCOMPARE(Image().GetMemoryRecord(5), kChannel);
    QCOMPARE(page.StringGrid1->Cell(3, 5), QStringLiteral("Five"));
    QVERIFY(Image() == opened);
    // The history is back at the point where the file was opened, so the changed flag clears.
    QVERIFY(!Doc().Modified());  // back at the saved state
    QVERIFY(!UndoAction()->isEnabled());

    // Redo replays in order: these two bring back the delete and the editor's rename.
    RedoAction()->trigger();
    RedoAction()->trigger();
    QVERIFY(Doc().Modified());
    QCOMPARE(FieldOf(Image().GetMemoryRecord(9), 17, 17), std::string("Renamed"));
    RedoAction()->trigger();
    RedoAction()->trigger();
    QCOMPARE(Doc().Comment(), std::string("abc"));
    QCOMPARE(FieldOf(Image().GetMemoryRecord(20), 17, 17), std::string("Csv"));
    // All four steps are redone, so nothing is left to redo.
    QVERIFY(!RedoAction()->isEnabled());
  }

  void pageControlsAreStepsAndTypingInOneBoxIsOne() {
    OpenSaved();
    SettingsPage* page = pages_->Page(PageId::RadioMenu1);
    // Controls are found by object name; the check on both pointers stops the test before a null
    // dereference if a name changes.
    auto* lock = page->findChild<QCheckBox*>("CheckBox3");
    auto* message = page->findChild<QLineEdit*>("Edit3");  // power-on message, radio item 10
    QVERIFY(lock && message);
    const std::string lockBefore = Image().GetRadioMenuItem(5);
    const std::string messageBefore = Image().GetRadioMenuItem(10);
    // One click is one step, and five typed letters merge into a second, hence the count of 2.
    lock->click();
    QVERIFY(Image().GetRadioMenuItem(5) != lockBefore);
    message->setFocus();
    message->selectAll();
    QTest::keyClicks(message, QStringLiteral("HELLO"));
    QCOMPARE(Image().GetRadioMenuItem(10), std::string("HELLO"));
    QCOMPARE(extras_->Undo().Stack().count(), 2);
    // On a settings page the Edit menu opens for Undo and Redo; its Memory page items stay off.
    PageControl(Form())->setCurrentWidget(page);
    QVERIFY(Form().Actions().EditMenu->menuAction()->isEnabled());
    QVERIFY(UndoAction()->isEnabled());
    // QVERIFY2 names whichever Memory page action is wrongly enabled.
    for (QAction* a : {Form().Actions().Cut, Form().Actions().Copy, Form().Actions().Paste,
                       Form().Actions().Delete, Form().Actions().Sort})
      QVERIFY2(!a->isEnabled(), qPrintable(a->text()));

    UndoAction()->trigger();  // all five keys
    QCOMPARE(Image().GetRadioMenuItem(10), messageBefore);
    QCOMPARE(message->text().toStdString(), messageBefore);
    UndoAction()->trigger();
    QCOMPARE(Image().GetRadioMenuItem(5), lockBefore);
    // The check box shows item 5 as checked when its value is "1"; undo must refresh the control
    // as well as the image.
    QCOMPARE(lock->isChecked(), lockBefore == "1");
    QVERIFY(!Doc().Modified());
    RedoAction()->trigger();
    QCOMPARE(lock->isChecked(), lockBefore != "1");
    QVERIFY(Doc().Modified());

    // A save in the message editor of the packet pages is one step as well.
    UndoAction()->trigger();
    // The packet pages' message editor; its save is checked through packet menu item 10.
    TMessageForm* messages = pages_->MessageForm();
    const std::string stored = Image().GetPacketMenuItem(10);
    messages->Begin(1);
    QTest::keyClicks(messages->Edit1, "QRV");
    // The Yes answer is queued before Escape, so the message box that closing the editor raises is
    // answered Yes and the typed text is stored, as the next check shows.
    h_->messages.Answer(MessageAnswer::Yes);
    QTest::keyClick(messages->Edit1, Qt::Key_Escape);
    QVERIFY(Image().GetPacketMenuItem(10) != stored);
    UndoAction()->trigger();
    QCOMPARE(Image().GetPacketMenuItem(10), stored);
    // The redone lock change was undone just before, and now the message save too, so the image is
    // back at the opened state.
    QVERIFY(!Doc().Modified());
  }

  void sortAndCutAreStepsToo() {
    OpenSaved();
    // The clicks are queued on the event loop so they run while the dialog opened by Sort is up.
    TSortForm& dialog = Form().findChild<SortCommand*>()->SortForm();
    QTimer::singleShot(0, &dialog, [&] {
      dialog.RadioButton2->click();  // by name: "Five" before "Nine", both move up
      dialog.Button1->click();
    });
    Form().Actions().Sort->trigger();
    // The sort packs the channels to the front: "Five" now stands in slot 1.
    QCOMPARE(FieldOf(Image().GetMemoryRecord(1), 17, 17), std::string("Five"));
    // The sort is one step however many records it moves.
    QCOMPARE(extras_->Undo().Stack().count(), 1);
    UndoAction()->trigger();
    // One undo puts both records back at slots 5 and 9 and leaves slot 1 empty.
    QCOMPARE(Image().GetMemoryRecord(1), std::string());
    QCOMPARE(Image().GetMemoryRecord(5), kChannel);
    QCOMPARE(Image().GetMemoryRecord(9), kOther);
    QVERIFY(!Doc().Modified());

    MemoryPage& page = Form().Memory();
    page.Grid(GridKind::Memory)->SetRow(5);
    page.ActivateGrid(GridKind::Memory);
    // Before the cut the sort can still be redone.
    QVERIFY(RedoAction()->isEnabled());
    Form().Actions().Cut->trigger();
    QCOMPARE(Image().GetMemoryRecord(5), std::string());
    // The sort can no longer be redone once a new step is made.
    QVERIFY(!RedoAction()->isEnabled());
    UndoAction()->trigger();
    QCOMPARE(Image().GetMemoryRecord(5), kChannel);
  }

  void savedStateIsWhereTheFlagClears() {
    OpenSaved();
    Form().CommentField().Edit1->setText(QStringLiteral("one"));
    Form().CommentField().Edit1->setText(QStringLiteral("two"));  // merges with "one"
    // A direct write to the image goes around the views; Views().Edited() is what records it as a
    // step, as the second undo below shows.
    Image().SetMemoryRecord(30, "030,00144000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,");
    Form().Views().Edited();
    QVERIFY(Doc().Modified());
    // The queued path is what the Save As dialog returns.
    h_->dialogs.saveAnswers << Path("saved.480");
    QVERIFY(Form().FileSaveAs());
    QVERIFY(!Doc().Modified());
    UndoAction()->trigger();  // leaves the saved state
    QVERIFY(Doc().Modified());
    RedoAction()->trigger();  // comes back to it
    QVERIFY(!Doc().Modified());
    // Trace: after the save the history holds the merged comment and the record at slot 30 and is
    // clean after both; two undos leave the comment at "test document", which is one step away
    // from the saved point, so the flag is set.
    UndoAction()->trigger();
    UndoAction()->trigger();
    QCOMPARE(Doc().Comment(), std::string("test document"));
    QVERIFY(Doc().Modified());
  }

  void newOpenAndReadClearTheHistory() {
    OpenSaved();
    Form().CommentField().Edit1->setText(QStringLiteral("x"));
    QVERIFY(UndoAction()->isEnabled());
    QVERIFY(Form().FileNew() == false);  // the changed document: Cancel
    // No means do not save: the new document opens and the history is emptied.
    h_->messages.Answer(MessageAnswer::No);
    QVERIFY(Form().FileNew());
    QVERIFY(!UndoAction()->isEnabled());

    Form().CommentField().Edit1->setText(QStringLiteral("y"));
    // The No answers the save question that the unsaved "y" raises when OpenSaved opens the next
    // file.
    h_->messages.Answer(MessageAnswer::No);
    OpenSaved(QStringLiteral("again.480"));
    QVERIFY(!UndoAction()->isEnabled());

    // A read from the radio leaves a changed document that has no saved state in the history.
    Form().NameDocumentFromRadio();
    Form().ShowDocumentFromRadio();
    QVERIFY(!UndoAction()->isEnabled());
    QVERIFY(Doc().Modified());
    Form().CommentField().Edit1->setText(QStringLiteral("z"));
    UndoAction()->trigger();
    // With no clean point in the history, undoing the comment still leaves the document changed.
    QVERIFY(Doc().Modified());
  }

  void csvExportAndImportFromTheFileMenu() {
    // FullDocument fills every memory slot, so the export covers all 220 channels the report later
    // counts.
    Image() = testing::FullDocument(kGeneralType);
    Form().RefreshImageViews();
    h_->dialogs.csvSaveAnswers << Path("all.csv");
    Form().findChild<QAction*>("ExportCsvItem")->trigger();
    // The file written by the menu item is exactly ExportMemoryCsv of the same image.
    QCOMPARE(ReadBytes(Path("all.csv")), ExportMemoryCsv(Image()));

    // No declines saving the full document before New, so the import goes into an empty one.
    h_->messages.Answer(MessageAnswer::No);
    QVERIFY(Form().FileNew());
    h_->dialogs.csvOpenAnswers << Path("all.csv");
    Form().findChild<QAction*>("ImportCsvItem")->trigger();
    const RadioImage full = testing::FullDocument(kGeneralType);
    // Every slot from 1 to kLastMemoryIndex must come back unchanged from the exported file.
    for (int slot = 1; slot <= kLastMemoryIndex; ++slot)
      QCOMPARE(Image().GetMemoryRecord(slot), full.GetMemoryRecord(slot));
    QVERIFY(Doc().Modified());
    // Nothing skipped or changed: the report says only how many channels came in.
    QCOMPARE(extras_->Csv().ReportDialog()->Label1->text(),
             QStringLiteral("all.csv: 220 channels imported."));
    extras_->Csv().ReportDialog()->accept();
    // One step only: New emptied the history before the import.
    QCOMPARE(extras_->Undo().Stack().count(), 1);
  }

  void importReportListsSkippedRows() {
    OpenSaved();
    const RadioImage before = Image();
    // Rows are counted with the header as row 1: row 2 (slot 7) is imported, and rows 3, 4 and 5
    // are skipped, one for each reason the memo lists.
    WriteBytes(Path("mixed.csv"),
               "Location,Frequency,Tone,rToneFreq\r\n"
               "7,145.100000,Tone,88.5\r\n"
               "8,146.520000,,\r\n"
               "300,145.000000,,\r\n"
               "9,145.000000,Tone,89.1\r\n");
    QVERIFY(extras_->Csv().ImportCsvFile(Path("mixed.csv")));
    CsvReportDialog* report = extras_->Csv().ReportDialog();
    QVERIFY(report->isVisible());
    QCOMPARE(report->Label1->text(),
             QStringLiteral("mixed.csv: 1 channel imported, 3 rows skipped:"));
    QCOMPARE(report->Memo1->toPlainText(),
             QStringLiteral("Row 3: Frequency 146.520000 MHz is outside every band of this radio\n"
                            "Row 4: Location \"300\" is not a channel from 1 to 220\n"
                            "Row 5: rToneFreq \"89.1\" is no tone of this radio\n"));
    report->accept();
    // Slot 9 keeps its record because its row was skipped.
    QCOMPARE(Image().GetMemoryRecord(9), kOther);
    // The import is a single step: one undo restores the image taken before it.
    UndoAction()->trigger();
    QVERIFY(Image() == before);

    // Junk: nothing changes, the report says so, no step.
    WriteBytes(Path("junk.csv"), std::string("\x00\xFF\x01junk\n\x80\x81", 10));
    QVERIFY(!extras_->Csv().ImportCsvFile(Path("junk.csv")));
    QVERIFY(report->isVisible());
    QVERIFY(report->Memo1->toPlainText().contains("no Location and Frequency"));
    report->accept();
    QVERIFY(Image() == before);
    // The earlier undo emptied the history and the failed import added no step, so Undo stays off.
    QVERIFY(!UndoAction()->isEnabled());

    // A file that cannot be opened gets a message box instead of the report.
    QVERIFY(!extras_->Csv().ImportCsvFile(Path("missing.csv")));
    QCOMPARE(h_->messages.Texts().back(), std::string("File Open error."));
  }

  // Export CSV follows Save As for its kind: a name without .csv or the document's own file is
  // refused before anything is written.
  void csvExportRefusesAWrongNameAndTheDocumentItself() {
    OpenSaved();
    const std::string saved = ReadBytes(Path("start.480"));
    // A .csv name that is a link to the document file, so a check on the extension alone would let
    // the export write over the document.
    QVERIFY(QFile::link(QStringLiteral("start.480"), Path("start-link.csv")));
    // Each target is refused in turn: a wrong extension, the link, and the document itself, each
    // with the same message.
    for (const QString& target : {Path("list.txt"), Path("start-link.csv"), Path("start.480")}) {
      h_->dialogs.csvSaveAnswers << target;
      QVERIFY(!extras_->Csv().ExportCsv());
      QCOMPARE(h_->messages.Texts().back(), std::string("File Open error."));
    }
    QVERIFY(!QFile::exists(Path("list.txt")));
    // Nothing was written through the link: the document's bytes are unchanged.
    QCOMPARE(ReadBytes(Path("start.480")), saved);
  }

  // A file of nothing but bad rows: nothing is imported, the report says so, and it lists the
  // first hundred rows and counts the others.
  void importReportOfManyBadRowsIsShort() {
    OpenSaved();
    const RadioImage before = Image();
    std::string rows = "Location,Frequency\r\n";
    // 5000 rows, each with location 999, which is no channel.
    for (int i = 0; i < 5000; ++i) rows += "999,145.000000\r\n";
    WriteBytes(Path("bad.csv"), rows);
    QVERIFY(!extras_->Csv().ImportCsvFile(Path("bad.csv")));
    CsvReportDialog* report = extras_->Csv().ReportDialog();
    QVERIFY(report->isVisible());
    QVERIFY2(report->Label1->text().contains("no channel could be imported"),
             qPrintable(report->Label1->text()));
    QVERIFY(report->Label1->text().contains("5000 rows skipped"));
    const QStringList lines = report->Memo1->toPlainText().split('\n', Qt::SkipEmptyParts);
    // 101 lines: the first hundred skipped rows plus one line counting the other 4900 (5000 minus
    // 100).
    QCOMPARE(lines.size(), 101);
    QCOMPARE(lines.back(), QString::fromUtf8("\u2026 and 4900 more rows"));
    report->accept();
    QVERIFY(Image() == before);

    // A header and no rows: nothing imported, and the user is told rather than left guessing.
    WriteBytes(Path("empty.csv"), "Location,Frequency\r\n");
    QVERIFY(!extras_->Csv().ImportCsvFile(Path("empty.csv")));
    QVERIFY(report->isVisible());
    report->accept();
  }

  void recentFilesNewestFirstAtMostSixMissingOnesDropped() {
    // Seven files are opened; each open puts its file first and the list holds six, so f1 falls
    // off the end.
    for (int i = 1; i <= 7; ++i) {
      WriteBytes(Path(QString("f%1.480").arg(i)), DocumentFile(kGeneralType, {}));
      QVERIFY(Form().OpenFile(Path(QString("f%1.480").arg(i))));
    }
    h_->dialogs.saveAnswers << Path("f3.480");
    // Saving onto f3 moves it from fifth place to first: f3, f7, f6, f5, f4, f2.
    QVERIFY(Form().FileSaveAs());  // saving puts f3 first again
    const std::vector<QAction*>& items = extras_->Recent().Items();
    QStringList shown;
    // Unused items are hidden, not removed, so only the visible ones are read.
    for (QAction* a : items)
      if (a->isVisible()) shown << a->text();
    QCOMPARE(shown,
             (QStringList{"&1 " + Path("f3.480"), "&2 " + Path("f7.480"), "&3 " + Path("f6.480"),
                          "&4 " + Path("f5.480"), "&5 " + Path("f4.480"), "&6 " + Path("f2.480")}));
    // At the bottom of the File menu, kept in the settings.
    QCOMPARE(Form().Actions().FileMenu->actions().constLast(), items.back());
    // The list is stored in settings under Recent1 to Recent6, newest first.
    QCOMPARE(StoredSetting("Recent1"), Path("f3.480"));
    QCOMPARE(StoredSetting("Recent6"), Path("f2.480"));

    // Opening one from the menu follows Open.
    items[2]->trigger();
    QCOMPARE(QString::fromStdString(Doc().Name()), Path("f6.480"));
    QCOMPARE(items[0]->text(), "&1 " + Path("f6.480"));

    // A file that is gone: "File Open error." and it leaves the list.
    QFile::remove(Path("f5.480"));
    // After that reorder items[3] holds f5, the file just removed.
    const QString gone = items[3]->data().toString();
    QCOMPARE(gone, Path("f5.480"));
    items[3]->trigger();
    QCOMPARE(h_->messages.Texts().back(), "File Open error.\n" + gone.toStdString() +
                                              "\nThe file is no longer there; it leaves the list.");
    QCOMPARE(QString::fromStdString(Doc().Name()), Path("f6.480"));
    for (QAction* a : items) QVERIFY(a->data().toString() != gone);
    // With f5 gone only five entries remain, so the sixth item is hidden.
    QVERIFY(!items[5]->isVisible());

    // The list survives the window.
    h_.reset();
    h_ = std::make_unique<MainFormHarness>();
    h_->marketType = kGeneralType;
    extras_ = new ExtraCommands(h_->Start().Context());
    QCOMPARE(extras_->Recent().Items()[0]->data().toString(), Path("f6.480"));
  }

  void droppedFileOpensThroughOpen() {
    OpenSaved();
    WriteBytes(Path("dropped.480"), DocumentFile(kGeneralType, {kOther}, "dropped"));
    // An unsaved change, so opening a dropped file first asks whether to save.
    Form().CommentField().Edit1->setText(QStringLiteral("unsaved"));

    // Sends an enter and, only if it is accepted, a drop, as a real drag does; processEvents runs
    // whatever the drop queued before the checks, and the result tells whether the target took the
    // enter.
    auto drop = [this](const QString& path, QWidget* target = nullptr) {
      if (!target) target = &Form();
      QMimeData data;
      data.setUrls({QUrl::fromLocalFile(path)});
      data.setText(path);  // as file managers give it
      QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
      QApplication::sendEvent(target, &enter);
      const bool accepted = enter.isAccepted();
      if (accepted) {
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &dropped);
        QCoreApplication::processEvents();
      }
      return accepted;
    };
    // A .txt file is refused at the enter, so no drop is sent.
    QVERIFY(!drop(Path("notes.txt")));
    // Cancel answers the save question: the drop is accepted but the open stops and start.480
    // stays.
    h_->messages.Answer(MessageAnswer::Cancel);
    QVERIFY(drop(Path("dropped.480")));
    QCOMPARE(h_->messages.Texts().back(),
             std::string("Data is changed.\nDo you want to save the changes?"));
    QCOMPARE(QString::fromStdString(Doc().Name()), Path("start.480"));  // cancelled
    h_->messages.Answer(MessageAnswer::No);
    QVERIFY(drop(Path("dropped.480")));
    QCOMPARE(QString::fromStdString(Doc().Name()), Path("dropped.480"));
    // The third argument of DocumentFile gave this file its comment.
    QCOMPARE(Doc().Comment(), std::string("dropped"));
    // Dropped on the comment box, the file is opened too, not typed in as text.
    QLineEdit* comment = Form().CommentField().Edit1;
    // dropped.480 was just opened unchanged, so no save question is asked; the box then shows
    // start.480's comment instead of the dropped path as text.
    QVERIFY(drop(Path("start.480"), comment));
    QCOMPARE(QString::fromStdString(Doc().Name()), Path("start.480"));
    QCOMPARE(comment->text(), QStringLiteral("test document"));
    // Only the file name is checked, and these two extensions are accepted for dropping as well.
    QVERIFY(RecentFilesMenu::IsDroppableFile("radio.Q4"));
    QVERIFY(RecentFilesMenu::IsDroppableFile("old.w4"));
  }
};

ORB_WIDGET_TEST_MAIN(ExtraCommandsTest)
#include "tst_extra_commands.moc"
