// The position and message editors: loading and saving an entry, the range replacements, "&Use",
// moving between the entries with their prompts, and opening from the page grids.

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "dialogs/TMessageForm.h"
#include "dialogs/TPositionForm.h"
#include "ui/pages/PagesHarness.h"
#include "window/TStringGrid.h"

using namespace orb;
using namespace orb::test;

namespace {

constexpr const char* kTokyo = "35391230139456780";
// The two prompts differ only by the trailing blank in kCloseQuestion, which is how the tests tell
// a move between entries from a close.
constexpr const char* kMoveQuestion = "The contents has been changed.\nDo you want to change?";
constexpr const char* kCloseQuestion = "The contents has been changed.\nDo you want to change? ";

}  // namespace

// Each slot builds its own PagesHarness, so window, pages and scripted message answers start
// afresh. The editors come from h.pages and are driven through Begin, keys, OkClick and reject.
class TestPacketEditors : public QObject {
  Q_OBJECT

 private slots:
  void positionInMinutesLosesTheThirdFractionDigit();
  void positionInSecondsIsWrittenBackUnchanged();
  void emptyPositionLoadsSouthWestAndSavesZeros();
  void outOfRangeDegreesAreReplaced();
  void fullBoxesTakeTypingOverTheirCharacters();
  void useMarksTheGridRow();
  void useFollowsTheEntryShown();
  void pageUpAsksAndNoDiscards();
  void homeAndEndAndYesSaves();
  void closeAsksWithItsOwnQuestion();
  void messageLengthByMarket();
  void messageWithCommasIsStoredUnchanged();
  void gridDoubleClickOpensTheEditorOnItsRow();
  void namesTakeTheMarketsCharactersOnly();
  void deleteAndTabInTheNameAreNoTypedCharacters();
  void japaneseTextKeepsWholeCharacters();
  void inputMethodTextFollowsTheNameRules();
};

// The two-digit minutes layout shows kTokyo as 35, 39.12 north and 139, 45.67 east. OkClick
// therefore writes 35391200139456700, with the third minute digit of each half turned to 0. The
// document was set unmodified first, so Modified() proves OkClick stores even when Changed() is
// false.
void TestPacketEditors::positionInMinutesLosesTheThirdFractionDigit() {
  PagesHarness h;
  h.StartWith(kGeneralType);
  h.Image().SetPacketMenuItem(15, kTokyo);
  h.document.SetModified(false);
  TPositionForm* form = h.pages->PositionForm();
  form->Begin(1);
  QVERIFY(!form->SecondsShown());
  QCOMPARE(form->Minutes.latDegrees->text(), QString("35"));
  QCOMPARE(form->Minutes.latMinutes->text(), QString("39.12"));
  QVERIFY(form->Minutes.north->isChecked());
  QCOMPARE(form->Minutes.lonDegrees->text(), QString("139"));
  QCOMPARE(form->Minutes.lonMinutes->text(), QString("45.67"));
  QVERIFY(form->Minutes.east->isChecked());
  QVERIFY(!form->Changed());
  form->OkClick();
  QCOMPARE(h.Image().GetPacketMenuItem(15), std::string("35391200139456700"));
  QVERIFY(h.document.Modified());
}

// With item 26 at "0" the seconds layout is used, the minutes holder is hidden, and latitude
// seconds show " 7.4" with a leading blank. Writing back reproduces kTokyo exactly.
void TestPacketEditors::positionInSecondsIsWrittenBackUnchanged() {
  PagesHarness h;
  h.StartWith(kJapanType);
  h.Image().SetPacketMenuItem(16, kTokyo);
  h.Image().SetPacketMenuItem(26, "0");
  TPositionForm* form = h.pages->PositionForm();
  form->Begin(2);
  QVERIFY(form->SecondsShown());
  QVERIFY(form->Minutes.holder->isHidden());
  QCOMPARE(form->Seconds.latSeconds->text(), QString(" 7.4"));
  QCOMPARE(form->Seconds.lonSeconds->text(), QString("40.7"));
  QCOMPARE(form->Seconds.latMinutes->text(), QString("39"));
  form->OkClick();
  QCOMPARE(h.Image().GetPacketMenuItem(16), std::string(kTokyo));

  // "dd mm.mmm": three fraction digits.
  h.Image().SetPacketMenuItem(26, "1");
  // With item 26 at "1" the minutes layout keeps three fraction digits, so this round trip is
  // exact too, unlike the two-digit layout above.
  form->Begin(2);
  QVERIFY(!form->SecondsShown());
  QCOMPARE(form->Minutes.latMinutes->text(), QString("39.123"));
  form->OkClick();
  QCOMPARE(h.Image().GetPacketMenuItem(16), std::string(kTokyo));
}

// An empty item loads blank boxes with South and West checked, and saving writes
// 00000001000000001.
void TestPacketEditors::emptyPositionLoadsSouthWestAndSavesZeros() {
  PagesHarness h;
  h.StartWith(kEuropeType);
  h.Image().SetPacketMenuItem(17, "");
  TPositionForm* form = h.pages->PositionForm();
  form->Begin(3);
  QCOMPARE(form->Minutes.latDegrees->text(), QString());
  QVERIFY(form->Minutes.south->isChecked());
  QVERIFY(form->Minutes.west->isChecked());
  form->OkClick();
  QCOMPARE(h.Image().GetPacketMenuItem(17), std::string("00000001000000001"));
}

// Typed out-of-range values are replaced, not refused. Latitude degrees 95 become 90 with an
// Invalid data message, and minutes 61 become 59.99. The replacement counts as a change.
void TestPacketEditors::outOfRangeDegreesAreReplaced() {
  PagesHarness h;
  h.StartWith(kUsaType);
  TPositionForm* form = h.pages->PositionForm();
  form->Begin(1);
  QLineEdit* degrees = form->Minutes.latDegrees;
  degrees->selectAll();
  QTest::keyClicks(degrees, "95");
  QCOMPARE(degrees->text(), QString("90"));
  QCOMPARE(h.messages.Texts(),
           std::vector<std::string>{"Invalid data.\nPlease check and try again."});
  QVERIFY(form->Changed());
  QLineEdit* minutes = form->Minutes.lonMinutes;
  minutes->selectAll();
  QTest::keyClicks(minutes, "61");
  QCOMPARE(minutes->text(), QString("59.99"));
  form->reject();  // answered No by the script's default
}

// Full boxes overwrite the character under the cursor instead of inserting. 4 at position 0 turns
// 39.12 into 49.12. Then 0 and 8 replace the 9 and, past the point, the 1, leaving 40.82 with the
// cursor at 4. No message is shown, and the save carries 40.82 and 129.
void TestPacketEditors::fullBoxesTakeTypingOverTheirCharacters() {
  PagesHarness h;
  h.StartWith(kGeneralType);
  h.Image().SetPacketMenuItem(15, kTokyo);
  TPositionForm* form = h.pages->PositionForm();
  form->Begin(1);
  QLineEdit* minutes = form->Minutes.latMinutes;  // "39.12", full
  minutes->setCursorPosition(0);
  QTest::keyClicks(minutes, "4");
  QCOMPARE(minutes->text(), QString("49.12"));
  QTest::keyClicks(minutes, "08");  // the second digit steps over the point
  QCOMPARE(minutes->text(), QString("40.82"));
  QCOMPARE(minutes->cursorPosition(), 4);
  QTest::keyClicks(minutes, "x");  // no digit: refused as before
  QCOMPARE(minutes->text(), QString("40.82"));
  QLineEdit* degrees = form->Minutes.lonDegrees;  // "139"
  degrees->setCursorPosition(1);
  QTest::keyClicks(degrees, "2");
  QCOMPARE(degrees->text(), QString("129"));
  QVERIFY(h.messages.Texts().empty());
  QVERIFY(form->Changed());
  form->OkClick();
  QCOMPARE(h.Image().GetPacketMenuItem(15), std::string("35408200129456700"));
}

// Use on position entry 3 stores 3 in item 44, and StringGrid7 marks row 3 with a star in column 0
// while row 1 stays blank. The message editor does the same through item 43 and StringGrid8.
void TestPacketEditors::useMarksTheGridRow() {
  PagesHarness h;
  h.StartWith(kUsaType);
  TPositionForm* form = h.pages->PositionForm();
  form->Begin(3);
  QVERIFY(!form->UseButton->isChecked());
  form->UseButton->click();
  QVERIFY(form->Changed());
  form->OkClick();
  QCOMPARE(h.Image().GetPacketMenuItem(44), std::string("3"));
  auto* grid = h.Control<TStringGrid>(PageId::AprsMenu2, "StringGrid7");
  QCOMPARE(grid->Cell(0, 3), QString("*"));
  QCOMPARE(grid->Cell(0, 1), QString());

  TMessageForm* message = h.pages->MessageForm();
  message->Begin(4);
  message->UseButton->click();
  message->OkClick();
  QCOMPARE(h.Image().GetPacketMenuItem(43), std::string("4"));
  QCOMPARE(h.Control<TStringGrid>(PageId::AprsMenu2, "StringGrid8")->Cell(0, 4), QString("*"));
}

// The Use box shows whether the entry on screen is the one item 44 or 43 names. Page Up from 1
// goes to 2 and clears it, and OkClick there leaves the stored choice at 1.
void TestPacketEditors::useFollowsTheEntryShown() {
  PagesHarness h;
  h.StartWith(kUsaType);
  h.Image().SetPacketMenuItem(44, "1");
  h.Image().SetPacketMenuItem(43, "2");
  TPositionForm* position = h.pages->PositionForm();
  position->Begin(1);
  QVERIFY(position->UseButton->isChecked());
  QTest::keyClick(position->NameEdit, Qt::Key_PageUp);
  QCOMPARE(position->Number(), 2);
  QVERIFY(!position->UseButton->isChecked());
  position->OkClick();
  QCOMPARE(h.Image().GetPacketMenuItem(44), std::string("1"));

  TMessageForm* message = h.pages->MessageForm();
  message->Begin(2);
  QVERIFY(message->UseButton->isChecked());
  message->reject();
  message->Begin(5);
  QVERIFY(!message->UseButton->isChecked());
  message->OkClick();
  QCOMPARE(h.Image().GetPacketMenuItem(43), std::string("2"));
}

// With the text changed, Page Up asks kMoveQuestion. Answering No drops the edit yet still moves
// to entry 2, so item 10 keeps ONE and the box shows TWO.
void TestPacketEditors::pageUpAsksAndNoDiscards() {
  PagesHarness h;
  h.StartWith(kUsaType);
  h.Image().SetPacketMenuItem(10, "ONE");
  h.Image().SetPacketMenuItem(11, "TWO");
  TMessageForm* form = h.pages->MessageForm();
  form->Begin(1);
  form->Edit1->selectAll();
  QTest::keyClicks(form->Edit1, "CHANGED");
  h.messages.Answer(MessageAnswer::No);
  QTest::keyClick(form->Edit1, Qt::Key_PageUp);
  QCOMPARE(h.messages.Texts(), std::vector<std::string>{kMoveQuestion});
  QVERIFY(h.messages.shown.back().icon == MessageIcon::Question);
  QCOMPARE(form->Number(), 2);
  QCOMPARE(form->ComboBox1->currentIndex(), 1);
  QCOMPARE(form->Edit1->text(), QString("TWO"));
  QCOMPARE(h.Image().GetPacketMenuItem(10), std::string("ONE"));
  // Unchanged: no question; Page Down from 2 goes back to 1, and from 1 wraps to 5.
  QTest::keyClick(form->Edit1, Qt::Key_PageDown);
  // Page Down sent to the combo box also moves entries, and with nothing changed no second
  // question is added.
  QTest::keyClick(form->ComboBox1, Qt::Key_PageDown);
  QCOMPARE(form->Number(), 5);
  QCOMPARE(h.messages.shown.size(), std::size_t{1});
  form->reject();
}

// End and Home jump to entries 5 and 1 instead of moving in the text. Yes stores the typed name in
// item 21 before moving. The single question in Texts shows that the unchanged move to 1 did not
// ask.
void TestPacketEditors::homeAndEndAndYesSaves() {
  PagesHarness h;
  h.StartWith(kUsaType);
  TPositionForm* form = h.pages->PositionForm();
  form->Begin(2);
  form->NameEdit->selectAll();
  QTest::keyClicks(form->NameEdit, "Home");
  h.messages.Answer(MessageAnswer::Yes);
  QTest::keyClick(form->NameEdit, Qt::Key_End);  // moves, it does not go to the end of the text
  QCOMPARE(form->Number(), 5);
  QCOMPARE(h.Image().GetPacketMenuItem(21), std::string("Home"));
  QTest::keyClick(form->Minutes.latDegrees, Qt::Key_Home);
  QCOMPARE(form->Number(), 1);
  QCOMPARE(h.messages.Texts(), std::vector<std::string>{kMoveQuestion});
  form->reject();
}

// Escape with a change asks kCloseQuestion. Yes stores X in item 10, and Changed() is false
// afterwards.
void TestPacketEditors::closeAsksWithItsOwnQuestion() {
  PagesHarness h;
  h.StartWith(kUsaType);
  TMessageForm* form = h.pages->MessageForm();
  form->Begin(1);
  QTest::keyClicks(form->Edit1, "X");
  h.messages.Answer(MessageAnswer::Yes);
  QTest::keyClick(form->Edit1, Qt::Key_Escape);
  QCOMPARE(h.messages.Texts(), std::vector<std::string>{kCloseQuestion});
  // Asked as the other editors ask it: a question with Yes and No.
  QVERIFY(h.messages.shown.back().icon == MessageIcon::Question);
  QVERIFY(h.messages.shown.back().buttons == MessageButtons::YesNo);
  QCOMPARE(h.Image().GetPacketMenuItem(10), std::string("X"));
  QVERIFY(!form->Changed());
}

// Title and box length depend on the market: 40 typed A's leave 20 for kJapanType and 28 for
// kUsaType.
void TestPacketEditors::messageLengthByMarket() {
  for (const char* type : {kJapanType, kUsaType}) {
    PagesHarness h;
    h.StartWith(type);
    const bool japan = std::string(type) == kJapanType;
    TMessageForm* form = h.pages->MessageForm();
    form->Begin(1);
    QCOMPARE(form->windowTitle(), QString(japan ? "Message" : "Status Text"));
    form->Edit1->clear();
    QTest::keyClicks(form->Edit1, QString(40, QLatin1Char('A')));
    QCOMPARE(form->Edit1->text().size(), japan ? 20 : 28);
    form->reject();
  }
}

// Commas go into item 11 and into row 2, column 2 of StringGrid8 exactly as typed.
void TestPacketEditors::messageWithCommasIsStoredUnchanged() {
  PagesHarness h;
  h.StartWith(kUsaType);
  TMessageForm* form = h.pages->MessageForm();
  form->Begin(2);
  form->Edit1->clear();
  QTest::keyClicks(form->Edit1, "QRV 145.50, 438,1");
  form->OkClick();
  QCOMPARE(h.Image().GetPacketMenuItem(11), std::string("QRV 145.50, 438,1"));
  QCOMPARE(h.Control<TStringGrid>(PageId::AprsMenu2, "StringGrid8")->Cell(2, 2),
           QString("QRV 145.50, 438,1"));
}

// The zero timer can fire only while keyClick is still inside the editor's own event loop.
// openedOn therefore proves that Return on row 4 opened entry 4, and reject lets keyClick return.
void TestPacketEditors::gridDoubleClickOpensTheEditorOnItsRow() {
  PagesHarness h;
  TMainForm& main = h.StartWith(kJapanType);
  main.show();
  PageControl(main)->setCurrentWidget(h.Page(PageId::PosirayMenu));
  auto* grid = h.Control<TStringGrid>(PageId::PosirayMenu, "StringGrid5");
  grid->SetRow(4);
  int openedOn = 0;
  QTimer::singleShot(0, h.pages->PositionForm(), [&] {
    openedOn = h.pages->PositionForm()->Number();
    h.pages->PositionForm()->reject();
  });
  QTest::keyClick(grid, Qt::Key_Return);
  QCOMPARE(openedOn, 4);
}

// Each event carries only text, with key code 0. In each market one of the two characters is
// outside its set, so one is kept and the other brings the Invalid character message. The kept
// character is saved as the single byte shown in item 20.
void TestPacketEditors::namesTakeTheMarketsCharactersOnly() {
  for (const char* type : {kJapanType, kEuropeType}) {
    PagesHarness h;
    h.StartWith(type);
    const bool japan = std::string(type) == kJapanType;
    TPositionForm* form = h.pages->PositionForm();
    form->Begin(1);
    form->NameEdit->clear();
    for (const char* typed : {"\u00E9", "\uFF71"}) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(typed));
      QApplication::sendEvent(form->NameEdit, &press);
    }
    QCOMPARE(form->NameEdit->text(), QString::fromUtf8(japan ? "\uFF71" : "\u00E9"));
    QCOMPARE(h.messages.Texts(),
             std::vector<std::string>{"Invalid character.\nPlease check and try again."});
    form->OkClick();
    QCOMPARE(h.Image().GetPacketMenuItem(20), std::string(japan ? "\xB1" : "\xE9"));
  }
}

// Delete and Tab come with the text of a control character from some keyboards.
void TestPacketEditors::deleteAndTabInTheNameAreNoTypedCharacters() {
  PagesHarness h;
  h.StartWith(kUsaType);
  TPositionForm* form = h.pages->PositionForm();
  form->Begin(1);
  form->show();
  // The form must be exposed and active for setFocus to take, or the focus check after Tab would
  // prove nothing.
  QVERIFY(QTest::qWaitForWindowExposed(form));
  form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form));
  form->NameEdit->setFocus();
  form->NameEdit->setText(QStringLiteral("Home"));
  form->NameEdit->setCursorPosition(0);
  // Delete carrying text 0x7f must still delete the H after the cursor rather than be judged a
  // typed character and refused.
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
  QApplication::sendEvent(form->NameEdit, &del);
  QCOMPARE(form->NameEdit->text(), QString("ome"));
  // Tab with text "\t" must still move focus out of the box.
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  QApplication::sendEvent(form->NameEdit, &tab);
  QVERIFY(!form->NameEdit->hasFocus());
  // Control shortcuts are the box's own, as in the channel editors' name boxes.
  form->NameEdit->setFocus();
  // Ctrl+A carries control text 1 and must select all. The empty message list shows that none of
  // the three keys was taken as an invalid character.
  QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
  QApplication::sendEvent(form->NameEdit, &selectAll);
  QCOMPARE(form->NameEdit->selectedText(), QString("ome"));
  QVERIFY(h.messages.shown.empty());
  form->OkClick();
  QCOMPARE(h.Image().GetPacketMenuItem(20), std::string("ome"));
}

// Japanese text from a file takes two bytes a character: letters typed before it push out what
// the stored item has no room for a whole character at a time, never half of one.
void TestPacketEditors::japaneseTextKeepsWholeCharacters() {
  PagesHarness h;
  h.StartWith(kJapanType);
  std::string thirteen;
  for (int i = 0; i < 13; ++i) thirteen += "\x82\xA0";
  h.Image().SetPacketMenuItem(10, thirteen);  // 26 bytes of an item's 28
  TMessageForm* message = h.pages->MessageForm();
  message->Begin(1);
  message->Edit1->home(false);
  QTest::keyClicks(message->Edit1, "abc");
  message->OkClick();
  // Three letters in front need 3 + 26 = 29 bytes, one more than 28. So the last whole two-byte
  // character goes, and 27 bytes are stored rather than half a character kept.
  QCOMPARE(h.Image().GetPacketMenuItem(10), "abc" + thirteen.substr(0, 24));

  h.Image().SetPacketMenuItem(20, "\x82\xA0\x82\xA0\x82\xA0");  // 6 bytes of a name's 8
  TPositionForm* position = h.pages->PositionForm();
  position->Begin(1);
  position->NameEdit->home(false);
  QTest::keyClicks(position->NameEdit, "abc");
  position->OkClick();
  // In the 8-byte name, 3 + 6 = 9 overflows, so one two-byte character drops and 7 bytes remain.
  QCOMPARE(h.Image().GetPacketMenuItem(20), std::string("abc\x82\xA0\x82\xA0"));
}

// Text an input method commits or a paste puts in follows the name rules like a typed key.
void TestPacketEditors::inputMethodTextFollowsTheNameRules() {
  PagesHarness h;
  h.StartWith(kJapanType);
  TMessageForm* message = h.pages->MessageForm();
  TPositionForm* position = h.pages->PositionForm();
  message->Begin(1);
  position->Begin(1);
  // The same commits and paste go to both boxes. Only the first commit and "b" are kept, and the
  // middle commit and the paste are refused.
  for (QLineEdit* edit : {message->Edit1, position->NameEdit}) {
    edit->clear();
    for (const char* committed : {"\uFF71", "\u6F22\u5B57", "b"}) {
      QInputMethodEvent commit;
      commit.setCommitString(QString::fromUtf8(committed));
      QApplication::sendEvent(edit, &commit);
    }
    edit->insert(QString::fromUtf8("\u3042"));  // pasted hiragana
    QCOMPARE(edit->text(), QString::fromUtf8("\uFF71b"));
  }
  // Four messages match the two refused inserts in each of the two boxes.
  QCOMPARE(h.messages.Texts().size(), std::size_t{4});
  message->OkClick();
  position->OkClick();
  // The kept first character is stored as the single byte shown, followed by b, in both items.
  QCOMPARE(h.Image().GetPacketMenuItem(10), std::string("\xB1"
                                                        "b"));
  QCOMPARE(h.Image().GetPacketMenuItem(20), std::string("\xB1"
                                                        "b"));
}

ORB_WIDGET_TEST_MAIN(TestPacketEditors)
#include "tst_packet_editors.moc"
