// The Memory page of the main window: grids, row labels, status bar, page changes, fonts, the
// comment field and the menus.

#include <QAction>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "image/FrequencyRules.h"
#include "support/MainFormHarness.h"
#include "window/TStringGrid.h"

using namespace orb;
using namespace orb::test;

namespace {

// Channels that show every status-bar case: odd split with reverse, plus shift with reverse and
// tone, minus shift with CTCSS, -7.6 MHz shift with DCS, and a name with commas.
const std::vector<std::string> kChannels = {
    "001,00145000000,3,0,1,0,0,0,09,0010,09,000600000,1,0,00146500000,3,,Split",
    "002,00145020000,3,1,1,1,0,0,09,0010,09,000600000,0,0,,,,Club,Net,B",
    "003,00433000000,3,2,0,0,1,0,09,0010,13,005000000,1,0,,,,",
    "004,00439000000,3,3,0,0,0,1,09,0020,09,007600000,0,0,,,,Link",
    "L0,00144000000,3,0,0,0,0,0,09,0010,09,000600000,1,0,,,,Edge",
};

// Row 0 is the header and is skipped, so list index i holds grid row i + 1; the tests rely on this
// when they call mid(200) to reach row 201.
QStringList Column(TStringGrid* grid, int col) {
  QStringList cells;
  for (int row = 1; row < grid->RowCount(); ++row) cells << grid->Cell(col, row);
  return cells;
}

// The status bar has four panels, read left to right.
QStringList Panels(const TMainForm& form) {
  QStringList texts;
  for (int i = 0; i < 4; ++i) texts << form.StatusPanelText(i);
  return texts;
}

// Typing characters beyond Latin-1, which QTest::keyClicks cannot send.
void TypeText(QWidget* widget, const QString& text) {
  // Only key presses are sent, with no key code and the character as event text, so line edits
  // insert it as if an input method had typed it.
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
  }
}

// Grid rows count the header as row 0 while the model does not, hence row - 1; clicking column 1
// at the cell centre makes the click land on the row and not on a border. ClickRow(grid, 1) clicks
// model row 0.
void ClickRow(TStringGrid* grid, int row, Qt::MouseButton button = Qt::LeftButton) {
  const QRect rect = grid->visualRect(grid->model()->index(row - 1, 1));
  QTest::mouseClick(grid->viewport(), button, {}, rect.center());
}

}  // namespace

// files_ is one temporary directory for the whole test object, so each test writes its own file
// name into it.
class MainViewsTest : public QObject {
  Q_OBJECT

  QTemporaryDir files_;

  // Starts a window of the market type showing kChannels.
  TMainForm& StartWith(MainFormHarness& h, const char* type) {
    // The Type setting is stored before Start so the window comes up in that market; the open
    // answer is queued after Start and is consumed by FileOpen.
    StoreSetting("Type", QString::fromLatin1(type));
    const QString path = files_.filePath(QStringLiteral("channels.480"));
    WriteBytes(path, DocumentFile(type, kChannels));
    TMainForm& form = h.Start();
    h.dialogs.openAnswers << path;
    // QVERIFY returns from the enclosing function on failure, so it needs a void lambda inside a
    // function that returns a reference.
    [&] { QVERIFY(form.FileOpen()); }();
    return form;
  }

 private slots:
  // Clearing settings before every test keeps a Type stored by one test from reaching the next.
  void init() { ClearSettings(); }

  void memoryGridShowsTheChannels() {
    MainFormHarness h;
    TMainForm& form = StartWith(h, kUsaType);
    TStringGrid* grid = form.Memory().StringGrid1;
    // 221 rows are the header, channels 001 to 200 and the 20 program-scan edges L0 to U9.
    QCOMPARE(grid->RowCount(), 221);
    QCOMPARE(grid->Cell(1, 0), QStringLiteral(" ch."));
    QCOMPARE(grid->Cell(2, 0), QStringLiteral(" RX Frequency"));
    QCOMPARE(grid->Cell(3, 0), QStringLiteral(" Name"));
    QCOMPARE(Column(grid, 1).mid(0, 3), (QStringList{"001", "002", "003"}));
    QCOMPARE(grid->Cell(1, 200), QStringLiteral("200"));
    QCOMPARE(Column(grid, 1).mid(200),
             (QStringList{"L0", "U0", "L1", "U1", "L2", "U2", "L3", "U3", "L4", "U4",
                          "L5", "U5", "L6", "U6", "L7", "U7", "L8", "U8", "L9", "U9"}));
    // Rows 1 and 3 carry the "*" mark; row 5 is channel 005, which kChannels leaves empty.
    QCOMPARE(Column(grid, 0).mid(0, 5), (QStringList{"*", "", "*", "", ""}));
    QCOMPARE(Column(grid, 2).mid(0, 5),
             (QStringList{"145.000", "145.020", "433.000", "439.000", ""}));
    // A name holding commas survives whole, so the record's last field is not split on commas.
    QCOMPARE(Column(grid, 3).mid(0, 5), (QStringList{"Split", "Club,Net,B", "", "Link", ""}));
    // Program-scan edges never show the lockout mark.
    QCOMPARE(grid->Cell(0, 201), QString());
    QCOMPARE(grid->Cell(2, 201), QStringLiteral("144.000"));
    QCOMPARE(grid->Cell(3, 201), QStringLiteral("Edge"));
    // The DTMF grid labels rows 1 to 10 as 0 to 9.
    QCOMPARE(form.Memory().StringGrid4->Cell(1, 1), QStringLiteral("0"));
    QCOMPARE(form.Memory().StringGrid4->Cell(1, 10), QStringLiteral("9"));
  }

  void gridsShowWholeRowsAndFillTheirWidth() {
    MainFormHarness h;
    TMainForm& form = h.Start();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const std::pair<TStringGrid*, int> grids[] = {{form.Memory().StringGrid1, 15},
                                                  {form.Memory().StringGrid2, 3},
                                                  {form.Memory().StringGrid3, 3},
                                                  {form.Memory().StringGrid4, 5}};
    for (const auto& [grid, rows] : grids) {
      // The height inside the frame is a whole number of rows, with the header band counting as
      // one row because it is exactly RowHeight tall; StringGrid1 therefore shows the header plus
      // 14 data rows.
      QCOMPARE(grid->height() - 2 * grid->frameWidth(), rows * grid->RowHeight());
      QCOMPARE(grid->horizontalHeader()->height(), grid->RowHeight());
      // A header length equal to the viewport width means the columns fill it with no gap and no
      // horizontal overflow.
      QCOMPARE(grid->horizontalHeader()->length(), grid->viewport()->width());
      QVERIFY(grid->RowHeight() >= QFontMetrics(grid->font()).height());
    }
    // The window opens at a fixed 581×452.
    QCOMPARE(form.size(), QSize(581, 452));
  }

  void vfoAndCallRowsFollowTheMarket_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("vfoBands");
    QTest::addColumn<QStringList>("callBands");
    // The U.S.A./Canada market has nine VFO bands; Europe and Japan have four. All three have two
    // call rows.
    QTest::newRow("U.S.A./Canada")
        << kUsaType << QStringList{"118MHz",  "144MHz", "S144MHz", "200MHz", "300MHz",
                                   "S300MHz", "440MHz", "S440MHz", "1200MHz"}
        << QStringList{"144MHz", "440MHz"};
    QTest::newRow("Europe") << kEuropeType << QStringList{"144MHz", "S144MHz", "430MHz", "S430MHz"}
                            << QStringList{"144MHz", "430MHz"};
    QTest::newRow("Japan") << kJapanType << QStringList{"144MHz", "S144MHz", "430MHz", "S430MHz"}
                           << QStringList{"144MHz", "430MHz"};
  }
  void vfoAndCallRowsFollowTheMarket() {
    QFETCH(QString, type);
    QFETCH(QStringList, vfoBands);
    QFETCH(QStringList, callBands);
    MainFormHarness h;
    TMainForm& form = StartWith(h, type.toLatin1().constData());
    QCOMPARE(Column(form.Memory().StringGrid2, 1), vfoBands);
    QCOMPARE(Column(form.Memory().StringGrid3, 1), callBands);
    // Each band row shows the frequency of its own band's factory VFO.
    const QStringList frequencies = Column(form.Memory().StringGrid2, 2);
    QCOMPARE(frequencies.size(), vfoBands.size());
    for (int i = 0; i < vfoBands.size(); ++i) {
      // The second argument is true only for the nine-band list, so the band number depends on the
      // market's band count as well as the label.
      const int band = BandClass(vfoBands[i].toStdString(), vfoBands.size() == 9);
      QCOMPARE(frequencies[i], QString::fromStdString(FrequencyDisplayText(
                                   form.Doc().Image().GetRecordField(RecordKind::Vfo, band, 1))));
      QVERIFY(!frequencies[i].isEmpty());
    }
    // The second call row is the 430 or 440 MHz band, so its frequency text starts with "4".
    QCOMPARE(Column(form.Memory().StringGrid3, 2)[1].left(1), QStringLiteral("4"));
  }

  void statusBarDescribesTheCurrentRow() {
    MainFormHarness h;
    TMainForm& form = StartWith(h, kUsaType);
    form.show();
    // The window must be active for the clicks to move focus and selection, which drive the status
    // bar.
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // One entry per grid row 1 to 4, with four panel texts each; row 1's TX field 00146500000
    // shows as "146.500MHz", and row 2's offset 000600000 shows as "0.60MHz".
    const QList<QStringList> memoryRows = {
        {"Tx Frequency : 146.500MHz", "+-", "", ""},
        {"Offset : 0.60MHz", "+ R", "T : 88.5Hz", ""},
        {"Offset : 5.00MHz", "-", "CT : 100.0Hz", ""},
        {"", "-7.6", "DCS : 025", ""},
    };
    for (int row = 1; row <= 4; ++row) {
      ClickRow(form.Memory().StringGrid1, row);
      QCOMPARE(Panels(form), memoryRows[row - 1]);
    }
    QVERIFY(form.Memory().ActiveGrid() == GridKind::Memory);

    // The S144MHz row is band 2 wherever it stands; its programmable VFO is the band's range.
    ClickRow(form.Memory().StringGrid2, 3);
    QVERIFY(form.Memory().ActiveGrid() == GridKind::Vfo);
    QCOMPARE(form.Memory().CurrentSlot(GridKind::Vfo), 2);
    QCOMPARE(form.StatusPanelText(3), QStringLiteral("Programmable VFO : 144-174"));

    ClickRow(form.Memory().StringGrid3, 2);
    QVERIFY(form.Memory().ActiveGrid() == GridKind::Call);
    // Call rows leave the fourth panel empty.
    QCOMPARE(form.StatusPanelText(3), QString());

    // The record is written straight into the image, so RefreshImageViews is needed before the
    // grid shows it; grid row 3 is DTMF slot 2, since row 1 is labelled 0.
    form.Doc().Image().SetDtmfRecord(2, "02,1234,Home,Base");
    form.RefreshImageViews();
    ClickRow(form.Memory().StringGrid4, 3);
    QVERIFY(form.Memory().ActiveGrid() == GridKind::Dtmf);
    QCOMPARE(Panels(form), (QStringList{"Name : Home,Base", "", "", ""}));
    QCOMPARE(form.Memory().StringGrid4->Cell(2, 3), QStringLiteral("1234"));

    // The active grid's frame caption alone is bold.
    QVERIFY(form.Memory().DtmfGroup->font().bold());
    QVERIFY(!form.Memory().MemoryGroup->font().bold());
    QVERIFY(!form.Memory().StringGrid4->font().bold());
  }

  void switchingPagesClearsAndRebuildsTheStatusBar() {
    MainFormHarness h;
    TMainForm& form = StartWith(h, kUsaType);
    // SetRow does not go through a click, so UpdateStatusBar is called by hand to fill the panels.
    form.Memory().StringGrid1->SetRow(2);
    form.UpdateStatusBar();
    const QStringList shown = Panels(form);
    QCOMPARE(shown[1], QStringLiteral("+ R"));

    auto* other = new QWidget;
    PageControl(form)->addTab(other, QStringLiteral("Other"));
    // Leaving the Memory page clears every panel and disables the Edit menu and Cut; an
    // UpdateStatusBar call while away must keep the panels empty.
    PageControl(form)->setCurrentWidget(other);
    QCOMPARE(Panels(form), (QStringList{"", "", "", ""}));
    QVERIFY(!form.Actions().EditMenu->menuAction()->isEnabled());
    QVERIFY(!form.Actions().Cut->isEnabled());
    form.UpdateStatusBar();
    QCOMPARE(Panels(form), (QStringList{"", "", "", ""}));

    PageControl(form)->setCurrentWidget(&form.Memory());
    // Coming back rebuilds the same panels from the row still selected.
    QCOMPARE(Panels(form), shown);
    QVERIFY(form.Actions().EditMenu->menuAction()->isEnabled());
  }

  void showingTheDocumentIsNoEditButTypingACommentIs() {
    MainFormHarness h;
    TMainForm& form = StartWith(h, kUsaType);
    QVERIFY(!form.Doc().Modified());
    // Refreshing the views writes into the grids and the field but must not mark the document
    // modified.
    form.RefreshImageViews();
    QVERIFY(!form.Doc().Modified());

    QCOMPARE(form.CommentField().Edit1->maxLength(), 50);
    form.CommentField().Edit1->selectAll();
    // maxLength 50 cuts the 60 typed characters to 50, and the typing marks the document modified.
    QTest::keyClicks(form.CommentField().Edit1, QString(60, 'x'));
    QCOMPARE(form.CommentField().Edit1->text(), QString(50, 'x'));
    QVERIFY(form.Doc().Modified());
    QCOMPARE(form.Doc().Comment(), std::string(50, 'x'));

    // A character the radio's character set lacks is refused; Windows-1252 has the euro sign.
    QTest::keyClick(form.CommentField().Edit1, Qt::Key_Backspace);
    TypeText(form.CommentField().Edit1, QString::fromUtf8("\xe3\x81\x82"));  // hiragana A
    QCOMPARE(form.CommentField().Edit1->text(), QString(49, 'x'));
    // A line end is refused too, even when inserted as a paste would insert it.
    form.CommentField().Edit1->insert(QStringLiteral("\n"));  // as a paste of a line end would
    QCOMPARE(form.CommentField().Edit1->text(), QString(49, 'x'));
    TypeText(form.CommentField().Edit1, QString::fromUtf8("\xe2\x82\xac"));
    // The euro sign is stored as byte 0x80, its Windows-1252 code.
    QCOMPARE(form.Doc().Comment(), std::string(49, 'x') + "\x80");
  }

  void aCommentWithCharactersThatCannotBeTypedStaysEditable() {
    // A tab and a byte Windows-1252 has no character for (shown as U+FFFD) came from a file.
    MainFormHarness h;
    StoreSetting("Type", QString::fromLatin1(kUsaType));
    const QString path = files_.filePath(QStringLiteral("odd comment.480"));
    WriteBytes(path, DocumentFile(kUsaType, {}, "a\tb\x81"));
    TMainForm& form = h.Start();
    h.dialogs.openAnswers << path;
    QVERIFY(form.FileOpen());
    QCOMPARE(form.CommentField().Edit1->text(), QString::fromUtf8("a\tb\xef\xbf\xbd"));

    form.CommentField().Edit1->end(false);
    // "cd" then Backspace leaves "c"; Home then Delete removes the leading "a"; the tab and the
    // undecodable byte stay, with the byte kept as it was.
    QTest::keyClicks(form.CommentField().Edit1, QStringLiteral("cd"));
    QTest::keyClick(form.CommentField().Edit1, Qt::Key_Backspace);
    form.CommentField().Edit1->home(false);
    QTest::keyClick(form.CommentField().Edit1, Qt::Key_Delete);
    QCOMPARE(form.CommentField().Edit1->text(), QString::fromUtf8("\tb\xef\xbf\xbd"
                                                                  "c"));
    QCOMPARE(form.Doc().Comment(), std::string("\tb\x81"
                                               "c"));
    QVERIFY(form.Doc().Modified());
    // New control characters are still refused.
    form.CommentField().Edit1->insert(QStringLiteral("\n"));
    QCOMPARE(form.Doc().Comment(), std::string("\tb\x81"
                                               "c"));

    h.dialogs.saveAnswers << path;
    QVERIFY(form.FileSaveAs());
    // The file starts "COMMENT\r\n" (9 bytes), then the 4 comment bytes, then "\r\n" and the start
    // of the next section: 17 bytes in all.
    QCOMPARE(ReadBytes(path).substr(0, 17), std::string("COMMENT\r\n\tb\x81"
                                                        "c\r\nME"));
  }

  void japaneseMarketShowsKatakanaInAMinchoFont() {
    MainFormHarness h;
    StoreSetting("Type", QString::fromLatin1(kJapanType));
    const QString path = files_.filePath(QStringLiteral("jp.480"));
    WriteBytes(path, DocumentFile(kJapanType,
                                  {"007,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,"
                                   "\xb1\xb2\xb3"},
                                  "\xb6\xb7"));
    TMainForm& form = h.Start();
    h.dialogs.openAnswers << path;
    QVERIFY(form.FileOpen());
    QCOMPARE(form.Memory().StringGrid1->Cell(3, 7),
             QString::fromUtf8("\xef\xbd\xb1\xef\xbd\xb2\xef\xbd\xb3"));
    QCOMPARE(form.CommentField().Edit1->text(), QString::fromUtf8("\xef\xbd\xb6\xef\xbd\xb7"));
    // QFontInfo reports the family actually matched, so this checks the font in use, not only the
    // one requested; the Japanese market uses IPAPMincho for both the grid and the comment field.
    QCOMPARE(QFontInfo(form.Memory().StringGrid1->font()).family(), QStringLiteral("IPAPMincho"));
    QCOMPARE(QFontInfo(form.CommentField().Edit1->font()).family(), QStringLiteral("IPAPMincho"));

    MainFormHarness western;
    // The Type setting is read at Start, so storing Europe before the second harness starts gives
    // a western window, whose grid and status panels use Liberation Serif.
    StoreSetting("Type", QString::fromLatin1(kEuropeType));
    TMainForm& europe = western.Start();
    QCOMPARE(QFontInfo(europe.Memory().StringGrid1->font()).family(),
             QStringLiteral("Liberation Serif"));
    QCOMPARE(QFontInfo(europe.findChild<QLabel*>(QStringLiteral("StatusPanel0"))->font()).family(),
             QStringLiteral("Liberation Serif"));
  }

  void rightButtonSelectsTheRowUnderThePointer() {
    MainFormHarness h;
    TMainForm& form = StartWith(h, kUsaType);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TStringGrid* grid = form.Memory().StringGrid1;
    // Model row 49 is grid row 50, which the scroll puts at the top.
    grid->scrollTo(grid->model()->index(49, 0), QAbstractItemView::PositionAtTop);
    QCOMPARE(grid->TopRow(), 50);

    QList<QWidget*> popups;
    // The zero-delay timer runs inside the popup's own event loop, records the active popup and
    // closes it, so sending the context menu event does not block.
    auto closePopupWhenShown = [&] {
      QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
          popups << popup;
          popup->close();
        }
      });
    };
    // Two and a half row heights down from the top of the viewport is the middle of the third
    // visible row, grid row 52; with RowHeight 20 that is y = 50.
    const int y = grid->RowHeight() * 2 + grid->RowHeight() / 2;  // the third visible row
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, QPoint(40, y));
    QCOMPARE(grid->Row(), 52);
    QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, QPoint(40, y));
    closePopupWhenShown();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(40, y),
                           grid->viewport()->mapToGlobal(QPoint(40, y)));
    QApplication::sendEvent(grid->viewport(), &menu);
    // Exactly one popup opened, the grid's context menu, and it left the selected row where the
    // press had put it.
    QCOMPARE(popups, QList<QWidget*>{form.Actions().PopupMenu1});
    QCOMPARE(grid->Row(), 52);

    // The header band selects the first visible data row.
    QTest::mousePress(grid->horizontalHeader()->viewport(), Qt::RightButton, {}, QPoint(40, 5));
    QCOMPARE(grid->Row(), 50);
    QTest::mouseRelease(grid->horizontalHeader()->viewport(), Qt::RightButton, {}, QPoint(40, 5));
  }

  void menusCarryTheirCaptionsAndShortcuts() {
    MainFormHarness h;
    TMainForm& form = h.Start();
    struct Item {
      QAction* action;
      const char* caption;
      QKeySequence shortcut;
      bool enabled;
    };
    // Actions that need an open document or a radio start disabled; the file, port, speed and help
    // items start enabled.
    const Item items[] = {
        {form.Actions().New, "&New", QKeySequence(Qt::CTRL | Qt::Key_N), true},
        {form.Actions().Open, "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O), true},
        {form.Actions().Save, "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), true},
        {form.Actions().SaveAs, "Save &As...", {}, true},
        {form.Actions().Print, "&Print...", {}, false},
        {form.Actions().Exit, "E&xit", {}, true},
        {form.Actions().ReadAll, "&All", {}, false},
        {form.Actions().WriteMenuItems, "M&enu", {}, false},
        {form.Actions().PortItems[0], "Com&1", {}, true},
        {form.Actions().SpeedItems[3], "&57600bps", {}, true},
        {form.Actions().Cut, "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X), false},
        {form.Actions().Copy, "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), false},
        {form.Actions().Paste, "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), false},
        {form.Actions().Delete, "&Delete", QKeySequence(Qt::CTRL | Qt::Key_Delete), false},
        {form.Actions().Sort, "Memory channel &Sort...", {}, false},
        {form.Actions().HelpTopics, "&Help Topics", {}, true},
        {form.Actions().About, "&About...", {}, true},
    };
    for (const Item& item : items) {
      QCOMPARE(item.action->text(), QString::fromLatin1(item.caption));
      QCOMPARE(item.action->shortcut(), item.shortcut);
      QCOMPARE(item.action->isEnabled(), item.enabled);
    }
    QStringList menus;
    // Top-level menus in menu bar order.
    for (QAction* a : form.menuBar()->actions()) menus << a->text();
    QCOMPARE(menus, (QStringList{"&File", "&Radio", "&Edit", "&Help"}));
    QStringList hints;
    // Separators carry no tooltip and are skipped, so the list holds only the toolbar buttons in
    // order.
    for (QAction* a : form.Actions().ToolBar1->actions())
      if (!a->isSeparator()) hints << a->toolTip();
    QCOMPARE(hints, (QStringList{"New", "Open", "Save", "Print", "Read", "Write", "Cut", "Copy",
                                 "Paste"}));
  }
};

ORB_WIDGET_TEST_MAIN(MainViewsTest)
#include "tst_main_views.moc"
