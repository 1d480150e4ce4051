// Keyboard and screen-reader access over every window, page and dialog: each control Tab reaches
// has a name a screen reader can say, Tab visits the controls in the order they are read on the
// screen, a page of the other market cannot be reached, and an exclusive group of radio buttons
// is one Tab stop on its checked button.

#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <algorithm>

#include "dialogs/ChannelControls.h"
#include "dialogs/EditDialogs.h"
#include "dialogs/TCallForm.h"
#include "dialogs/TDtmfForm.h"
#include "dialogs/TMemoryForm.h"
#include "dialogs/TMessageForm.h"
#include "dialogs/TPortDeviceForm.h"
#include "dialogs/TPositionForm.h"
#include "dialogs/TReadForm.h"
#include "dialogs/TSortForm.h"
#include "dialogs/TVfoForm.h"
#include "dialogs/TWriteForm.h"
#include "serial/TKComm.h"
#include "support/MainFormHarness.h"
#include "support/MapSettingsStore.h"
#include "support/ScriptedMessageBoxes.h"
#include "ui/pages/PagesHarness.h"
#include "window/TStringGrid.h"

using namespace orb;
using namespace orb::test;

namespace {

// The text of the label a control is linked to, as assistive technology finds it.
QString LabelText(QAccessibleInterface* control) {
  for (const auto& [other, relation] : control->relations(QAccessible::Label))
    if (qobject_cast<QLabel*>(other->object())) return other->text(QAccessible::Name);
  return {};
}

// What a screen reader says a control is called. A drop-down list reports its value as its
// name on this platform and its label through the relation, so the label (or a name given to
// it) is what counts for a list.
QString SpokenName(QWidget* w) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
  if (!iface) return {};
  if (qobject_cast<QComboBox*>(w)) {
    const QString label = LabelText(iface);
    return label.isEmpty() ? w->accessibleName() : label;
  }
  return iface->text(QAccessible::Name);
}

// The control's current value, which is no name.
QString ValueOf(QWidget* w) {
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) return memo->toPlainText();
  return {};
}

QString Describe(QWidget* w) {
  return QStringLiteral("%1 %2 \"%3\"")
      .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), SpokenName(w));
}

// The controls Tab stops at inside `scope`, in Tab order, beginning with the top-left one.
QList<QWidget*> TabStops(QWidget* window, QWidget* scope) {
  QList<QWidget*> stops;
  QWidget* w = window;
  do {
    w = w->nextInFocusChain();
    if (w != window && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
        !w->focusProxy() && scope->isAncestorOf(w) && !stops.contains(w))
      stops << w;
  } while (w != window);
  const auto first = std::min_element(stops.begin(), stops.end(), [window](QWidget* a, QWidget* b) {
    const QPoint pa = a->mapTo(window, QPoint());
    const QPoint pb = b->mapTo(window, QPoint());
    return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
  });
  std::rotate(stops.begin(), first, stops.end());
  return stops;
}

QRect Place(QWidget* window, QWidget* w) {
  return QRect(w->mapTo(window, QPoint()), w->size());
}

// Every Tab stop has a name that says what it sets; Tab goes down a column and on to the
// column right of it, and left to right along a line, never back up or back left.
void CheckWindow(QWidget* window, QWidget* scope, const QString& where) {
  const QList<QWidget*> stops = TabStops(window, scope);
  QVERIFY2(!stops.isEmpty(), qPrintable(where));
  for (QWidget* w : stops) {
    const QString name = SpokenName(w).trimmed();
    const bool hasLetter =
        std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); });
    QVERIFY2(hasLetter && name != ValueOf(w).trimmed() && name != QLatin1String("ON"),
             qPrintable(where + QStringLiteral(": no name for ") + Describe(w)));
  }
  for (qsizetype i = 1; i < stops.size(); ++i) {
    const QRect a = Place(window, stops[i - 1]);
    const QRect b = Place(window, stops[i]);
    const bool upInColumn = b.bottom() < a.top() && b.left() < a.right();
    const bool sameLine = b.top() < a.bottom() && a.top() < b.bottom();
    const bool backOnLine = sameLine && b.right() < a.left();
    QVERIFY2(!upInColumn && !backOnLine,
             qPrintable(where + QStringLiteral(": Tab goes from ") + Describe(stops[i - 1]) +
                        QStringLiteral(" back to ") + Describe(stops[i])));
  }
}

// Where Tab and Shift+Tab go from `w`: the next control in the chain that takes Tab focus.
QWidget* NextTabStop(QWidget* w) {
  do w = w->nextInFocusChain();
  while (!((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()));
  return w;
}
QWidget* PreviousTabStop(QWidget* w) {
  do w = w->previousInFocusChain();
  while (!((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()));
  return w;
}

void ShowDialog(QDialog* dialog) {
  dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(dialog));
}

}  // namespace

class KeyboardAccessTest : public QObject {
  Q_OBJECT

 private slots:
  void mainWindowAndPages_data();
  void mainWindowAndPages();
  void otherMarketsPagesAreOutOfReach_data();
  void otherMarketsPagesAreOutOfReach();
  void editorsAndDialogs();
  void shiftIsOneTabStopOnTheCheckedButton();
  void toolbarButtonsAndGridsAreNamed();
  void controlsStayPutWhenOthersShowOrHide();
};

void KeyboardAccessTest::mainWindowAndPages_data() {
  QTest::addColumn<QString>("type");
  QTest::newRow("U.S.A.") << kUsaType;
  QTest::newRow("Europe") << kEuropeType;
  QTest::newRow("Japan") << kJapanType;
  QTest::newRow("general market") << kGeneralType;
}

void KeyboardAccessTest::mainWindowAndPages() {
  QFETCH(QString, type);
  PagesHarness h;
  const std::string typeString = type.toStdString();
  TMainForm& form = h.StartWith(typeString.c_str());
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QTabWidget* tabs = PageControl(form);
  for (int i = 0; i < tabs->count(); ++i) {
    if (!tabs->isTabVisible(i)) continue;
    tabs->setCurrentIndex(i);
    CheckWindow(&form, &form, tabs->tabText(i));
  }
}

void KeyboardAccessTest::otherMarketsPagesAreOutOfReach_data() {
  mainWindowAndPages_data();
}

void KeyboardAccessTest::otherMarketsPagesAreOutOfReach() {
  QFETCH(QString, type);
  PagesHarness h;
  const std::string typeString = type.toStdString();
  TMainForm& form = h.StartWith(typeString.c_str());
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QTabWidget* tabs = PageControl(form);
  const bool japan = type == QLatin1String(kJapanType);
  const QList<PageId> otherMarket = japan ? QList<PageId>{PageId::AprsMenu1, PageId::AprsMenu2}
                                          : QList<PageId>{PageId::PosirayMenu};
  QStringList captions;
  for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
  for (PageId page : otherMarket) QCOMPARE(tabs->indexOf(h.Page(page)), -1);

  // Ctrl+Tab and Ctrl+Shift+Tab around the whole ring, and the arrow keys on the tab bar,
  // reach every page of the market and only those.
  QSet<QWidget*> reached;
  for (const Qt::KeyboardModifiers mods :
       {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
    tabs->setCurrentIndex(0);
    for (int n = 0; n < 2 * tabs->count(); ++n) {
      QTest::keyClick(tabs, Qt::Key_Tab, mods);
      reached << tabs->currentWidget();
    }
  }
  for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
    tabs->setCurrentIndex(key == Qt::Key_Right ? 0 : tabs->count() - 1);
    for (int n = 0; n < tabs->count(); ++n) {
      QTest::keyClick(tabs->tabBar(), key);
      reached << tabs->currentWidget();
    }
  }
  for (PageId page : otherMarket) QVERIFY(!reached.contains(h.Page(page)));
  QCOMPARE(reached.size(), tabs->count());

  // Assistive technology lists the same tabs, each by its caption.
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs->tabBar());
  QVERIFY(bar);
  QStringList spoken;
  for (int i = 0; i < bar->childCount(); ++i)
    if (bar->child(i)->role() == QAccessible::PageTab)
      spoken << bar->child(i)->text(QAccessible::Name);
  QCOMPARE(spoken, captions);
  QVERIFY(!captions.contains(QString::fromLatin1(japan ? "APRS menu 1" : "POSIRAY menu")));

  // A document of another market brings its pages back in their places.
  h.Image().SetMarketTypeRecord(japan ? kUsaType : kJapanType);
  form.ApplyMarketType();
  QStringList after;
  for (int i = 0; i < tabs->count(); ++i) after << tabs->tabText(i);
  const QStringList expected =
      japan ? QStringList{"Memory",      "Radio menu 1", "Radio menu 2",
                          "APRS menu 1", "APRS menu 2",  "SSTV/Aerolink menu"}
            : QStringList{"Memory", "Radio menu 1", "Radio menu 2", "POSIRAY menu", "SSTV menu"};
  QCOMPARE(after, expected);
}

void KeyboardAccessTest::editorsAndDialogs() {
  for (const char* type : {kUsaType, kJapanType}) {
    PagesHarness h;
    TMainForm& form = h.StartWith(type);
    auto* editors = new EditDialogs(form.Context());
    const QString market = QString::fromLatin1(type);

    editors->MemoryForm->Prepare(1);
    ShowDialog(editors->MemoryForm);
    CheckWindow(editors->MemoryForm, editors->MemoryForm,
                QStringLiteral("Memory Channel ") + market);
    editors->MemoryForm->hide();
    editors->VfoForm->Prepare("144MHz");
    ShowDialog(editors->VfoForm);
    CheckWindow(editors->VfoForm, editors->VfoForm, QStringLiteral("VFO ") + market);
    editors->VfoForm->hide();
    editors->CallForm->Prepare(0);
    ShowDialog(editors->CallForm);
    CheckWindow(editors->CallForm, editors->CallForm, QStringLiteral("Call ") + market);
    editors->CallForm->hide();
    editors->DtmfForm->Prepare(0);
    ShowDialog(editors->DtmfForm);
    CheckWindow(editors->DtmfForm, editors->DtmfForm, QStringLiteral("DTMF ") + market);
    editors->DtmfForm->hide();

    for (PacketEntryDialog* entry : {static_cast<PacketEntryDialog*>(h.pages->PositionForm()),
                                     static_cast<PacketEntryDialog*>(h.pages->MessageForm())}) {
      entry->Begin(1);
      ShowDialog(entry);
      CheckWindow(entry, entry, entry->windowTitle() + QLatin1Char(' ') + market);
      entry->hide();
    }
  }

  MapSettingsStore settings;
  ScriptedMessageBoxes messages;
  TSortForm sort;
  ShowDialog(&sort);
  CheckWindow(&sort, &sort, QStringLiteral("Sort"));
  TKComm tester(settings);
  TPortDeviceForm ports(settings, tester);
  ports.Load();
  ShowDialog(&ports);
  CheckWindow(&ports, &ports, QStringLiteral("Port Device"));
  // A result under every row: the window grows, no result loses lines to the next row.
  for (int i = 0; i < 4; ++i) ports.TestRow(i);
  QApplication::processEvents();
  for (int i = 0; i < 4; ++i) {
    QLabel* result = ports.ResultLabels[i];
    QVERIFY2(result->height() >= result->heightForWidth(result->width()),
             qPrintable(result->text()));
    if (i < 3) QVERIFY(result->geometry().bottom() < ports.DeviceBoxes[i + 1]->geometry().top());
  }
  TReadForm read(settings, messages);
  ShowDialog(&read);
  CheckWindow(&read, &read, QStringLiteral("Read"));
  TWriteForm write(settings, messages);
  ShowDialog(&write);
  CheckWindow(&write, &write, QStringLiteral("Write"));
}

void KeyboardAccessTest::shiftIsOneTabStopOnTheCheckedButton() {
  PagesHarness h;
  TMainForm& form = h.StartWith(kUsaType);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  auto* editors = new EditDialogs(form.Context());
  TMemoryForm* editor = editors->MemoryForm;
  ChannelControls* c = editor->Controls;
  struct Case {
    const char* record;
    QRadioButton* ChannelControls::*checked;
  };
  // Memory records (comma form) whose shift is plus, minus and split.
  const Case cases[] = {
      {"001,00145310000,0,1,0,0,0,0,08,0230,08,000600000,0,0,,,,", &ChannelControls::RadioButton3},
      {"001,00146940000,0,2,0,0,0,0,08,0230,08,000600000,0,0,,,,", &ChannelControls::RadioButton4},
      {"001,00146520000,0,0,0,0,0,0,08,0230,08,000600000,0,0,00147520000,0,,",
       &ChannelControls::RadioButton1},
  };
  for (const Case& test : cases) {
    h.Image().SetMemoryRecord(1, test.record);
    editor->Prepare(1);
    ShowDialog(editor);
    QRadioButton* checked = c->*test.checked;
    QVERIFY2(checked->isChecked(), test.record);
    // From the receive Step list, Tab goes to the checked shift and from it on past the group.
    QCOMPARE(NextTabStop(c->ComboBox1), checked);
    QVERIFY2(!qobject_cast<QRadioButton*>(NextTabStop(checked)),
             qPrintable(NextTabStop(checked)->objectName()));
    // Backwards from the box after the group, Shift+Tab comes to the same button.
    QCOMPARE(PreviousTabStop(NextTabStop(checked)), checked);
    editor->hide();
  }
}

void KeyboardAccessTest::toolbarButtonsAndGridsAreNamed() {
  PagesHarness h;
  TMainForm& form = h.StartWith(kUsaType);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QStringList names;
  for (QAction* a : form.Actions().ToolBar1->actions())
    if (!a->isSeparator())
      names << QAccessible::queryAccessibleInterface(form.Actions().ToolBar1->widgetForAction(a))
                   ->text(QAccessible::Name);
  QVERIFY2(names.contains(QStringLiteral("Read")) && names.contains(QStringLiteral("Write")),
           qPrintable(names.join(QLatin1Char(','))));
  QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());

  // Each grid by its frame; its first column has a header a screen reader can say.
  const QList<TStringGrid*> grids = form.findChildren<TStringGrid*>();
  QCOMPARE(grids.size(), 8);  // four on "Memory", two on the APRS and two on the POSIRAY pages
  for (TStringGrid* grid : grids) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(table && table->tableInterface());
    QVERIFY2(!table->text(QAccessible::Name).isEmpty(), qPrintable(grid->objectName()));
    QAccessibleInterface* cell = table->tableInterface()->cellAt(0, 0);
    QVERIFY(cell && cell->tableCellInterface());
    const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
    QCOMPARE(headers.size(), 1);
    const bool headerNamed = !headers.first()->text(QAccessible::Name).trimmed().isEmpty();
    // Header cells are made for the caller and kept by no cache: hand them to the cache to be
    // deleted (their destructor is not public).
    for (QAccessibleInterface* header : headers)
      QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
    QVERIFY2(headerNamed, qPrintable(grid->objectName()));
  }
}

// Nothing moves under the pointer when a control shows or hides: "AM Mode" in the memory
// editor, the own-symbol lists of the station icon on "APRS menu 1".
void KeyboardAccessTest::controlsStayPutWhenOthersShowOrHide() {
  PagesHarness h;
  TMainForm& form = h.StartWith(kUsaType);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  auto* editors = new EditDialogs(form.Context());
  TMemoryForm* editor = editors->MemoryForm;
  h.Image().SetMemoryRecord(1, "001,00145310000,3,1,0,0,0,0,09,0010,09,000600000,0,1,,,,AM");
  h.Image().SetMemoryRecord(2, "002,00475000000,3,2,0,0,0,0,09,0010,09,005000000,0,0,,,,");
  editor->Prepare(1);
  ShowDialog(editor);
  QVERIFY(!editor->Controls->CheckBox6->isHidden());
  const QRect ok = editor->Button1->geometry();
  const QSize size = editor->size();
  editor->Prepare(2);
  QApplication::processEvents();
  QVERIFY(editor->Controls->CheckBox6->isHidden());
  QCOMPARE(editor->Button1->geometry(), ok);
  QCOMPARE(editor->size(), size);
  editor->hide();

  SettingsPage* page = h.Page(PageId::AprsMenu1);
  PageControl(form)->setCurrentWidget(page);
  QApplication::processEvents();
  QList<QRect> before;
  const QList<QGroupBox*> frames = page->findChildren<QGroupBox*>();
  for (QGroupBox* frame : frames) before << frame->geometry();
  h.Image().SetPacketMenuItem(7, "1,/>");  // an own symbol: "Others" with its two lists
  form.RefreshImageViews();
  QApplication::processEvents();
  QVERIFY(page->findChild<QComboBox*>("ComboBox6")->isVisible());
  for (qsizetype i = 0; i < frames.size(); ++i)
    QVERIFY2(frames[i]->geometry() == before[i], qPrintable(frames[i]->title()));
}

ORB_WIDGET_TEST_MAIN(KeyboardAccessTest)
#include "tst_keyboard_access.moc"
