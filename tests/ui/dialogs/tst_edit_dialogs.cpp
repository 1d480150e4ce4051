// The memory channel, VFO, call channel and DTMF memory editors in the main window: opening from
// the grids, key filters, Enter, prompts when moving between entries, and OK writing back.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "dialogs/ChannelControls.h"
#include "dialogs/EditDialogs.h"
#include "dialogs/NameBox.h"
#include "dialogs/TCallForm.h"
#include "dialogs/TDtmfForm.h"
#include "dialogs/TMemoryForm.h"
#include "dialogs/TVfoForm.h"
#include "messages/UserTexts.h"
#include "support/MainFormHarness.h"
#include "window/TStringGrid.h"

using namespace orb;
using namespace orb::test;

namespace {

// Typing characters beyond Latin-1, which QTest::keyClicks cannot send.
void TypeText(QWidget* widget, const QString& text) {
  // Each character goes as one key press carrying the character as its text and key code 0, so the
  // line edit and any key filter on it handle it as typed; no release is sent.
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
  }
}

// Replaces the text of a box the way a user does: select everything, then type.
void Retype(QLineEdit* box, const QString& text) {
  // Focus and a full selection come first, so the first typed key replaces the old text through
  // the same filters as any other keystroke.
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, text);
}

// Makes a std::string of a text constant so its last character can be checked, as the close-prompt
// test does.
std::string Message(const char* text) {
  return text;
}

}  // namespace

// Each test starts a fresh main form of one market through the harness and builds EditDialogs on
// its context; questions go to the harness's ScriptedMessageBoxes, whose script and record the
// tests check.
class EditDialogsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<MainFormHarness> h_;
  // Cleared in cleanup together with the harness, so no test reaches the editors of an earlier
  // form.
  EditDialogs* dialogs_ = nullptr;

  // The settings are cleared and the type is stored before the harness is built, so the form
  // starts as that market; the editors need the form's context, so they come last.
  TMainForm& Start(const char* type) {
    ClearSettings();
    StoreSetting("Type", QString::fromLatin1(type));
    h_ = std::make_unique<MainFormHarness>();
    TMainForm& form = h_->Start();
    dialogs_ = new EditDialogs(form.Context());
    return form;
  }
  ScriptedMessageBoxes& Messages() { return h_->messages; }
  Document& Doc() { return h_->document; }

  // Runs `inside` while the editor that `open` shows modally is up; `inside` closes it.
  void WhileOpen(const std::function<void()>& open, const std::function<void()>& inside) {
    bool ran = false;
    // A zero-delay timer fires only once an event loop runs, and here that is the modal loop the
    // editor enters inside `open`; so `inside` runs while the editor is up.
    QTimer::singleShot(0, this, [&] {
      inside();
      ran = true;
      // A failed check returns early: close whatever is still up so the test can end.
      if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        modal->done(QDialog::Rejected);
    });
    open();
    // If `open` never entered an event loop, `inside` never ran; this makes that a failure rather
    // than a silent pass.
    QVERIFY(ran);
  }

 private slots:
  // Runs after every test, so each test builds its own form and editors from scratch.
  void cleanup() {
    h_.reset();
    dialogs_ = nullptr;
  }

  void enterInEachGridOpensItsEditorOnTheRow() {
    TMainForm& form = Start(kUsaType);
    MemoryPage& page = form.Memory();

    // The memory grid's row 206 is the channel the editor names "U2"; on it CheckBox5 is disabled
    // and focus starts on the frequency box.
    page.StringGrid1->SetRow(206);
    WhileOpen([&] { QTest::keyClick(page.StringGrid1, Qt::Key_Return); },
              [&] {
                TMemoryForm* f = dialogs_->MemoryForm;
                QVERIFY(f->isVisible());
                QCOMPARE(f->windowTitle(), QStringLiteral("Memory Channel"));
                QCOMPARE(f->Edit1->text(), QStringLiteral("U2"));
                QVERIFY(!f->CheckBox5->isEnabled());
                QCOMPARE(f->focusWidget(), f->Controls->Edit2);
                f->Button2->click();
              });

    page.StringGrid2->SetRow(7);  // "440MHz" on this wide-band type
    WhileOpen([&] { QTest::keyClick(page.StringGrid2, Qt::Key_Return); },
              [&] {
                TVfoForm* f = dialogs_->VfoForm;
                QCOMPARE(f->windowTitle(), QStringLiteral("VFO"));
                // The wide-band type offers nine bands, and grid row 7 is slot 6 of the editor's
                // flow.
                QCOMPARE(f->ComboBox6->count(), 9);
                QCOMPARE(f->ComboBox6->currentText(), QStringLiteral("440MHz"));
                QCOMPARE(f->Flow().Slot(), 6);
                QVERIFY(f->ComboBox7->isEnabled());
                f->Button2->click();
              });

    page.StringGrid3->SetRow(2);
    WhileOpen([&] { QTest::keyClick(page.StringGrid3, Qt::Key_Return); },
              [&] {
                TCallForm* f = dialogs_->CallForm;
                QCOMPARE(f->windowTitle(), QStringLiteral("CALL Channel"));
                QCOMPARE(f->ComboBox6->currentText(), QStringLiteral("440MHz"));
                QCOMPARE(f->Controls->Edit2->text(), QStringLiteral("440.000"));
                f->Button2->click();
              });

    // Row 4 opens DTMF entry "3": DTMF rows are one above their record numbers, as row 1 and
    // record 0 show further down.
    page.StringGrid4->SetRow(4);
    WhileOpen([&] { QTest::keyClick(page.StringGrid4, Qt::Key_Return); },
              [&] {
                TDtmfForm* f = dialogs_->DtmfForm;
                QCOMPARE(f->windowTitle(), QStringLiteral("DTMF Memory"));
                QCOMPARE(f->ComboBox1->currentText(), QStringLiteral("3"));
                f->Button2->click();
              });

    // A double-click on a row does the same.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TStringGrid* memory = page.StringGrid1;
    memory->SetRow(1);
    const QRect row2 = memory->visualRect(memory->model()->index(1, 1));
    WhileOpen([&] { QTest::mouseDClick(memory->viewport(), Qt::LeftButton, {}, row2.center()); },
              [&] {
                QCOMPARE(dialogs_->MemoryForm->Edit1->text(), QStringLiteral("2"));
                dialogs_->MemoryForm->Button2->click();
              });
    // Every editor was closed with Button2 and nothing was changed, so no question was asked and
    // the document stays unmodified.
    QVERIFY(Messages().shown.empty());
    QVERIFY(!Doc().Modified());
  }

  void okWritesTheRecordAndTheGridShowsIt() {
    TMainForm& form = Start(kGeneralType);
    TStringGrid* grid = form.Memory().StringGrid1;
    grid->SetRow(12);
    WhileOpen([&] { QTest::keyClick(grid, Qt::Key_Return); },
              [&] {
                TMemoryForm* f = dialogs_->MemoryForm;
                // 145.5 is stored as 00145500000 and shown as 145.500. The name "A,B" keeps its
                // comma in the record, so it spans the last two comma-separated fields. CheckBox5
                // turns the field after 000600000 from 0 to 1.
                Retype(f->Controls->Edit2, QStringLiteral("145.5"));
                Retype(f->Edit5, QStringLiteral("A,B"));
                f->CheckBox5->click();
                f->Button1->click();
                QVERIFY(!f->isVisible());
              });
    QCOMPARE(Doc().Image().GetMemoryRecord(12),
             std::string("012,00145500000,3,0,0,0,0,0,09,0010,09,000600000,1,0,,,,A,B"));
    QCOMPARE(grid->Cell(2, 12), QStringLiteral("145.500"));
    QCOMPARE(grid->Cell(3, 12), QStringLiteral("A,B"));
    QCOMPARE(grid->Cell(0, 12), QStringLiteral("*"));
    QVERIFY(Doc().Modified());

    TStringGrid* dtmf = form.Memory().StringGrid4;
    dtmf->SetRow(1);
    WhileOpen([&] { QTest::keyClick(dtmf, Qt::Key_Return); },
              [&] {
                TDtmfForm* f = dialogs_->DtmfForm;
                // Lower-case letters in the code are upper-cased, so "12ab*#" is stored as 12AB*#
                // in record 0, which is grid row 1; the name field stays empty.
                Retype(f->Edit1, QStringLiteral("12ab*#"));
                f->Button1->click();
              });
    QCOMPARE(Doc().Image().GetDtmfRecord(0), std::string("00,12AB*#,"));
    QCOMPARE(dtmf->Cell(2, 1), QStringLiteral("12AB*#"));
  }

  void keyFiltersOfTheMemoryEditor() {
    Start(kGeneralType);
    TMemoryForm* f = dialogs_->MemoryForm;
    f->Prepare(1);
    f->show();
    // In the frequency and offset boxes a refused key is dropped without a message, unlike in the
    // name box below.
    Retype(f->Controls->Edit2, QStringLiteral("14a5,.5 "));
    QCOMPARE(f->Controls->Edit2->text(), QStringLiteral("145.5"));
    Retype(f->Controls->Edit3, QStringLiteral("x1.2-"));
    QCOMPARE(f->Controls->Edit3->text(), QStringLiteral("1.2"));
    QVERIFY(Messages().shown.empty());

    f->Edit5->setFocus();
    f->Edit5->selectAll();
    // The "×" is refused with one Information message, while é and ß are kept. Because they went
    // in, the entry counts as changed.
    TypeText(f->Edit5, QStringLiteral("Aé×ß"));
    QCOMPARE(f->Edit5->text(), QStringLiteral("Aéß"));
    QCOMPARE(Messages().Texts(), std::vector<std::string>{kInvalidCharacterText});
    QCOMPARE(Messages().shown[0].icon, MessageIcon::Information);
    QVERIFY(f->Flow().Changed());
    f->Button1->click();
    // Stored as Windows-1252 bytes.
    QCOMPARE(FieldOf(Doc().Image().GetMemoryRecord(1), 17, 17), std::string("A\xE9\xDF"));
  }

  void japaneseNamesTakeHalfWidthKatakanaOnly() {
    Start(kJapanType);
    TDtmfForm* f = dialogs_->DtmfForm;
    f->Prepare(2);
    f->show();
    f->Edit2->setFocus();
    // The half-width katakana ｱ is kept and stored as byte B1; é is refused. The record has an
    // empty code and the name bytes.
    TypeText(f->Edit2, QStringLiteral("Aｱé"));
    QCOMPARE(f->Edit2->text(), QStringLiteral("Aｱ"));
    QCOMPARE(Messages().Texts(), std::vector<std::string>{kInvalidCharacterText});
    f->Button1->click();
    QCOMPARE(Doc().Image().GetDtmfRecord(2), std::string("02,,A\xB1"));
  }

  // A name keeps the radio's eight bytes: kanji from a file take two each, so typing stops there.
  void aNameWithKanjiFromAFileStaysWithinEightBytes() {
    Start(kJapanType);
    Doc().Image().SetDtmfRecord(3, "03,123,\x93\x8C\x8B\x9E");  // 東京
    TDtmfForm* f = dialogs_->DtmfForm;
    f->Prepare(3);
    f->show();
    f->Edit2->setFocus();
    // Two kanji take four of the eight bytes, so "abcd" fits and "ef" is dropped without a
    // message.
    f->Edit2->end(false);
    QTest::keyClicks(f->Edit2, QStringLiteral("abcdef"));
    QCOMPARE(f->Edit2->text(), QString::fromUtf8("\u6771\u4EACabcd"));
    QVERIFY(Messages().Texts().empty());
    f->Button1->click();
    QCOMPARE(Doc().Image().GetDtmfRecord(3), std::string("03,123,\x93\x8C\x8B\x9E"
                                                         "abcd"));
  }

  void dtmfCodeTakesUpperCaseAndRefusesOtherLetters() {
    Start(kEuropeType);
    TDtmfForm* f = dialogs_->DtmfForm;
    f->Prepare(0);
    f->show();
    // a–d are upper-cased and the space is kept; only E is refused, and one message reports it.
    Retype(f->Edit1, QStringLiteral("1a bcdE#"));
    QCOMPARE(f->Edit1->text(), QStringLiteral("1A BCD#"));
    QCOMPARE(Messages().Texts(), std::vector<std::string>{kInvalidCharacterText});
  }

  void dtmfCodeFromAFileStaysEditableAndPastesAreChecked() {
    Start(kEuropeType);
    // The lower-case "e" could not be typed, yet as text from the file it stays, and typing goes
    // on after it.
    Doc().Image().SetDtmfRecord(4, "04,12e,X");
    TDtmfForm* f = dialogs_->DtmfForm;
    f->Prepare(4);
    f->show();
    f->Edit1->setFocus();
    f->Edit1->end(false);
    QTest::keyClicks(f->Edit1, QStringLiteral("3"));
    QCOMPARE(f->Edit1->text(), QStringLiteral("12e3"));
    // An insert is checked as a whole: "b#" goes in upper-cased, while "9x" is refused entirely,
    // valid 9 included, with one message for the refusal.
    f->Edit1->insert(QStringLiteral("b#"));  // as a paste does
    QCOMPARE(f->Edit1->text(), QStringLiteral("12e3B#"));
    f->Edit1->insert(QStringLiteral("9x"));
    QCOMPARE(f->Edit1->text(), QStringLiteral("12e3B#"));
    QCOMPARE(Messages().Texts(), std::vector<std::string>{kInvalidCharacterText});
    f->Button1->click();
    QCOMPARE(Doc().Image().GetDtmfRecord(4), std::string("04,12e3B#,X"));
  }

  void channelBoxFollowsTheTyping() {
    Start(kGeneralType);
    TMemoryForm* f = dialogs_->MemoryForm;
    f->Prepare(1);
    f->show();
    // X is refused and 5 goes in, but the flow stays on position 1. Typing 0 then makes "50",
    // which is position 50. L3 is upper-cased and goes to position 207.
    Retype(f->Edit1, QStringLiteral("X5"));
    QCOMPARE(f->Flow().Position(), 1);  // the change after a refused key is not acted on
    QTest::keyClicks(f->Edit1, QStringLiteral("0"));
    QCOMPARE(f->Flow().Position(), 50);
    Retype(f->Edit1, QStringLiteral("l3"));
    QCOMPARE(f->Edit1->text(), QStringLiteral("L3"));
    QCOMPARE(f->Flow().Position(), 207);
    QVERIFY(!f->CheckBox5->isEnabled());
    // No channel 201 exists, so the third digit is refused with a message, leaving "20" and
    // position 20.
    Retype(f->Edit1, QStringLiteral("201"));
    QCOMPARE(Messages().Texts(), std::vector<std::string>{kInvalidChannelText});
    QCOMPARE(f->Edit1->text(), QStringLiteral("20"));
    QCOMPARE(f->Flow().Position(), 20);
  }

  void enterNormalisesAndTellsAboutRounding() {
    Start(kGeneralType);
    TMemoryForm* f = dialogs_->MemoryForm;
    f->Prepare(1);
    f->show();
    // On a 5 kHz step, 145.0123 becomes 145.010 with a message, while the offset 0.67 becomes 0.65
    // silently. An offset that cannot be read gets a message and stays as typed, and nothing is
    // written.
    f->Controls->ComboBox1->setCurrentIndex(0);  // 5kHz
    Retype(f->Controls->Edit2, QStringLiteral("145.0123"));
    QTest::keyClick(f->Controls->Edit2, Qt::Key_Return);
    QCOMPARE(f->Controls->Edit2->text(), QStringLiteral("145.010"));
    QCOMPARE(Messages().Texts(), std::vector<std::string>{kFrequencyRoundedText});
    QVERIFY(f->isVisible());  // Enter is no OK

    Messages().Clear();
    Retype(f->Controls->Edit3, QStringLiteral("0.67"));
    QTest::keyClick(f->Controls->Edit3, Qt::Key_Enter);
    QCOMPARE(f->Controls->Edit3->text(), QStringLiteral("0.65"));
    QVERIFY(Messages().shown.empty());

    Retype(f->Controls->Edit3, QStringLiteral("0..6"));
    QTest::keyClick(f->Controls->Edit3, Qt::Key_Return);
    QCOMPARE(Messages().Texts(), std::vector<std::string>{kInvalidOffsetText});
    QCOMPARE(f->Controls->Edit3->text(), QStringLiteral("0..6"));
    QVERIFY(Doc().Image().GetMemoryRecord(1).empty());
  }

  void splitShowsTheTransmitRowInPlaceOfTheOffset() {
    Start(kGeneralType);
    TMemoryForm* f = dialogs_->MemoryForm;
    f->Prepare(1);
    f->show();
    // The split button hides the offset row and shows the transmit row in the same place. It also
    // unchecks and disables CheckBox1, and the plus shift enables CheckBox1 again.
    f->Controls->CheckBox1->click();
    QVERIFY(f->Controls->CheckBox1->isChecked());
    f->Controls->RadioButton1->click();
    QVERIFY(f->Controls->TxRow->isVisible());
    QVERIFY(!f->Controls->OffsetRow->isVisible());
    QCOMPARE(f->Controls->TxRow->geometry(), f->Controls->OffsetRow->geometry());
    QVERIFY(!f->Controls->CheckBox1->isChecked());
    QVERIFY(!f->Controls->CheckBox1->isEnabled());
    f->Controls->RadioButton3->click();
    QVERIFY(f->Controls->OffsetRow->isVisible());
    QVERIFY(f->Controls->CheckBox1->isEnabled());
    // The tone boxes exclude each other.
    f->Controls->CheckBox2->click();
    f->Controls->CheckBox4->click();
    QVERIFY(!f->Controls->CheckBox2->isChecked());
    QVERIFY(f->Controls->CheckBox4->isChecked());
  }

  void pageUpMovesAfterAFailedSaveButTheSpinnerStays() {
    Start(kGeneralType);
    TMemoryForm* f = dialogs_->MemoryForm;
    f->Prepare(1);
    f->show();
    // Yes to the move question tries to save the bad frequency, which fails with a message. PageUp
    // still moves on to channel 2, which shows 144.000, and record 1 stays empty.
    Retype(f->Controls->Edit2, QStringLiteral("1.4.5"));
    Messages().Answer(MessageAnswer::Yes);
    QTest::keyClick(f->Controls->Edit2, Qt::Key_PageUp);
    QCOMPARE(Messages().Texts(),
             (std::vector<std::string>{kMovePromptText, kInvalidFrequencyText}));
    QCOMPARE(Messages().shown[0].buttons, MessageButtons::YesNo);
    QCOMPARE(Messages().shown[0].icon, MessageIcon::Question);
    QCOMPARE(Messages().shown[1].icon, MessageIcon::Information);
    QCOMPARE(f->Edit1->text(), QStringLiteral("2"));
    QCOMPARE(f->Controls->Edit2->text(), QStringLiteral("144.000"));
    QVERIFY(Doc().Image().GetMemoryRecord(1).empty());

    Messages().Clear();
    Retype(f->Controls->Edit2, QStringLiteral("1.4.5"));
    Messages().Answer(MessageAnswer::Yes);
    // With the arrow, the failed save keeps position 2 and the typed "1.4.5" instead, and the
    // arrow is not left pressed.
    QTest::mouseClick(f->UpDownUp, Qt::LeftButton);
    QCOMPARE(Messages().Texts(),
             (std::vector<std::string>{kMovePromptText, kInvalidFrequencyText}));
    QCOMPARE(f->Flow().Position(), 2);
    QCOMPARE(f->Controls->Edit2->text(), QStringLiteral("1.4.5"));
    QVERIFY(!f->UpDownUp->isDown());

    // No drops the entry and moves; Home and End go to the ends.
    Messages().Clear();
    Messages().Answer(MessageAnswer::No);
    // After No drops the entry, the later moves ask nothing. End goes to U9, PageUp from U9 gives
    // 1, and the down arrow from 1 gives U9; record 2 was never written.
    QTest::keyClick(f->Edit5, Qt::Key_End);
    QCOMPARE(f->Edit1->text(), QStringLiteral("U9"));
    QTest::keyClick(f->Controls->ComboBox1, Qt::Key_PageUp);
    QCOMPARE(f->Edit1->text(), QStringLiteral("1"));
    QTest::mouseClick(f->UpDownDown, Qt::LeftButton);
    QCOMPARE(f->Edit1->text(), QStringLiteral("U9"));
    QCOMPARE(Messages().Texts(), std::vector<std::string>{kMovePromptText});
    QVERIFY(Doc().Image().GetMemoryRecord(2).empty());
  }

  void aHeldSpinnerArrowIsLetGoBeforeTheQuestion() {
    // While the question is up the arrow must not keep repeating: it is let go first.
    TMainForm& form = Start(kGeneralType);
    // A message box that records whether the arrow is still down each time a question is asked,
    // and answers every question with No.
    struct Boxes : MessageBoxes {
      QToolButton* arrow = nullptr;
      std::vector<bool> heldWhenAsked;
      MessageAnswer Show(MessageIcon, MessageButtons buttons, const std::string&) override {
        if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
        heldWhenAsked.push_back(arrow->isDown());
        return MessageAnswer::No;
      }
    } boxes;
    // This editor is built with the recording boxes instead of the harness's scripted ones.
    TMemoryForm f(Doc(), form.Views(), boxes);
    boxes.arrow = f.UpDownUp;
    f.Prepare(1);
    f.show();
    Retype(f.Controls->Edit2, QStringLiteral("145"));
    QTest::mousePress(f.UpDownUp, Qt::LeftButton);
    QVERIFY(f.UpDownUp->isDown());
    // The question saw the arrow already released; No dropped the entry and the move went to
    // position 2.
    emit f.UpDownUp->clicked();  // what the arrow's auto-repeat sends while it is held
    QCOMPARE(boxes.heldWhenAsked, std::vector<bool>{false});
    QCOMPARE(f.Flow().Position(), 2);
    QTest::mouseRelease(f.UpDownUp, Qt::LeftButton);
    QCOMPARE(f.Flow().Position(), 2);  // the release after it is no further click
  }

  void escapeAsksWithTheClosePrompt() {
    Start(kGeneralType);
    TMemoryForm* f = dialogs_->MemoryForm;
    f->Prepare(1);
    f->show();
    Retype(f->Edit5, QStringLiteral("NAME"));
    Messages().Answer(MessageAnswer::No);
    QTest::keyClick(f->Edit5, Qt::Key_Escape);
    QCOMPARE(Messages().Texts(), std::vector<std::string>{kClosePromptText});
    // The close prompt's text ends in a space.
    QVERIFY(Message(kClosePromptText).back() == ' ');
    // No closes the editor without writing the record.
    QVERIFY(!f->isVisible());
    QVERIFY(Doc().Image().GetMemoryRecord(1).empty());

    // Yes with an entry that cannot be saved keeps the dialog open.
    f->Prepare(1);
    f->show();
    Messages().Clear();
    Retype(f->Controls->Edit2, QStringLiteral("1..5"));
    Messages().Answer(MessageAnswer::Yes);
    f->Button2->click();
    QCOMPARE(Messages().Texts(),
             (std::vector<std::string>{kClosePromptText, kInvalidFrequencyText}));
    QVERIFY(f->isVisible());
    QVERIFY(Doc().Modified());
  }

  void programVfoBoxesAreCheckedWhileTyping() {
    Start(kUsaType);
    TVfoForm* f = dialogs_->VfoForm;
    f->Prepare("1200MHz");
    f->show();
    // Out-of-range entries are replaced on this band: 830 becomes 823 and 1220 becomes 1212. The
    // power list is disabled and CheckBox7 is hidden.
    Retype(f->Edit6, QStringLiteral("830"));
    QCOMPARE(f->Edit6->text(), QStringLiteral("823"));
    Retype(f->Edit7, QStringLiteral("1220"));
    QCOMPARE(f->Edit7->text(), QStringLiteral("1212"));
    QVERIFY(!f->ComboBox7->isEnabled());
    QVERIFY(f->CheckBox7->isHidden());

    f->Prepare("144MHz");  // limits 136 to 199
    // The lower edge 210 is clamped to 199, and the upper edge follows it. "0" empties the upper
    // edge.
    Retype(f->Edit6, QStringLiteral("210"));
    QCOMPARE(f->Edit6->text(), QStringLiteral("199"));
    QCOMPARE(f->Edit7->text(), QStringLiteral("199"));
    Retype(f->Edit7, QStringLiteral("0"));
    QCOMPARE(f->Edit7->text(), QString());
    Retype(f->Controls->Edit2, QStringLiteral("146"));
    // The frequency 146 lies outside the stored 199–199 range, so Enter sets it to 199.000 and
    // tells about it.
    QTest::keyClick(f->Controls->Edit2, Qt::Key_Return);
    // Enter stored the range, its upper edge completed from the band's limit.
    QCOMPARE(Doc().Image().GetProgrammableVfoRecord(1), std::string("2,00199,00199"));
    QCOMPARE(f->Edit7->text(), QStringLiteral("199"));
    QCOMPARE(f->Controls->Edit2->text(), QStringLiteral("199.000"));
    QCOMPARE(Messages().Texts(), std::vector<std::string>{kFrequencyRoundedText});
  }

  void powerCodeTheListDoesNotHoldIsKeptUntilOneIsPicked() {
    Start(kUsaType);
    Doc().Image().SetVfoRecord(1, "2,00144000000,0,0,0,0,0,0,09,0010,09,000600000,,0,,,3,");
    TVfoForm* f = dialogs_->VfoForm;
    f->Prepare("144MHz");
    f->show();
    // Power code 3 has no entry in the list, so nothing is selected, and OK writes the 3 back
    // unchanged.
    QCOMPARE(f->ComboBox7->currentIndex(), -1);
    f->Button1->click();
    QCOMPARE(FieldOf(Doc().Image().GetVfoRecord(1), 16), std::string("3"));

    f->Prepare("144MHz");
    f->show();
    f->ComboBox7->setCurrentIndex(2);
    // setCurrentIndex alone does not count as a pick; the activated signal, as a user's choice
    // sends it, is what makes OK store "2".
    emit f->ComboBox7->activated(2);
    f->Button1->click();
    QCOMPARE(FieldOf(Doc().Image().GetVfoRecord(1), 16), std::string("2"));
  }

  void bandChangeWithAFailedSaveStaysOnTheBand() {
    Start(kEuropeType);
    TVfoForm* f = dialogs_->VfoForm;
    f->Prepare("144MHz");
    f->show();
    // Europe offers four bands and shows CheckBox7, which the U.S.A. type hides on 1200MHz.
    QCOMPARE(f->ComboBox6->count(), 4);
    QVERIFY(f->CheckBox7->isVisible());
    Retype(f->Controls->Edit2, QStringLiteral("1.4.5"));
    Messages().Answer(MessageAnswer::Yes);
    // Yes tries the save, which fails, so the band list goes back to index 0 and the flow stays on
    // slot 1.
    f->ComboBox6->setCurrentIndex(2);
    emit f->ComboBox6->activated(2);
    QCOMPARE(Messages().Texts(),
             (std::vector<std::string>{kMovePromptText, kInvalidFrequencyText}));
    QCOMPARE(f->ComboBox6->currentIndex(), 0);
    QCOMPARE(f->Flow().Slot(), 1);
    // The next change goes through without a question.
    Messages().Clear();
    QTest::keyClick(f->Controls->Edit2, Qt::Key_PageUp);
    QCOMPARE(f->ComboBox6->currentText(), QStringLiteral("S144MHz"));
    QVERIFY(Messages().shown.empty());
  }

  void callEditorWritesBothChannels() {
    TMainForm& form = Start(kEuropeType);
    TCallForm* f = dialogs_->CallForm;
    f->Prepare(1);
    f->show();
    QVERIFY(f->Controls->RadioButton5->isVisible());
    QVERIFY(f->Controls->RadioButton5->isEnabled());
    Retype(f->Controls->Edit2, QStringLiteral("433.5"));
    Messages().Answer(MessageAnswer::Yes);
    // Yes saves 433.5 into call record 1 before Home moves to 144MHz, where RadioButton5 is
    // disabled. The call grid shows record 1 on row 2.
    QTest::keyClick(f->Controls->Edit2, Qt::Key_Home);
    QCOMPARE(f->ComboBox6->currentText(), QStringLiteral("144MHz"));
    QVERIFY(!f->Controls->RadioButton5->isEnabled());
    QCOMPARE(FieldOf(Doc().Image().GetCallRecord(1), 1), std::string("00433500000"));
    QCOMPARE(form.Memory().StringGrid3->Cell(2, 2), QStringLiteral("433.500"));
  }
};

ORB_WIDGET_TEST_MAIN(EditDialogsTest)
#include "tst_edit_dialogs.moc"
