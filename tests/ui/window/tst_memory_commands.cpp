// Cut, Copy, Paste and Delete through the real system clipboard, their enabling per grid, the
// memory sort from its menu item, and printing, print preview and PDF export of the listing.

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "dialogs/TSortForm.h"
#include "image/RecordFormats.h"
#include "listing/Listing.h"
#include "services/QtClipboard.h"
#include "support/MainFormHarness.h"
#include "support/ScriptedPrintDialogs.h"
#include "support/SpecialFiles.h"
#include "window/ClipboardCommands.h"
#include "window/PrintCommands.h"
#include "window/SortCommand.h"
#include "window/TStringGrid.h"

using namespace orb;
using namespace orb::test;

namespace {

// The first three characters of each record are its slot field: pasting rewrites them for the
// target row, as "008" + kUhf.substr(3) shows. Memory rows use the slot number itself, as with 005
// here, while edge slot 220 holds its own "U9" tag.
const std::string kVhf = "005,00145000000,3,1,0,1,0,1,12,0250,09,000600000,1,0,,,,Club,Net";
const std::string kUhf = "006,00433000000,6,0,0,0,0,0,09,0010,09,005000000,0,0,,,,";
const std::string kEdge = "U9,00144500000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,,EDGE";

// Counts page objects by searching for "/Type /Page" and skipping hits followed by "s", so "/Type
// /Pages" tree nodes are not counted. Offset 11 is the length of "/Type /Page". A file that cannot
// be opened gives -1, which never equals a real page count.
int PdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray pdf = file.readAll();
  int pages = 0;
  for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
    if (pdf.mid(at + 11, 1) != "s") ++pages;
  return pages;
}

// Returns an empty array when the clipboard holds no MIME data at all, so comparisons against an
// expected payload still fail cleanly.
QByteArray ClipboardBytes(const char* format) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data ? data->data(QString::fromLatin1(format)) : QByteArray();
}

// Puts raw bytes under a custom format, as another program would. The clipboard takes ownership of
// the QMimeData, so it is not deleted here.
void PutOnClipboard(const char* format, const std::string& bytes) {
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(format), QByteArray(bytes.data(), qsizetype(bytes.size())));
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace

// Each test gets a fresh main form wired to the real system clipboard and to scripted print
// dialogs. The commands under test are created in init() on the form's context, and they act only
// through the form's actions and grids.
class MemoryCommandsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<MainFormHarness> h_;
  // Handed to the harness in init(), so the commands reach the system clipboard through it; the
  // tests read and write that clipboard directly with QGuiApplication.
  QtClipboard clipboard_;
  // Scripted answers for print, preview and PDF dialogs; init() resets it, so no answer or counter
  // leaks between tests.
  ScriptedPrintDialogs print_;
  // One temporary folder for the whole test object; the tests write their PDFs, pipes and links
  // into it under distinct names.
  QTemporaryDir dir_;

  TMainForm& Form() { return *h_->form; }
  MainActions& Actions() { return Form().Actions(); }
  RadioImage& Image() { return h_->document.Image(); }

  // Makes `row` of `grid` the current row of the active grid, as a click does.
  void Select(GridKind grid, int row) {
    Form().Memory().Grid(grid)->SetRow(row);
    Form().Memory().ActivateGrid(grid);
  }
  // The defaulted == lets QCOMPARE check all four action states at once instead of flag by flag.
  struct Enabled {
    bool cut, copy, paste, del;
    bool operator==(const Enabled&) const = default;
  };
  // Reads the enabled state of Cut, Copy, Paste and Delete in that order, matching Enabled's
  // fields.
  Enabled Commands() {
    return {Actions().Cut->isEnabled(), Actions().Copy->isEnabled(), Actions().Paste->isEnabled(),
            Actions().Delete->isEnabled()};
  }

 private slots:
  void init() {
    // Clearing the system clipboard matters: a record left there by an earlier test or another
    // program would enable Paste before any Copy.
    ClearSettings();
    QGuiApplication::clipboard()->clear();
    print_ = ScriptedPrintDialogs();
    h_ = std::make_unique<MainFormHarness>();
    h_->marketType = kGeneralType;
    h_->clipboard = &clipboard_;
    h_->printDialogs = &print_;
    TMainForm& form = h_->Start();
    new ClipboardCommands(form.Context());
    new SortCommand(form.Context());
    new PrintCommands(form.Context());
    // Seeds two memory channels, the edge slot 220 and DTMF record 3. DTMF record n shows in grid
    // row n + 1, so this one sits in row 4.
    Image().SetMemoryRecord(5, kVhf);
    Image().SetMemoryRecord(6, kUhf);
    Image().SetMemoryRecord(220, kEdge);
    Image().SetDtmfRecord(3, "03,123*#,Home");
    form.RefreshImageViews();
    // Seeding and refreshing mark the document modified; resetting the flag lets tests prove that
    // Copy, printing and export leave it untouched.
    h_->document.SetModified(false);
  }
  void cleanup() { h_.reset(); }

  void copyAndPasteBetweenRowsGoThroughTheSystemClipboard() {
    Select(GridKind::Memory, 5);
    QVERIFY(!Actions().Paste->isEnabled());
    Actions().Copy->trigger();
    // The clipboard payload is the record's tab form followed by a terminating NUL byte.
    const std::string tab = ToTabForm(RecordKind::Memory, kVhf) + '\0';
    QCOMPARE(ClipboardBytes("CF_ORB2"), QByteArray(tab.data(), qsizetype(tab.size())));
    QVERIFY(!h_->document.Modified());

    Select(GridKind::Memory, 10);
    QVERIFY(Actions().Paste->isEnabled());
    Actions().Paste->trigger();
    // Pasting into row 10 keeps every field of the copied record but the first, which becomes the
    // target slot "010".
    QCOMPARE(Image().GetMemoryRecord(10),
             "010,00145000000,3,1,0,1,0,1,12,0250,09,000600000,1,0,,,,Club,Net");
    QCOMPARE(Form().Memory().StringGrid1->Cell(3, 10), QStringLiteral("Club,Net"));
    QCOMPARE(Form().Memory().StringGrid1->Cell(0, 10), QStringLiteral("*"));
    QVERIFY(h_->document.Modified());

    // An edge channel takes the record without a lockout; a channel takes one from an edge.
    Select(GridKind::Memory, 201);
    Actions().Paste->trigger();
    QCOMPARE(Image().GetMemoryRecord(201),
             "L0,00145000000,3,1,0,1,0,1,12,0250,09,000600000,,0,,,,Club,Net");
    // The reverse direction: the edge record gains a 0 in that thirteenth field when it lands in
    // ordinary channel 7.
    Select(GridKind::Memory, 220);
    Actions().Copy->trigger();
    Select(GridKind::Memory, 7);
    Actions().Paste->trigger();
    QCOMPARE(Image().GetMemoryRecord(7),
             "007,00144500000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,EDGE");
  }

  // Plain text replacing the clipboard does not clear what Copy staged, so Paste stays enabled and
  // writes kUhf with slot "008".
  void clipboardTextOfOtherKindsKeepsTheStagedRecord() {
    Select(GridKind::Memory, 6);
    Actions().Copy->trigger();
    QGuiApplication::clipboard()->setText(QStringLiteral("not a record"));
    Select(GridKind::Memory, 8);
    QVERIFY(Actions().Paste->isEnabled());
    Actions().Paste->trigger();
    QCOMPARE(Image().GetMemoryRecord(8), "008" + kUhf.substr(3));
  }

  // A record arriving under the CF_ORB format instead of CF_ORB2 is pasted with its eighth field
  // reset from 1 to 0 and its tenth from 0250 to 0010; every other field matches kVhf.
  void companionRecordsPasteWithoutDcs() {
    PutOnClipboard("CF_ORB", ToTabForm(RecordKind::Memory, kVhf) + '\0');
    Select(GridKind::Memory, 9);
    QVERIFY(Actions().Paste->isEnabled());
    Actions().Paste->trigger();
    QCOMPARE(Image().GetMemoryRecord(9),
             "009,00145000000,3,1,0,1,0,0,12,0010,09,000600000,1,0,,,,Club,Net");
  }

  void overlongClipboardDataDisablesPaste() {
    // Sixty extra bytes before the NUL make the payload too long to accept. Paste is then
    // disabled, and row 9 stays empty.
    PutOnClipboard("CF_ORB2", ToTabForm(RecordKind::Memory, kVhf) + std::string(60, 'N') + '\0');
    Select(GridKind::Memory, 9);
    QVERIFY(!Actions().Paste->isEnabled());
    QCOMPARE(Image().GetMemoryRecord(9), std::string());
  }

  void enablingFollowsTheGridAndTheStagedRecord_data() {
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("cutAndDelete");
    QTest::addColumn<bool>("paste");
    // A 145 MHz channel is staged; general market rows: VFO 144, S144, 430, S430; call 144, 430.
    QTest::newRow("memory channel") << int(GridKind::Memory) << 12 << true << true;
    QTest::newRow("memory edge") << int(GridKind::Memory) << 215 << true << true;
    QTest::newRow("VFO 144MHz") << int(GridKind::Vfo) << 1 << false << true;
    QTest::newRow("VFO S144MHz") << int(GridKind::Vfo) << 2 << false << true;
    QTest::newRow("VFO 430MHz") << int(GridKind::Vfo) << 3 << false << false;
    QTest::newRow("VFO S430MHz") << int(GridKind::Vfo) << 4 << false << false;
    QTest::newRow("call 144MHz") << int(GridKind::Call) << 1 << false << true;
    QTest::newRow("call 430MHz") << int(GridKind::Call) << 2 << false << false;
    QTest::newRow("DTMF") << int(GridKind::Dtmf) << 4 << true << false;
  }
  void enablingFollowsTheGridAndTheStagedRecord() {
    QFETCH(int, grid);
    QFETCH(int, row);
    QFETCH(bool, cutAndDelete);
    QFETCH(bool, paste);
    // Copying row 5 first stages a record, so Paste's state depends only on the selected row.
    Select(GridKind::Memory, 5);
    Actions().Copy->trigger();
    Select(GridKind(grid), row);
    // Cut and Delete share one expected flag. Copy is always true here.
    QCOMPARE(Commands(), (Enabled{cutAndDelete, true, paste, cutAndDelete}));
    // Paste where it is enabled writes the row's own record.
    if (paste) {
      Actions().Paste->trigger();
      QVERIFY(h_->document.Modified());
    }
  }

  // A right click picks the row under the pointer before the grid's popup opens, so the popup's
  // Paste follows that row.
  void rightClickedRowDecidesThePopupsPaste() {
    // Real mouse events need a shown, active window with a laid-out viewport; without that the
    // presses would not reach the grid.
    Form().show();
    QVERIFY(QTest::qWaitForWindowActive(&Form()));
    Select(GridKind::Memory, 5);
    Actions().Copy->trigger();
    TStringGrid* vfo = Form().Memory().StringGrid2;
    auto rightPress = [&](int row) {
      // Aims at the vertical centre of the row, counted from the first visible row. Example: with
      // a row height of 20 and TopRow 1, row 3 gives 20 * 2 + 10 = 50.
      const int y = vfo->RowHeight() * (row - vfo->TopRow()) + vfo->RowHeight() / 2;
      QTest::mousePress(vfo->viewport(), Qt::RightButton, {}, QPoint(40, y));
      QTest::mouseRelease(vfo->viewport(), Qt::RightButton, {}, QPoint(40, y));
    };
    // Row 3 of the VFO grid is 430 MHz, so Paste is off. Row 2, S144, then turns it on, as in the
    // enabling table.
    rightPress(3);
    QCOMPARE(vfo->Row(), 3);
    QCOMPARE(Form().Memory().ActiveGrid(), GridKind::Vfo);
    QCOMPARE(Commands(), (Enabled{false, true, false, false}));
    rightPress(2);
    QCOMPARE(vfo->Row(), 2);
    QCOMPARE(Commands(), (Enabled{false, true, true, false}));
  }

  void dtmfRecordsPasteOnlyIntoDtmfRows() {
    // Grid row 4 holds DTMF record 3. Pasting into DTMF row 3 writes record 2 and rewrites its
    // leading index to "02".
    Select(GridKind::Dtmf, 4);
    Actions().Copy->trigger();
    Select(GridKind::Memory, 3);
    QVERIFY(!Actions().Paste->isEnabled());
    Select(GridKind::Dtmf, 3);
    QVERIFY(Actions().Paste->isEnabled());
    Actions().Paste->trigger();
    QCOMPARE(Image().GetDtmfRecord(2), std::string("02,123*#,Home"));
    QCOMPARE(Form().Memory().StringGrid4->Cell(2, 3), QStringLiteral("123*#"));
  }

  void copyingAnEmptyRowDisablesPaste() {
    Select(GridKind::Memory, 5);
    Actions().Copy->trigger();
    // Row 100 is empty, and Paste is still enabled there from the copy of row 5. Copying the empty
    // row stages nothing: the clipboard gets only the NUL byte, and Paste turns off.
    Select(GridKind::Memory, 100);
    QVERIFY(Actions().Paste->isEnabled());
    Actions().Copy->trigger();
    QCOMPARE(ClipboardBytes("CF_ORB2"), QByteArray(1, '\0'));
    QVERIFY(!Actions().Paste->isEnabled());
  }

  void cutAndDeleteEmptyTheRow() {
    Select(GridKind::Memory, 5);
    // Cut empties the record and its data cells, but column 1 keeps showing the slot number. It
    // also stages the record, so the following Paste restores kVhf exactly.
    Actions().Cut->trigger();
    QCOMPARE(Image().GetMemoryRecord(5), std::string());
    QCOMPARE(Form().Memory().StringGrid1->Cell(2, 5), QString());
    QCOMPARE(Form().Memory().StringGrid1->Cell(1, 5), QStringLiteral("005"));
    QVERIFY(h_->document.Modified());
    QVERIFY(Actions().Paste->isEnabled());
    Actions().Paste->trigger();
    QCOMPARE(Image().GetMemoryRecord(5), kVhf);

    Select(GridKind::Dtmf, 4);
    // Delete empties DTMF record 3 without touching the clipboard, which is how it differs from
    // Cut.
    const QByteArray before = ClipboardBytes("CF_ORB2");
    Actions().Delete->trigger();
    QCOMPARE(Image().GetDtmfRecord(3), std::string());
    QCOMPARE(ClipboardBytes("CF_ORB2"), before);
  }

  void cutAndDeleteOnFixedEntriesAreInvalid() {
    Select(GridKind::Vfo, 1);
    const std::string vfo = Image().GetVfoRecord(1);
    auto* commands = Form().findChild<ClipboardCommands*>();
    QVERIFY(commands);
    // The actions are disabled on VFO rows, so the command methods are called directly. Each call
    // shows one "Invalid function." information message and changes nothing.
    commands->CutRecord();
    commands->DeleteRecord();
    QCOMPARE(h_->messages.Texts(),
             (std::vector<std::string>{"Invalid function.", "Invalid function."}));
    QCOMPARE(h_->messages.shown.front().icon, MessageIcon::Information);
    QCOMPARE(Image().GetVfoRecord(1), vfo);
    QVERIFY(!h_->document.Modified());
  }

  void sortFromTheMenuKeepsTheDialogsChoice() {
    auto* sort = Form().findChild<SortCommand*>();
    QVERIFY(sort);
    // The same TSortForm is reused across triggers, which is what lets the last trigger see the
    // earlier radio choice.
    TSortForm& dialog = sort->SortForm();
    QVERIFY(Actions().Sort->isEnabled());

    // A zero-delay timer fires inside the modal loop that the trigger starts, so it can press the
    // dialog's buttons. Button2 closes the dialog without reordering anything or marking the
    // document modified.
    QTimer::singleShot(0, &dialog, [&] { dialog.Button2->click(); });
    Actions().Sort->trigger();
    QCOMPARE(Image().GetMemoryRecord(5), kVhf);
    QVERIFY(!h_->document.Modified());

    QTimer::singleShot(0, &dialog, [&] {
      dialog.RadioButton2->click();
      dialog.Button1->click();
    });
    Actions().Sort->trigger();
    // Named channels first: "Club,Net" (was 005), then the unnamed 433 MHz channel (was 006).
    QCOMPARE(Image().GetMemoryRecord(1), "001" + kVhf.substr(3));
    QCOMPARE(Image().GetMemoryRecord(2), "002" + kUhf.substr(3));
    QCOMPARE(Image().GetMemoryRecord(5), std::string());
    // The edge record in slot 220 is left where it was by the sort.
    QCOMPARE(Image().GetMemoryRecord(220), kEdge);
    QCOMPARE(Form().Memory().StringGrid1->Cell(3, 1), QStringLiteral("Club,Net"));
    QVERIFY(h_->document.Modified());
    // The third trigger only checks that RadioButton2 is still selected, then leaves through
    // Button2.
    QTimer::singleShot(0, &dialog, [&] {
      QVERIFY(dialog.RadioButton2->isChecked());
      dialog.Button2->click();
    });
    Actions().Sort->trigger();
  }

  void printWithoutPrinterSaysSo() {
    // With no printer available, a warning is shown and the print dialog is never asked for.
    print_.hasPrinter = false;
    Actions().Print->trigger();
    QCOMPARE(h_->messages.Texts(), std::vector<std::string>{"There is no default printer."});
    QCOMPARE(h_->messages.shown.front().icon, MessageIcon::Warning);
    QCOMPARE(print_.asked, 0);
  }

  void printSendsTheListingAsJobOrb() {
    // An empty printTo is the scripted answer that cancels the dialog.
    Actions().Print->trigger();  // the print dialog is cancelled
    QCOMPARE(print_.asked, 1);
    QCOMPARE(print_.jobTitle, QStringLiteral("ORB-Q480"));

    print_.printTo = dir_.filePath(QStringLiteral("printed.pdf"));
    Actions().Print->trigger();
    // BuildListing gives the expected pages from the image, the window title and the document
    // comment; the printed PDF must hold exactly that many.
    const auto pages =
        BuildListing(Image(), Form().windowTitle().toStdString(), h_->document.Comment());
    QCOMPARE(PdfPageCount(print_.printTo), int(pages.size()));
    QVERIFY(h_->messages.shown.empty());
    QVERIFY(!h_->document.Modified());
  }

  // Qt's own preview window, opened from the File menu, shows the listing's pages: as many as
  // printing writes and "Export PDF..." exports.
  void printPreviewShowsThePagesPrintingProduces() {
    const QList<QAction*> file = Actions().FileMenu->actions();
    // The preview item is located as the File menu entry just before Print; Export PDF is the one
    // just after.
    const qsizetype preview = file.indexOf(Actions().Print) - 1;
    QVERIFY(preview >= 0);
    QCOMPARE(file[preview]->text(), QStringLiteral("Print Pre&view..."));

    // Filling every memory slot, each named through MemoryChannelName, makes the listing run to at
    // least five pages, so a page-count mismatch would show.
    for (int slot = 1; slot <= kLastMemoryIndex; ++slot)
      Image().SetMemoryRecord(slot, MemoryChannelName(slot) + kVhf.substr(3));
    const auto pages =
        BuildListing(Image(), Form().windowTitle().toStdString(), h_->document.Comment());
    QVERIFY(pages.size() >= 5);

    // realPreview makes the scripted dialogs open Qt's own preview dialog. The timer then finds it
    // as the active modal widget, reads its page count, and rejects it so the trigger returns.
    print_.realPreview = true;
    // Starting at -1 makes the comparison fail if the timer never found the dialog.
    int shown = -1;
    QString title;
    QTimer::singleShot(0, &Form(), [&] {
      auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      title = dialog->windowTitle();
      auto* widget = dialog->findChild<QPrintPreviewWidget*>();
      QVERIFY(widget != nullptr);
      shown = widget->pageCount();
      dialog->reject();
    });
    file[preview]->trigger();
    QCOMPARE(print_.previewed, 1);
    QCOMPARE(title, QStringLiteral("Print Preview"));
    QCOMPARE(shown, int(pages.size()));

    print_.realPreview = false;
    print_.printTo = dir_.filePath(QStringLiteral("printed.pdf"));
    Actions().Print->trigger();
    print_.pdfAnswer = dir_.filePath(QStringLiteral("exported.pdf"));
    file[file.indexOf(Actions().Print) + 1]->trigger();
    QCOMPARE(PdfPageCount(print_.printTo), shown);
    QCOMPARE(PdfPageCount(print_.pdfAnswer), shown);
    QVERIFY(h_->messages.shown.empty());
    QVERIFY(!h_->document.Modified());
  }

  // A printer that fails the job (here one printing into a folder that does not exist) is
  // reported once, whether the job came from "Print..." or from the preview's Print button;
  // a preview closed without printing says nothing.
  void failedPrintJobIsReported_data() {
    QTest::addColumn<bool>("fromPreview");
    QTest::addColumn<bool>("writable");
    QTest::newRow("Print..., job fails") << false << false;
    QTest::newRow("preview, job fails") << true << false;
    QTest::newRow("preview, job printed") << true << true;
  }
  void failedPrintJobIsReported() {
    QFETCH(bool, fromPreview);
    QFETCH(bool, writable);
    const QString folder = writable ? dir_.path() : dir_.filePath(QStringLiteral("no/such"));
    print_.printTo = folder + QStringLiteral("/printed.pdf");
    // Painting into a missing folder makes QPainter emit this warning. ignoreMessage both keeps
    // the log clean and fails the test if the warning is not emitted.
    if (!writable) QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    (fromPreview ? Form().findChild<QAction*>(QStringLiteral("PrintPreviewItem")) : Actions().Print)
        ->trigger();
    if (writable) {
      QVERIFY(h_->messages.shown.empty());
      const auto pages =
          BuildListing(Image(), Form().windowTitle().toStdString(), h_->document.Comment());
      QCOMPARE(PdfPageCount(print_.printTo), int(pages.size()));
      return;
    }
    QCOMPARE(h_->messages.Texts(),
             std::vector<std::string>{
                 "The listing was not printed: the printer or the print system refused the job."});
    QCOMPARE(h_->messages.shown.front().icon, MessageIcon::Error);

    // Neither a cancelled print dialog nor a preview closed without printing may add a message, so
    // the count stays at the one error.
    print_.printTo.clear();  // the preview is closed, the print dialog cancelled
    Actions().Print->trigger();
    Form().findChild<QAction*>(QStringLiteral("PrintPreviewItem"))->trigger();
    QCOMPARE(h_->messages.shown.size(), std::size_t(1));
  }

  void exportPdfWritesOnePagePerListingPage() {
    const QList<QAction*> file = Actions().FileMenu->actions();
    const qsizetype print = file.indexOf(Actions().Print);
    QVERIFY(print >= 0 && print + 1 < file.size());
    QCOMPARE(file[print + 1]->text(), QStringLiteral("Export P&DF..."));

    for (int slot = 1; slot <= kLastMemoryIndex; ++slot)
      Image().SetMemoryRecord(slot, MemoryChannelName(slot) + kVhf.substr(3));
    h_->document.SetComment("Field day");
    print_.pdfAnswer = dir_.filePath(QStringLiteral("listing.pdf"));
    file[print + 1]->trigger();
    // With no file name for the document, the dialog is offered Untitled.pdf under /tmp.
    QCOMPARE(print_.proposedPdf, QStringLiteral("/tmp/Untitled.pdf"));
    const auto pages =
        BuildListing(Image(), Form().windowTitle().toStdString(), h_->document.Comment());
    QVERIFY(pages.size() >= 5);
    QCOMPARE(PdfPageCount(print_.pdfAnswer), int(pages.size()));
    QVERIFY(!h_->document.Modified());

    // A folder that does not exist cannot be opened, and the export reports "File Open error.".
    print_.pdfAnswer = dir_.filePath(QStringLiteral("no/such/folder/listing.pdf"));
    file[print + 1]->trigger();
    QCOMPARE(h_->messages.Texts(), std::vector<std::string>{"File Open error."});
  }

  // Export PDF refuses, before painting, what Save As of a PDF would refuse: a name without
  // .pdf, and a pipe or device in the chosen place, which would hold the window with the
  // user's unsaved work. A good PDF already there is never cut short by a refusal.
  void exportPdfRefusesWhatItCannotSaveSafely() {
    QAction* exportPdf = Form().findChild<QAction*>(QStringLiteral("ExportPdfItem"));
    QVERIFY(exportPdf);
    const QString good = dir_.filePath(QStringLiteral("good.pdf"));
    print_.pdfAnswer = good;
    exportPdf->trigger();
    QFile written(good);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray before = written.readAll();
    QVERIFY(before.startsWith("%PDF"));

    const QString pipe = dir_.filePath(QStringLiteral("pipe.pdf"));
    QVERIFY(orb::test::MakePipe(pipe));
    // "good" is a relative symbolic link to good.pdf: a name without .pdf that leads to a valid
    // PDF.
    QVERIFY(QFile::link(QStringLiteral("good.pdf"), dir_.filePath(QStringLiteral("good"))));
    // Three refused targets: a .txt name, a FIFO, and the link. Each refusal shows "File Open
    // error.".
    for (const QString& target : {dir_.filePath(QStringLiteral("listing.txt")), pipe,
                                  dir_.filePath(QStringLiteral("good"))}) {
      print_.pdfAnswer = target;
      exportPdf->trigger();
      QCOMPARE(h_->messages.Texts().back(), std::string("File Open error."));
    }
    // A refusal creates no file, leaves the FIFO a FIFO, and leaves good.pdf byte for byte as
    // written.
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("listing.txt"))));
    QCOMPARE(orb::test::KindOf(pipe), unsigned{S_IFIFO});
    // The file is still open from the first read, so it is rewound before its bytes are compared
    // again.
    written.seek(0);
    QCOMPARE(written.readAll(), before);
  }
};

ORB_WIDGET_TEST_MAIN(MemoryCommandsTest)
#include "tst_memory_commands.moc"
