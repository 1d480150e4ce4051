// Many memory channels at once through the window: selecting rows, Copy/Cut/Paste of a selection
// through the real system clipboard (the program's list and CSV text), inserting, closing gaps,
// moving and dragging rows, find, and "Edit Selected Channels...", each one undo step.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "channels/ChannelListClipboard.h"
#include "channels/StatusBarTexts.h"
#include "dialogs/TBulkEditForm.h"
#include "image/RecordFormats.h"
#include "services/QtClipboard.h"
#include "support/MainFormHarness.h"
#include "window/ChannelListCommands.h"
#include "window/ClipboardCommands.h"
#include "window/FindBar.h"
#include "window/TStringGrid.h"
#include "window/UndoCommands.h"

using namespace orb;
using namespace orb::test;

namespace {

// As the memory editor writes them, general market.
std::string Channel(int slot, const char* hz, const char* name) {
  return MemoryChannelName(slot) + "," + hz + ",3,0,0,0,0,0,09,0010,09,000600000,0,0,,,," + name;
}

// Collects what a widget repaints.
struct PaintedRegion : QObject {
  explicit PaintedRegion(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion region;
};

QByteArray ClipboardBytes(const char* format) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data ? data->data(QString::fromLatin1(format)) : QByteArray();
}

}  // namespace

class ChannelListsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<MainFormHarness> h_;
  QtClipboard clipboard_;
  ChannelListCommands* lists_ = nullptr;
  UndoCommands* undo_ = nullptr;

  TMainForm& Form() { return *h_->form; }
  MainActions& Actions() { return Form().Actions(); }
  RadioImage& Image() { return h_->document.Image(); }
  TStringGrid* Grid() { return Form().Memory().StringGrid1; }
  void Select(const std::vector<int>& rows) {
    Form().Memory().ActivateGrid(GridKind::Memory);
    Form().Memory().SelectMemorySlots(rows);
  }
  // Names of slots `first`.. as one text, '.' for an empty slot.
  std::string Names(int first, int count) {
    std::string out;
    for (int slot = first; slot < first + count; ++slot) {
      const std::string name = Image().GetRecordField(RecordKind::Memory, slot, 17);
      out += Image().GetMemoryRecord(slot).empty() ? std::string(".") : name.substr(0, 1);
    }
    return out;
  }

 private slots:
  void init() {
    ClearSettings();
    QGuiApplication::clipboard()->clear();
    h_ = std::make_unique<MainFormHarness>();
    h_->marketType = kGeneralType;
    h_->clipboard = &clipboard_;
    TMainForm& form = h_->Start();
    new ClipboardCommands(form.Context());
    lists_ = new ChannelListCommands(form.Context());
    const char* names[] = {"A", "B", "C", "D", "E"};
    const char* hz[] = {"00145000000", "00145500000", "00433000000", "00145475000", "00144800000"};
    for (int i = 0; i < 5; ++i) Image().SetMemoryRecord(i + 1, Channel(i + 1, hz[i], names[i]));
    form.RefreshImageViews();
    h_->document.SetModified(false);
    // The history starts from the document with its channels.
    undo_ = new UndoCommands(form.Context());
  }
  void cleanup() { h_.reset(); }

  void manyRowsAreNamedInTheStatusBarOneRowAsBefore() {
    Grid()->setFocus();
    Select({2});
    QTest::keyClick(Grid(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(Grid(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(Form().Memory().SelectedMemorySlots(), (std::vector<int>{2, 3, 4}));
    QCOMPARE(Form().StatusPanelText(0), QStringLiteral("3 channels selected"));
    QTest::keyClick(Grid(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(Form().Memory().SelectedMemorySlots().size(), std::size_t{220});
    QCOMPARE(Form().StatusPanelText(0), QStringLiteral("220 channels selected"));

    // A right click inside the selection keeps it for the popup; outside, it selects that row.
    Select({2, 3});
    QTest::mousePress(Grid()->viewport(), Qt::RightButton, {},
                      QPoint(20, Grid()->rowViewportPosition(2) + 2));
    QCOMPARE(Form().Memory().SelectedMemorySlots(), (std::vector<int>{2, 3}));
    QTest::mousePress(Grid()->viewport(), Qt::RightButton, {},
                      QPoint(20, Grid()->rowViewportPosition(5) + 2));
    QCOMPARE(Form().Memory().SelectedMemorySlots(), std::vector<int>{6});
    QTest::keyClick(Grid(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(Form().Memory().SelectedMemorySlots(), (std::vector<int>{6, 7}));
    // The menu key opens the popup on the selection too, without narrowing it to one row.
    Select({2, 3});
    QWidget* popup = nullptr;
    QTimer::singleShot(0, [&popup] {
      popup = QApplication::activePopupWidget();
      if (popup) popup->close();
    });
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(20, 5),
                          Grid()->viewport()->mapToGlobal(QPoint(20, 5)));
    QApplication::sendEvent(Grid()->viewport(), &key);
    QCOMPARE(popup, static_cast<QWidget*>(Actions().PopupMenu1));
    QCOMPARE(Form().Memory().SelectedMemorySlots(), (std::vector<int>{2, 3}));

    Select({4});
    const StatusPanelTexts single = StatusBarPanels(Image(), GridKind::Memory, 4);
    for (int panel = 0; panel < 4; ++panel)
      QCOMPARE(Form().StatusPanelText(panel), QString::fromStdString(single[panel]));
    // The commands on many channels belong to the memory grid; find to the whole page.
    QVERIFY(lists_->MoveUpAction->isEnabled());
    Form().Memory().ActivateGrid(GridKind::Vfo);
    QVERIFY(!lists_->MoveUpAction->isEnabled());
    QVERIFY(lists_->FindAction->isEnabled());
    QCOMPARE(lists_->MoveDownAction->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down));
    QCOMPARE(lists_->FindNextAction->shortcut(), QKeySequence(QKeySequence::FindNext));
  }

  void aSelectionTravelsAsAListAndAsCsvText() {
    Select({1, 2, 3});
    Actions().Copy->trigger();
    const std::string list = ChannelListPayload(Image(), {1, 2, 3});
    QCOMPARE(ClipboardBytes(kChannelListClipboardFormat), QByteArray::fromStdString(list));
    // The first record also in the single-record format, for a row or another program.
    const std::string first = ToTabForm(RecordKind::Memory, Image().GetMemoryRecord(1)) + '\0';
    QCOMPARE(ClipboardBytes(kOwnClipboardFormat), QByteArray::fromStdString(first));
    const QString text = QGuiApplication::clipboard()->text();
    QVERIFY(text.startsWith(QStringLiteral("Location,Name,Frequency,")));
    QVERIFY(!h_->document.Modified());

    Select({20});
    QVERIFY(Actions().Paste->isEnabled());
    Actions().Paste->trigger();
    QCOMPARE(Names(20, 4), std::string("ABC."));
    QCOMPARE(Image().GetMemoryRecord(21), "021" + Image().GetMemoryRecord(2).substr(3));
    QCOMPARE(Form().Memory().SelectedMemorySlots(), (std::vector<int>{20, 21, 22}));
    QVERIFY(h_->document.Modified());
    undo_->UndoAction()->trigger();
    QCOMPARE(Names(20, 4), std::string("...."));

    // Spreadsheet rows: the CSV text alone comes back in.
    QGuiApplication::clipboard()->setText(text);
    Select({30});
    QVERIFY(Actions().Paste->isEnabled());
    Actions().Paste->trigger();
    QCOMPARE(Names(30, 4), std::string("ABC."));
    QCOMPARE(Image().GetMemoryRecord(32), "032" + Image().GetMemoryRecord(3).substr(3));
    QVERIFY(h_->messages.shown.empty());

    // Cut empties every selected row.
    Select({1, 3});
    Actions().Cut->trigger();
    QCOMPARE(Names(1, 5), std::string(".B.DE"));
    QCOMPARE(ClipboardBytes(kChannelListClipboardFormat),
             QByteArray::fromStdString(
                 ToTabForm(RecordKind::Memory, Channel(1, "00145000000", "A")) + "\r\n" +
                 ToTabForm(RecordKind::Memory, Channel(3, "00433000000", "C")) + "\r\n" + '\0'));
    Select({4, 5});
    Actions().Delete->trigger();
    QCOMPARE(Names(1, 5), std::string(".B..."));
  }

  void aBlockThatDoesNotFitOrRowsThatCannotTakeTheirRecordsSaySo() {
    Select({1, 2, 3});
    Actions().Copy->trigger();
    Select({199});
    Actions().Paste->trigger();
    QCOMPARE(h_->messages.Texts(),
             std::vector<std::string>{
                 "The 3 channels do not fit from channel 199 on: the memory channels end at 200."});
    QCOMPARE(Names(199, 2), std::string(".."));
    QVERIFY(!h_->document.Modified());

    h_->messages.Clear();
    QGuiApplication::clipboard()->setText(
        QStringLiteral("Location,Name,Frequency\n1,OK,145.025\n2,FAR,1300.000\n"));
    Select({50});
    Actions().Paste->trigger();
    QCOMPARE(Names(50, 2), std::string("O."));
    QCOMPARE(h_->messages.shown.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(h_->messages.shown[0].text).contains(QStringLiteral("051: ")));
  }

  void insertCloseGapAndMovesAreEachOneUndoStep() {
    Select({2});
    lists_->InsertAction->trigger();
    QCOMPARE(Names(1, 7), std::string("A.BCDE."));
    Select({3, 4});
    lists_->MoveDownAction->trigger();
    QCOMPARE(Names(1, 7), std::string("A.DBCE."));
    QCOMPARE(Form().Memory().SelectedMemorySlots(), (std::vector<int>{4, 5}));
    QCOMPARE(Grid()->Cell(3, 4), QStringLiteral("B"));
    lists_->MoveUpAction->trigger();
    lists_->MoveUpAction->trigger();
    QCOMPARE(Names(1, 7), std::string("ABC.DE."));
    Select({4});
    lists_->DeleteGapAction->trigger();
    QCOMPARE(Names(1, 7), std::string("ABCDE.."));
    QCOMPARE(Image().GetRecordField(RecordKind::Memory, 4, 0), std::string("004"));

    // The first channel cannot move up: one message, nothing changes.
    Select({1, 2});
    lists_->MoveUpAction->trigger();
    QCOMPARE(h_->messages.shown.size(), std::size_t{1});
    QCOMPARE(Names(1, 5), std::string("ABCDE"));

    for (const char* before : {"ABC.DE.", "A.BCDE.", "A.DBCE.", "A.BCDE.", "ABCDE.."}) {
      undo_->UndoAction()->trigger();
      QCOMPARE(Names(1, 7), std::string(before));
    }
    QVERIFY(!h_->document.Modified());
  }

  // After a command selects the moved rows, the screen shows that selection and Shift with the
  // arrows goes on from it: the next command works on the rows the user sees.
  void keysGoOnFromTheRowsACommandSelected() {
    Form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form()));
    Grid()->setFocus();
    Select({2});
    QTest::keyClick(Grid(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(Grid(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(Grid(), Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Names(1, 5), std::string("AEBCD"));
    QCOMPARE(Form().Memory().SelectedMemorySlots(), (std::vector<int>{3, 4, 5}));
    QTest::keyClick(Grid(), Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(Form().Memory().SelectedMemorySlots(), (std::vector<int>{2, 3, 4, 5}));

    // A change of the selection that leaves the current row repaints the rows it takes in.
    QTest::qWait(20);
    PaintedRegion painted(Grid()->viewport());
    QTest::keyClick(Grid(), Qt::Key_A, Qt::ControlModifier);
    QTest::qWait(20);
    QVERIFY(painted.region.contains(Grid()->visualRect(Grid()->model()->index(9, 2))));
  }

  // With one row selected, the commands of one row work on the row that is shown selected.
  void theOneSelectedRowIsTheRowCommandsWorkOn() {
    Grid()->setFocus();
    Select({4});
    QTest::keyClick(Grid(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(Form().Memory().SelectedMemorySlots(), std::vector<int>{1});
    QCOMPARE(Form().Memory().CurrentSlot(), 1);

    // Ctrl+click takes row 3 out of the selection again: row 2 is the one left.
    Select({2, 3});
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      QPoint(40, Grid()->rowViewportPosition(2) + 2));
    QCOMPARE(Form().Memory().SelectedMemorySlots(), std::vector<int>{2});
    Actions().Delete->trigger();
    QCOMPARE(Names(1, 5), std::string("A.CDE"));
  }

  void draggingTheSelectionMovesIt() {
    Select({1, 2});
    QMimeData* data = Grid()->RowDragData();
    const QPoint at(20, Grid()->rowViewportPosition(4) + 2);  // grid row 5
    // As a drag does: it enters the grid, then drops.
    QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Grid()->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Grid()->viewport(), &drop);
    QVERIFY(drop.isAccepted());
    // The block stands from the row it was dropped on; the rows between make room.
    QCOMPARE(Names(1, 6), std::string("CDE.AB"));
    QCOMPARE(Form().Memory().SelectedMemorySlots(), (std::vector<int>{5, 6}));
    delete data;

    // Rows of another grid or program are not taken.
    QMimeData other;
    other.setText(QStringLiteral("1"));
    QDragEnterEvent foreign(at, Qt::MoveAction, &other, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Grid()->viewport(), &foreign);
    QVERIFY(!foreign.isAccepted());
    QDropEvent foreignDrop(at, Qt::MoveAction, &other, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Grid()->viewport(), &foreignDrop);
    QCOMPARE(Names(1, 6), std::string("CDE.AB"));
  }

  void findGoesFromMatchToMatch() {
    FindBar& bar = lists_->Finder();
    Select({1});
    lists_->FindAction->trigger();
    QVERIFY(bar.isVisibleTo(&Form()));
    bar.FindEdit->setText(QStringLiteral("145.475"));
    QTest::keyClick(bar.FindEdit, Qt::Key_Return);
    QCOMPARE(Form().Memory().SelectedMemorySlots(), std::vector<int>{4});
    bar.FindEdit->setText(QStringLiteral("e"));  // names in any case
    lists_->FindNextAction->trigger();
    QCOMPARE(Form().Memory().SelectedMemorySlots(), std::vector<int>{5});
    lists_->FindPreviousAction->trigger();
    QCOMPARE(Form().Memory().SelectedMemorySlots(), std::vector<int>{5});  // the only "E"
    bar.FindEdit->setText(QStringLiteral("nothing"));
    lists_->FindNextAction->trigger();
    QCOMPARE(Form().Memory().SelectedMemorySlots(), std::vector<int>{5});
    QVERIFY(!bar.Note->text().isEmpty());
    QVERIFY(!h_->document.Modified());
  }

  void editSelectedChannelsAppliesTheCheckedControls() {
    Image().SetMemoryRecord(201, "L0,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,EDGE");
    Form().RefreshImageViews();
    TBulkEditForm& dialog = lists_->BulkForm();
    Select({1, 2, 3, 201});
    QTimer::singleShot(0, &dialog, [&] {
      QVERIFY(!dialog.OkButton->isEnabled());  // nothing to change yet
      dialog.ChangeSquelch->setChecked(true);
      dialog.SquelchList->setCurrentIndex(1);  // Tone
      dialog.ChangeTone->setChecked(true);
      dialog.ToneList->setCurrentIndex(11);  // 100.0 Hz
      dialog.ChangeLockout->setChecked(true);
      dialog.LockoutBox->setChecked(true);
      dialog.OkButton->click();
    });
    lists_->EditSelectedAction->trigger();
    QCOMPARE(Image().GetMemoryRecord(2),
             std::string("002,00145500000,3,0,0,1,0,0,13,0010,09,000600000,1,0,,,,B"));
    QCOMPARE(Image().GetRecordField(RecordKind::Memory, 3, 5), std::string("1"));
    QCOMPARE(Grid()->Cell(0, 1), QStringLiteral("*"));
    QCOMPARE(h_->messages.Texts(),
             std::vector<std::string>{"3 channels took the change. These were left as they "
                                      "were:\nL0: program-scan edges have no lock-out"});
    QVERIFY(h_->document.Modified());
    undo_->UndoAction()->trigger();
    QCOMPARE(Image().GetMemoryRecord(2), Channel(2, "00145500000", "B"));

    // Cancel changes nothing.
    QTimer::singleShot(0, &dialog, [&] { dialog.CancelButton->click(); });
    lists_->EditSelectedAction->trigger();
    QCOMPARE(Image().GetMemoryRecord(2), Channel(2, "00145500000", "B"));
  }
};

ORB_WIDGET_TEST_MAIN(ChannelListsTest)
#include "tst_channel_lists.moc"
