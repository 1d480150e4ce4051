// The settings pages in the main window: showing the document, storing the user's changes, the
// band-select and lock rules, market-dependent controls, edits with rules, the station icon and
// the grids' popup.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "fonts/ProgramFonts.h"
#include "ui/pages/PagesHarness.h"
#include "window/TStringGrid.h"

using namespace orb;
using namespace orb::test;

namespace {

// Message text that several cases compare against `h.messages` to tell a refused character apart
// from other refusals, such as the "Invalid data." message in `positionLimitSwitchesTheDistance`.
constexpr const char* kInvalidCharacter = "Invalid character.\nPlease check and try again.";

// A key that types `text`, as a keyboard of another layout sends it.
void TypeText(QWidget* w, const QString& text) {
  // The key code is 0 and only the text is set, so the edit gets a character with no Qt key behind
  // it and must judge it by its text alone. Only a press is sent, with no release.
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
}

// `fromStdString` reads the item's bytes as UTF-8, so this helper suits plain ASCII items.
// Non-ASCII items are compared byte for byte through `GetRadioMenuItem`, as the power-on message
// cases do.
QString Item(PagesHarness& h, MenuTable table, int n) {
  return QString::fromStdString(h.Image().GetMenuItem(table, n));
}

}  // namespace

// Each private slot is one QtTest case, and each builds its own `PagesHarness`, so no image,
// message or beep count carries from one case to the next. A `_data` slot feeds its rows to the
// case of the same name.
class TestSettingsPages : public QObject {
  Q_OBJECT

 private slots:
  void pagesFollowMemoryInOrder();
  void droppingABandMovesTheGroupsAndDisablesThem();
  void checkingBothBandsMakesDualBand();
  void lockBoxesExcludeEachOther();
  void encodings_data();
  void encodings();
  void marketControls_data();
  void marketControls();
  void showingChangesNoItemAndNoFlag();
  void valueOutsideTheChoicesShowsNoChoiceAndIsKept();
  void callSignTypedInUpperCaseAndCheckedOnEveryChange();
  void powerOnMessageRefusesCharactersOfTheOtherMarket();
  void pastedJapaneseTextIsCutBetweenCharacters();
  void powerOnMessageChecksInputMethodText();
  void positionLimitSwitchesTheDistance();
  void pageKeysStepTheStationIcon();
  void ownSymbolRebuildsTheTableList();
  void popupChoosesThePositionInUse();
  void positionFormatRedrawsThePositions();
  void frameCaptionTurnsBoldWithTheFocus();
  void groupCodeAndRemoteCodeKeepTheirPositions();
  void memosBeepWhenFull();
  void deleteAndTabAreNoTypedCharacters();
  void groupListsAndSstvTexts();
  void editingShortcutsAreNoTypedCharacters();
};

void TestSettingsPages::pagesFollowMemoryInOrder() {
  PagesHarness h;
  TMainForm& form = h.StartWith(kUsaType);
  QTabWidget* tabs = PageControl(form);
  // The POSIRAY page is Japan's: a U.S.A. document has no tab for it.
  const QStringList captions = {"Memory",      "Radio menu 1", "Radio menu 2",
                                "APRS menu 1", "APRS menu 2",  "SSTV/Aerolink menu"};
  // The count is compared first, so an extra or missing tab fails here before the caption loop
  // could index past `captions`.
  QCOMPARE(tabs->count(), captions.size());
  for (int i = 0; i < tabs->count(); ++i) QCOMPARE(tabs->tabText(i), captions[i]);
  // `indexOf` gives -1 for a page widget that exists but was never added as a tab.
  QCOMPARE(tabs->indexOf(h.Page(PageId::PosirayMenu)), -1);
  // Building and showing the pages alone must not mark the document modified.
  QVERIFY(!form.Doc().Modified());
}

void TestSettingsPages::droppingABandMovesTheGroupsAndDisablesThem() {
  PagesHarness h;
  h.StartWith(kUsaType);
  // Radio items 0, 1 and 2 start as "1", "0", "0", and the form shows both band boxes checked with
  // the transmit group enabled.
  h.Image().SetRadioMenuItem(0, "1");
  h.Image().SetRadioMenuItem(1, "0");
  h.Image().SetRadioMenuItem(2, "0");
  // The controls show the image only when refreshed, so every direct `Set...Item` call is followed
  // by `RefreshImageViews` before a control is read.
  h.form->RefreshImageViews();
  auto* a = h.Control<QCheckBox>(PageId::RadioMenu1, "CheckBox9");
  auto* b = h.Control<QCheckBox>(PageId::RadioMenu1, "CheckBox19");
  auto* transmit = h.Control<QGroupBox>(PageId::RadioMenu1, "RadioGroup8");
  auto* control = h.Control<QGroupBox>(PageId::RadioMenu1, "RadioGroup9");
  QVERIFY(a->isChecked() && b->isChecked() && transmit->isEnabled());

  // `click()` goes through the same signals as a mouse click. Trace: unchecking a writes "0" to
  // item 0 and "1" to items 1 and 2, disables both groups and checks each group's first button.
  a->click();
  QVERIFY(!a->isChecked());
  QVERIFY(b->isChecked());
  QVERIFY(!transmit->isEnabled());
  QVERIFY(!control->isEnabled());
  QVERIFY(h.Control<QRadioButton>(PageId::RadioMenu1, "RadioGroup8_1")->isChecked());
  QVERIFY(h.Control<QRadioButton>(PageId::RadioMenu1, "RadioGroup9_1")->isChecked());
  QCOMPARE(Item(h, MenuTable::Radio, 0), QString("0"));
  QCOMPARE(Item(h, MenuTable::Radio, 1), QString("1"));
  QCOMPARE(Item(h, MenuTable::Radio, 2), QString("1"));
  QVERIFY(h.document.Modified());

  // Shown again from the items: only "B" checked, groups disabled.
  h.document.SetModified(false);
  h.form->RefreshImageViews();
  QVERIFY(!a->isChecked() && b->isChecked() && !transmit->isEnabled());
  QVERIFY(!h.document.Modified());
}

void TestSettingsPages::checkingBothBandsMakesDualBand() {
  PagesHarness h;
  h.StartWith(kEuropeType);
  // With all three items "0", box B shows unchecked. Checking it writes "1" to item 0 and enables
  // the transmit group again.
  h.Image().SetRadioMenuItem(0, "0");
  h.Image().SetRadioMenuItem(1, "0");
  h.Image().SetRadioMenuItem(2, "0");
  h.form->RefreshImageViews();
  auto* b = h.Control<QCheckBox>(PageId::RadioMenu1, "CheckBox19");
  QVERIFY(!b->isChecked());
  b->click();
  QCOMPARE(Item(h, MenuTable::Radio, 0), QString("1"));
  QVERIFY(h.Control<QGroupBox>(PageId::RadioMenu1, "RadioGroup8")->isEnabled());
  // The transmit band is now the user's to choose.
  h.Control<QRadioButton>(PageId::RadioMenu1, "RadioGroup8_1")->click();
  QCOMPARE(Item(h, MenuTable::Radio, 1), QString("1"));
}

void TestSettingsPages::lockBoxesExcludeEachOther() {
  PagesHarness h;
  h.StartWith(kUsaType);
  // Radio item 5 holds one value for both boxes. Trace: lock gives "1"; all-lock gives "2" and
  // clears lock; all-lock again gives "0".
  auto* lock = h.Control<QCheckBox>(PageId::RadioMenu1, "CheckBox3");
  auto* allLock = h.Control<QCheckBox>(PageId::RadioMenu1, "CheckBox11");
  lock->click();
  QCOMPARE(Item(h, MenuTable::Radio, 5), QString("1"));
  allLock->click();
  QVERIFY(allLock->isChecked());
  QVERIFY(!lock->isChecked());
  QCOMPARE(Item(h, MenuTable::Radio, 5), QString("2"));
  allLock->click();
  QCOMPARE(Item(h, MenuTable::Radio, 5), QString("0"));
  // The reverse direction: an item value of "1" shows lock checked and all-lock clear.
  h.Image().SetRadioMenuItem(5, "1");
  h.form->RefreshImageViews();
  QVERIFY(lock->isChecked() && !allLock->isChecked());
}

void TestSettingsPages::encodings_data() {
  // Pages travel as int and are cast back to `PageId` in `encodings`.
  QTest::addColumn<int>("page");
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("entry");  // -1: click the check box
  // Any negative entry means the control is clicked; the speaker-mode row uses -2 for a radio
  // button and takes the same branch as -1.
  QTest::addColumn<int>("item");
  QTest::addColumn<QString>("stored");
  const int radio1 = static_cast<int>(PageId::RadioMenu1);
  const int radio2 = static_cast<int>(PageId::RadioMenu2);
  // The stored text is not simply the entry index. For example, contrast entry 0 stores "01",
  // entry 15 stores "16", PF4 entry 34 stores "35", visual scan entry 3 stores "4", while time
  // zone entry 24 stores "24".
  QTest::newRow("PF1 POWER SWITCH") << radio2 << "ComboBox2" << 0 << 33 << "00";
  QTest::newRow("PF2 A/B") << radio2 << "ComboBox3" << 0 << 34 << "01";
  QTest::newRow("PF4 POS") << radio2 << "ComboBox19" << 34 << 36 << "35";
  QTest::newRow("contrast 1") << radio1 << "ComboBox1" << 0 << 13 << "01";
  QTest::newRow("contrast 16") << radio1 << "ComboBox1" << 15 << 13 << "16";
  QTest::newRow("time zone UTC") << radio2 << "ComboBox17" << 24 << 26 << "24";
  QTest::newRow("visual scan 181 ch") << radio2 << "ComboBox21" << 3 << 42 << "4";
  QTest::newRow("speaker mode 2") << radio1 << "RadioGroup3_1" << -2 << 9 << "2";
  // Clicking the unchecked "Auto PM store" box checks it, yet the item stores "0".
  QTest::newRow("auto PM store checked") << radio2 << "CheckBox7" << -1 << 39 << "0";
}

void TestSettingsPages::encodings() {
  QFETCH(int, page);
  QFETCH(QString, control);
  QFETCH(int, entry);
  QFETCH(int, item);
  QFETCH(QString, stored);
  PagesHarness h;
  h.StartWith(kUsaType);
  h.Image().SetRadioMenuItem(item, "");  // no choice yet, "Auto PM store" unchecked
  h.form->RefreshImageViews();
  QWidget* w = h.Page(static_cast<PageId>(page))->findChild<QWidget*>(control);
  QVERIFY2(w, qPrintable(control));
  // Combo rows choose an entry; every negative entry takes the `else` branch.
  if (entry >= 0)
    ChooseEntry(static_cast<QComboBox*>(w), entry);
  else
    static_cast<QAbstractButton*>(w)->click();
  QCOMPARE(Item(h, MenuTable::Radio, item), stored);
  QVERIFY(h.document.Modified());
  // And shown back the same way.
  h.form->RefreshImageViews();
  if (entry >= 0) QCOMPARE(static_cast<QComboBox*>(w)->currentIndex(), entry);
  // For button rows only the checked state is compared after the refresh.
  if (entry < 0) QVERIFY(static_cast<QAbstractButton*>(w)->isChecked());
}

void TestSettingsPages::marketControls_data() {
  QTest::addColumn<QString>("type");
  QTest::addColumn<bool>("japan");
  QTest::addColumn<bool>("usa");
  QTest::addColumn<bool>("autoOffset");
  QTest::addColumn<QString>("unit");
  // Per market: Japan swaps both APRS pages for POSIRAY, and only U.S.A./Canada has the
  // "SSTV/Aerolink" caption, the remote-control and Aerolink frames, CheckBox22 and "mile". The
  // general market alone hides CheckBox2.
  QTest::newRow("U.S.A./Canada") << kUsaType << false << true << true << "mile";
  QTest::newRow("Europe") << kEuropeType << false << false << true << "km";
  QTest::newRow("Japan") << kJapanType << true << false << true << "km";
  QTest::newRow("general market") << kGeneralType << false << false << false << "km";
}

void TestSettingsPages::marketControls() {
  QFETCH(QString, type);
  QFETCH(bool, japan);
  QFETCH(bool, usa);
  QFETCH(bool, autoOffset);
  QFETCH(QString, unit);
  PagesHarness h;
  // `typeString` owns the bytes that `c_str()` points to, so it must stay in scope while
  // `StartWith` reads that pointer.
  const std::string typeString = type.toStdString();
  TMainForm& form = h.StartWith(typeString.c_str());
  QTabWidget* tabs = PageControl(form);
  QCOMPARE(tabs->indexOf(h.Page(PageId::AprsMenu1)) >= 0, !japan);
  QCOMPARE(tabs->indexOf(h.Page(PageId::AprsMenu2)) >= 0, !japan);
  QCOMPARE(tabs->indexOf(h.Page(PageId::PosirayMenu)) >= 0, japan);
  QCOMPARE(tabs->tabText(tabs->count() - 1), QString(usa ? "SSTV/Aerolink menu" : "SSTV menu"));
  // `isHidden` is used rather than `isVisible`: the form is never shown in this case, so
  // `isVisible` would be false for every control, while `isHidden` reports each control's own
  // hidden flag.
  QCOMPARE(!h.Control<QGroupBox>(PageId::RadioMenu1, "RadioGroup1")->isHidden(), japan);
  QCOMPARE(!h.Control<QCheckBox>(PageId::RadioMenu2, "CheckBox2")->isHidden(), autoOffset);
  // Only the U.S.A./Canada type string has field 3 "1".
  QCOMPARE(!h.Control<QCheckBox>(PageId::RadioMenu2, "CheckBox22")->isHidden(), usa);
  QCOMPARE(!h.Page(PageId::RadioMenu2)->Frame("Remote control")->isHidden(), usa);
  QCOMPARE(!h.Page(PageId::SstvAerolink)->Frame("Aerolink")->isHidden(), usa);
  // ComboBox27 offers three entries for Japan and four for every other market.
  QCOMPARE(h.Control<QComboBox>(PageId::RadioMenu1, "ComboBox27")->count(), japan ? 3 : 4);
  QCOMPARE(h.Control<QLabel>(PageId::AprsMenu1, "DistanceUnit")->text(), unit);
  // Only the font family is compared: `DocumentFont` with '0' for Japan and '2' otherwise, both at
  // size 8.
  QCOMPARE(h.Control<QLineEdit>(PageId::RadioMenu1, "Edit3")->font().family(),
           DocumentFont(japan ? '0' : '2', 8).family());
  QVERIFY(!form.Doc().Modified());
}

void TestSettingsPages::showingChangesNoItemAndNoFlag() {
  PagesHarness h;
  h.StartWith(kUsaType);
  // Values every control can show, and some no control can: nothing may change them.
  RadioImage& image = h.Image();
  // Items set straight into the image, including values a control cannot show or that typing would
  // refuse, must come through refresh, `ApplyMarketType` and a second refresh byte for byte
  // unchanged.
  image.SetPacketMenuItem(7, "1,A#");
  image.SetPacketMenuItem(32, "0150");
  image.SetPacketMenuItem(36, "WIDE-0");  // would be refused if typed
  image.SetRadioMenuItem(26, "77");
  image.SetRadioMenuItem(0, "0");
  image.SetRadioMenuItem(1, "5");
  image.SetAerolinkMenuItem(2, "02");
  image.SetPacketMenuItem(9, "A B");
  h.document.SetModified(false);
  const RadioImage before = image;
  h.form->RefreshImageViews();
  // Re-applying the market hides and shows controls between the two refreshes; hiding a control
  // must not write its value either.
  h.form->ApplyMarketType();
  h.form->RefreshImageViews();
  // Beyond the unchanged image, the document must stay unmodified and no message may have been
  // shown.
  QVERIFY(h.Image() == before);
  QVERIFY(!h.document.Modified());
  QVERIFY(h.messages.shown.empty());
}

void TestSettingsPages::valueOutsideTheChoicesShowsNoChoiceAndIsKept() {
  PagesHarness h;
  h.StartWith(kUsaType);
  // "9" and "7" match no choice. The combo shows index -1 and the button group `checkedId` -1,
  // while item 6 keeps "9".
  h.Image().SetRadioMenuItem(6, "9");
  h.Image().SetRadioMenuItem(43, "7");
  h.form->RefreshImageViews();
  QCOMPARE(h.Control<QComboBox>(PageId::RadioMenu1, "ComboBox15")->currentIndex(), -1);
  // `Group` gives the page's `QButtonGroup` for RadioGroup5, which shows radio item 43 here.
  QButtonGroup* scanResume = h.Page(PageId::RadioMenu2)->Group("RadioGroup5");
  QCOMPARE(scanResume->checkedId(), -1);
  QCOMPARE(Item(h, MenuTable::Radio, 6), QString("9"));
  // Until the user picks one.
  ChooseEntry(h.Control<QComboBox>(PageId::RadioMenu1, "ComboBox15"), 2);
  QCOMPARE(Item(h, MenuTable::Radio, 6), QString("2"));
}

void TestSettingsPages::callSignTypedInUpperCaseAndCheckedOnEveryChange() {
  PagesHarness h;
  h.StartWith(kUsaType);
  // Trace: lower case shows as upper case; the trailing "-" stays in the edit but is left out of
  // the stored item; a "0" right after the "-" is refused with the message, and so is "*".
  auto* edit = h.Control<QLineEdit>(PageId::AprsMenu1, "Edit5");
  edit->selectAll();
  QTest::keyClicks(edit, "ab1cd-");
  QCOMPARE(edit->text(), QString("AB1CD-"));
  QCOMPARE(Item(h, MenuTable::Packet, 0), QString("AB1CD"));
  QVERIFY(h.messages.shown.empty());
  QTest::keyClicks(edit, "0");  // SSID with a leading zero
  QCOMPARE(edit->text(), QString("AB1CD-"));
  // The one-element vector proves that exactly one message has appeared so far.
  QCOMPARE(h.messages.Texts(), std::vector<std::string>{kInvalidCharacter});
  QTest::keyClicks(edit, "*");  // not a call-sign character at all
  QCOMPARE(edit->text(), QString("AB1CD-"));
  QCOMPARE(h.messages.shown.size(), std::size_t{2});
  // Emptied: "NOCALL" is stored.
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  // An emptied call sign is stored as "NOCALL".
  QCOMPARE(Item(h, MenuTable::Packet, 0), QString("NOCALL"));

  // The commander call sign takes an SSID of 0.
  auto* commander = h.Control<QLineEdit>(PageId::SstvAerolink, "Edit17");
  commander->selectAll();
  QTest::keyClicks(commander, "AB1CD-0");
  QCOMPARE(Item(h, MenuTable::Aerolink, 0), QString("AB1CD-0"));

  // A path: a "-" before a "," goes silently.
  auto* path = h.Control<QLineEdit>(PageId::AprsMenu1, "Edit8");
  path->selectAll();
  QTest::keyClicks(path, "relay-,wide");
  QCOMPARE(path->text(), QString("RELAY,WIDE"));
  // The dropped "-" raises no message: the count is still the two from the call sign.
  QCOMPARE(Item(h, MenuTable::Packet, 42), QString("RELAY,WIDE"));
  QCOMPARE(h.messages.shown.size(), std::size_t{2});
}

void TestSettingsPages::powerOnMessageRefusesCharactersOfTheOtherMarket() {
  // Each market gets a fresh harness. Of the three characters, U.S.A. keeps the accented e and
  // Japan keeps the katakana; the multiplication sign is refused by both, so each run shows two
  // messages.
  for (const char* type : {kUsaType, kJapanType}) {
    PagesHarness h;
    h.StartWith(type);
    const bool japan = std::string(type) == kJapanType;
    auto* edit = h.Control<QLineEdit>(PageId::RadioMenu1, "Edit3");
    edit->clear();
    TypeText(edit, QString::fromUtf8("\u00E9"));  // accented e
    TypeText(edit, QString::fromUtf8("\uFF71"));  // half-width katakana A
    TypeText(edit, QString::fromUtf8("\u00D7"));  // multiplication sign
    QCOMPARE(edit->text(), QString::fromUtf8(japan ? "\uFF71" : "\u00E9"));
    QCOMPARE(h.messages.shown.size(), std::size_t{2});
    // The kept character is stored as a single byte, so the item is compared as a raw
    // `std::string`.
    QCOMPARE(h.Image().GetRadioMenuItem(10), std::string(japan ? "\xB1" : "\xE9"));
  }
}

void TestSettingsPages::pastedJapaneseTextIsCutBetweenCharacters() {
  PagesHarness h;
  TMainForm& form = h.StartWith(kJapanType);
  h.Image().SetRadioMenuItem(10, "\x82\xA0\x82\xA0");  // two hiragana from a file
  form.RefreshImageViews();
  auto* edit = h.Control<QLineEdit>(PageId::RadioMenu1, "Edit3");
  // The two-byte pairs from the file show as one character each.
  QCOMPARE(edit->text(), QString::fromUtf8("\u3042\u3042"));
  // Five letters before them make nine bytes for eight: the last hiragana goes whole.
  edit->home(false);
  edit->insert(QStringLiteral("abcde"));
  // The item keeps five single bytes plus one pair, 7 bytes. Adding the second pair would make 9,
  // so that pair is dropped whole rather than cut to fill byte 8.
  QCOMPARE(h.Image().GetRadioMenuItem(10), std::string("abcde\x82\xA0"));
  QCOMPARE(edit->text(), QString::fromUtf8("abcde\u3042"));
}

// Text an input method commits (how Japanese is typed) meets the same character check as a key.
void TestSettingsPages::powerOnMessageChecksInputMethodText() {
  PagesHarness h;
  h.StartWith(kJapanType);
  auto* edit = h.Control<QLineEdit>(PageId::RadioMenu1, "Edit3");
  edit->clear();
  h.Image().SetRadioMenuItem(10, "");
  // Three commits: the katakana pair is accepted; the kanji is refused; "a" plus the accented e is
  // refused as a whole, so the plain "a" does not get in either. That gives two messages, the last
  // one `kInvalidCharacter`.
  for (const char* committed : {"\uFF71\uFF72", "\u6F22", "a\u00E9"}) {
    // A commit-only event with no preedit text, as an input method sends when the user confirms.
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8(committed));
    QApplication::sendEvent(edit, &commit);
  }
  QCOMPARE(edit->text(), QString::fromUtf8("\uFF71\uFF72"));
  QCOMPARE(h.Image().GetRadioMenuItem(10), std::string("\xB1\xB2"));
  QCOMPARE(h.messages.shown.size(), std::size_t{2});
  QCOMPARE(h.messages.shown.back().text, std::string(kInvalidCharacter));
}

void TestSettingsPages::positionLimitSwitchesTheDistance() {
  PagesHarness h;
  h.StartWith(kEuropeType);
  auto* on = h.Control<QCheckBox>(PageId::AprsMenu1, "CheckBox8");
  auto* distance = h.Control<QLineEdit>(PageId::AprsMenu1, "MaskEdit12");
  QVERIFY(!on->isChecked());
  QVERIFY(distance->isHidden());
  on->click();
  // Checking the box stores a distance of "0010" and shows the edit.
  QCOMPARE(Item(h, MenuTable::Packet, 32), QString("0010"));
  QVERIFY(!distance->isHidden());
  // `displayText` shows what is on screen: "  10" for the stored "0010".
  QCOMPARE(distance->displayText(), QString("  10"));
  distance->setCursorPosition(0);
  // Typing "2510" from the first position leaves "2500" stored and raises "Invalid data." rather
  // than the invalid-character message.
  QTest::keyClicks(distance, "2510");
  QCOMPARE(Item(h, MenuTable::Packet, 32), QString("2500"));
  QVERIFY(!h.messages.shown.empty());
  QCOMPARE(h.messages.shown.back().text, std::string("Invalid data.\nPlease check and try again."));
  // The unit follows "mile/kilometer".
  h.Control<QRadioButton>(PageId::AprsMenu1, "RadioButton30")->click();
  QCOMPARE(h.Control<QLabel>(PageId::AprsMenu1, "DistanceUnit")->text(), QString("mile"));
  on->click();
  // Unchecking stores "0000" and hides the distance again.
  QCOMPARE(Item(h, MenuTable::Packet, 32), QString("0000"));
  QVERIFY(distance->isHidden());
}

void TestSettingsPages::pageKeysStepTheStationIcon() {
  PagesHarness h;
  TMainForm& form = h.StartWith(kUsaType);
  // The Page keys reach the edit only through keyboard focus, which needs a shown, active window.
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  PageControl(form)->setCurrentWidget(h.Page(PageId::AprsMenu1));
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  auto* callSign = h.Control<QLineEdit>(PageId::AprsMenu1, "Edit5");
  callSign->setFocus();
  h.Image().SetPacketMenuItem(7, "1,/>");
  form.RefreshImageViews();
  // PageUp moves to the next icon and PageDown to the previous, wrapping both ways. Trace from
  // "1,/>": PageUp gives "0,0", PageDown goes back to "1,/>", and PageDown again gives "0,E",
  // named "Digipeater".
  QTest::keyClick(callSign, Qt::Key_PageUp);  // 15 wraps to 0
  QCOMPARE(Item(h, MenuTable::Packet, 7), QString("0,0"));
  QTest::keyClick(callSign, Qt::Key_PageDown);
  QCOMPARE(Item(h, MenuTable::Packet, 7), QString("1,/>"));
  QTest::keyClick(callSign, Qt::Key_PageDown);
  QCOMPARE(Item(h, MenuTable::Packet, 7), QString("0,E"));
  QCOMPARE(h.Control<QLabel>(PageId::AprsMenu1, "IconName")->text(), QString("Digipeater"));
  // The call sign is unchanged, so the keys were used up by the icon and never reached the edit.
  QCOMPARE(callSign->text(), QString("NOCALL"));  // the keys went no further
}

void TestSettingsPages::ownSymbolRebuildsTheTableList() {
  PagesHarness h;
  h.StartWith(kUsaType);
  // With "1,/!" the symbol combo is shown and the table list has 2 entries. Choosing "#" rebuilds
  // the list to 38 entries, so the tables offered depend on the symbol.
  h.Image().SetPacketMenuItem(7, "1,/!");
  h.form->RefreshImageViews();
  auto* symbols = h.Control<QComboBox>(PageId::AprsMenu1, "ComboBox6");
  auto* tables = h.Control<QComboBox>(PageId::AprsMenu1, "ComboBox7");
  QVERIFY(!symbols->isHidden());
  QCOMPARE(tables->count(), 2);
  ChooseEntry(symbols, symbols->findText("#"));
  QCOMPARE(tables->count(), 38);
  QCOMPARE(Item(h, MenuTable::Packet, 7), QString("1,/#"));
  // Choosing table "A" rewrites only the table character: "1,/#" becomes "1,A#".
  ChooseEntry(tables, tables->findText("A"));
  QCOMPARE(Item(h, MenuTable::Packet, 7), QString("1,A#"));
}

void TestSettingsPages::popupChoosesThePositionInUse() {
  PagesHarness h;
  h.StartWith(kUsaType);
  auto* grid = h.Control<TStringGrid>(PageId::AprsMenu2, "StringGrid7");
  auto* popup = h.Page(PageId::AprsMenu2)->findChild<QMenu*>("StringGrid7Popup");
  QVERIFY(grid && popup);
  // Packet item 44 "2" marks cell (0, 2) with "*".
  h.Image().SetPacketMenuItem(44, "2");
  h.form->RefreshImageViews();
  QCOMPARE(grid->Cell(0, 2), QString("*"));
  // Emitting `aboutToShow` runs the menu's check-marking step without opening the menu. Action i
  // matches value i + 1, so action 1 is checked for "2".
  emit popup->aboutToShow();
  QVERIFY(popup->actions()[1]->isChecked());
  QVERIFY(!popup->actions()[0]->isChecked());
  // Triggering action 2 stores "3", moves the "*" to cell (0, 3), clears (0, 2) and marks the
  // document modified.
  popup->actions()[2]->trigger();
  QCOMPARE(Item(h, MenuTable::Packet, 44), QString("3"));
  QCOMPARE(grid->Cell(0, 3), QString("*"));
  QCOMPARE(grid->Cell(0, 2), QString());
  QVERIFY(h.document.Modified());
}

void TestSettingsPages::positionFormatRedrawsThePositions() {
  PagesHarness h;
  h.StartWith(kJapanType);
  h.Image().SetPacketMenuItem(15, "35391230139456780");
  // Item 26 "1" shows degrees with decimal minutes, such as 39.123'.
  h.Image().SetPacketMenuItem(26, "1");
  h.form->RefreshImageViews();
  auto* grid = h.Control<TStringGrid>(PageId::PosirayMenu, "StringGrid5");
  QCOMPARE(grid->Cell(2, 1), QString::fromUtf8("N 35\u00BA 39.123'"));
  // Clicking stores "0" and redraws as degrees, minutes and seconds. Worked example: 0.123 min ×
  // 60 = 7.38 s, shown as "7.4"; 45.678 min gives 0.678 × 60 = 40.68 s, shown as "40.7".
  h.Control<QRadioButton>(PageId::PosirayMenu, "RadioButton22")->click();  // dd mm ss.s
  QCOMPARE(Item(h, MenuTable::Packet, 26), QString("0"));
  QCOMPARE(grid->Cell(2, 1), QString::fromUtf8("N 35\u00BA 39  7.4\""));
  QCOMPARE(grid->Cell(3, 1), QString::fromUtf8("E 139\u00BA 45 40.7\""));
}

void TestSettingsPages::frameCaptionTurnsBoldWithTheFocus() {
  PagesHarness h;
  TMainForm& form = h.StartWith(kUsaType);
  form.show();
  PageControl(form)->setCurrentWidget(h.Page(PageId::AprsMenu2));
  form.activateWindow();
  // The frame caption reacts to focus, which needs an active window.
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QGroupBox* frame = h.Page(PageId::AprsMenu2)->Frame("BLN group");
  auto* edit = h.Control<QLineEdit>(PageId::AprsMenu2, "Edit10");
  QVERIFY(!frame->font().bold());
  edit->setFocus();
  // `QTRY_VERIFY` polls the event loop, because the focus change reaches the frame through events
  // rather than at once.
  QTRY_VERIFY(frame->font().bold());
  // Only the frame's caption turns bold; the edit inside keeps its normal font.
  QVERIFY(!edit->font().bold());
  h.Control<QWidget>(PageId::AprsMenu2, "StringGrid8")->setFocus();
  // Focus moved to a control outside the frame returns the caption to normal.
  QTRY_VERIFY(!frame->font().bold());
}

void TestSettingsPages::groupCodeAndRemoteCodeKeepTheirPositions() {
  PagesHarness h;
  h.StartWith(kJapanType);
  auto* code = h.Control<QLineEdit>(PageId::PosirayMenu, "MaskEdit11");
  code->setText(QString());
  code->setCursorPosition(0);
  // The first character is stored in upper case and the empty positions as "0", giving "A00"; the
  // "-" only beeps and adds no message.
  QTest::keyClicks(code, "a-");
  QCOMPARE(h.beeps, 1);  // "-" only beeps
  QVERIFY(h.messages.shown.empty());
  QCOMPARE(Item(h, MenuTable::Packet, 9), QString("A00"));
  // A fourth character finds no position: it only beeps.
  QTest::keyClicks(code, "b1");
  QCOMPARE(Item(h, MenuTable::Packet, 9), QString("AB1"));
  QTest::keyClicks(code, "c");
  QCOMPARE(h.beeps, 2);
  QCOMPARE(code->displayText(), QString("AB1"));
  QVERIFY(h.messages.shown.empty());

  PagesHarness usa;
  usa.StartWith(kUsaType);
  auto* remote = usa.Control<QLineEdit>(PageId::RadioMenu2, "MaskEdit15");
  remote->setText(QString());
  remote->setCursorPosition(0);
  // The "x" takes no position: the stored "42 " has a blank third position, not a "0" as in the
  // group code.
  QTest::keyClicks(remote, "4x2");
  QCOMPARE(Item(usa, MenuTable::Radio, 31), QString("42 "));

  // A position emptied in the middle stays a blank where it is.
  QTest::keyClicks(remote, "7");
  remote->setCursorPosition(1);
  // Delete empties position 1 without pulling the "7" left, so the item becomes "4 7", and
  // refreshing shows the same.
  QTest::keyClick(remote, Qt::Key_Delete);
  QCOMPARE(remote->displayText(), QString("4 7"));
  QCOMPARE(Item(usa, MenuTable::Radio, 31), QString("4 7"));
  usa.form->RefreshImageViews();
  QCOMPARE(remote->displayText(), QString("4 7"));
  // The group code handles the same Delete differently: the emptied position is stored as "0",
  // giving "A01".
  code->setText(QStringLiteral("AB1"));
  code->setCursorPosition(1);
  QTest::keyClick(code, Qt::Key_Delete);
  QCOMPARE(Item(h, MenuTable::Packet, 9), QString("A01"));
}

void TestSettingsPages::memosBeepWhenFull() {
  PagesHarness h;
  h.StartWith(kUsaType);
  auto* reply = h.Control<QPlainTextEdit>(PageId::AprsMenu2, "Memo1");
  reply->setFocus();
  // Exactly 64 characters fit and are stored. The 65th only beeps, and the text stays at 64.
  QTest::keyClicks(reply, QString(64, QLatin1Char('x')));
  QCOMPARE(Item(h, MenuTable::Packet, 38), QString(64, QLatin1Char('x')));
  QTest::keyClicks(reply, "y");
  QCOMPARE(h.beeps, 1);
  QCOMPARE(reply->toPlainText().size(), 64);
  QTest::keyClick(reply, Qt::Key_Backspace);
  // A line break is refused with the invalid-character message rather than a beep, and the stored
  // reply keeps its 63 characters.
  QTest::keyClick(reply, Qt::Key_Return);  // refused with the message
  QCOMPARE(h.messages.Texts(), std::vector<std::string>{kInvalidCharacter});
  QCOMPARE(Item(h, MenuTable::Packet, 38), QString(63, QLatin1Char('x')));

  auto* msg = h.Control<QPlainTextEdit>(PageId::AprsMenu2, "Memo2");
  msg->setPlainText(QString());
  // The message memo stores lower case as upper case and accepts "," and "*".
  QTest::keyClicks(msg, "cq,all*");
  QCOMPARE(Item(h, MenuTable::Packet, 40), QString("CQ,ALL*"));
}

void TestSettingsPages::groupListsAndSstvTexts() {
  PagesHarness h;
  h.StartWith(kUsaType);
  auto* bln = h.Control<QLineEdit>(PageId::AprsMenu2, "Edit10");
  bln->clear();
  // The final "E" is refused with the invalid-character message; "WX,ABCD" is kept and stored.
  QTest::keyClicks(bln, "WX,ABCDE");
  QCOMPARE(bln->text(), QString("WX,ABCD"));
  QCOMPARE(Item(h, MenuTable::Packet, 39), QString("WX,ABCD"));
  QCOMPARE(h.messages.Texts(), std::vector<std::string>{kInvalidCharacter});

  auto* sstv = h.Control<QLineEdit>(PageId::SstvAerolink, "Edit14");
  sstv->clear();
  // The SSTV text stores upper case and accepts " " and "?", but refuses ".", which brings the
  // message count to two.
  QTest::keyClicks(sstv, "cq de?");
  QCOMPARE(Item(h, MenuTable::Sstv, 0), QString("CQ DE?"));
  QTest::keyClicks(sstv, ".");
  QCOMPARE(sstv->text(), QString("CQ DE?"));
  QCOMPARE(h.messages.shown.size(), std::size_t{2});
}

// The Delete and Tab keys come with the text of a control character from some keyboards; they
// edit and move the focus, and are never refused as typed characters.
void TestSettingsPages::deleteAndTabAreNoTypedCharacters() {
  PagesHarness h;
  TMainForm& form = h.StartWith(kUsaType);
  form.show();
  PageControl(form)->setCurrentWidget(h.Page(PageId::AprsMenu1));
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  auto* call = h.Control<QLineEdit>(PageId::AprsMenu1, "Edit5");
  auto* path = h.Control<QLineEdit>(PageId::AprsMenu1, "Edit8");
  // This edit is on another page than the current one; the loop still gives it focus directly.
  auto* code = h.Control<QLineEdit>(PageId::SstvAerolink, "Edit14");
  for (QLineEdit* edit : {call, path, code}) {
    edit->setFocus();
    edit->setText(QStringLiteral("AB1CD"));
    edit->setCursorPosition(0);
    // Both the key and the 0x7f text are set, as such keyboards send them. The edit must act on
    // the key: it deletes the first character and shows no refusal.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
    QApplication::sendEvent(edit, &del);
    QCOMPARE(edit->text(), QString("B1CD"));
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(edit, &tab);
    // Losing focus proves that Tab moved along the focus chain instead of being typed.
    QVERIFY(!edit->hasFocus());
  }
  // Only Edit5 writes packet item 0, so "B1CD" comes from the first pass of the loop.
  QCOMPARE(Item(h, MenuTable::Packet, 0), QString("B1CD"));
  QVERIFY(h.messages.shown.empty());
  // No message and no beep: neither key was judged as a typed character.
  QCOMPARE(h.beeps, 0);
}

void TestSettingsPages::editingShortcutsAreNoTypedCharacters() {
  // Ctrl+A, Ctrl+C and Ctrl+V carry the control characters 1, 3 and 22 as their text; they
  // select, copy and paste, and what they paste is checked as a whole.
  PagesHarness h;
  TMainForm& form = h.StartWith(kUsaType);
  form.show();
  PageControl(form)->setCurrentWidget(h.Page(PageId::AprsMenu1));
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  auto* call = h.Control<QLineEdit>(PageId::AprsMenu1, "Edit5");
  auto* path = h.Control<QLineEdit>(PageId::AprsMenu1, "Edit8");
  call->setFocus();
  call->selectAll();
  QTest::keyClicks(call, QStringLiteral("AB1CD"));
  call->deselect();
  QTest::keyClick(call, Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(call->selectedText(), QString("AB1CD"));
  QTest::keyClick(call, Qt::Key_C, Qt::ControlModifier);
  path->setFocus();
  path->clear();
  // The paste is checked as a whole and accepted into the path edit without a message.
  QTest::keyClick(path, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(path->text(), QString("AB1CD"));
  QVERIFY(h.messages.Texts().empty());
  QCOMPARE(Item(h, MenuTable::Packet, 0), QString("AB1CD"));
}

ORB_WIDGET_TEST_MAIN(TestSettingsPages)
#include "tst_settings_pages.moc"
