// Text of the document in the market's character set: Shift-JIS for the Japanese market,
// Windows-1252 for the others, through open, show, edit and save.

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "support/MainFormHarness.h"
#include "window/TStringGrid.h"

using namespace orb;
using namespace orb::test;

namespace {

// Typing characters beyond Latin-1, which QTest::keyClicks cannot send (an input method would).
void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
  }
}

const std::string kTest = "\x83\x65\x83\x58\x83\x67";  // テスト in Shift-JIS

}  // namespace

class MarketTextTest : public QObject {
  Q_OBJECT

  QTemporaryDir files_;

  // A started window of the market type with `path` opened.
  TMainForm& OpenAs(MainFormHarness& h, const char* type, const QString& path,
                    const std::string& bytes) {
    StoreSetting("Type", QString::fromLatin1(type));
    WriteBytes(path, bytes);
    TMainForm& form = h.Start();
    h.dialogs.openAnswers << path;
    [&] { QVERIFY(form.FileOpen()); }();
    return form;
  }

 private slots:
  void init() { ClearSettings(); }

  void aJapaneseCommentSurvivesOpenEditAndSave() {
    MainFormHarness h;
    const QString path = files_.filePath(QStringLiteral("jp comment.480"));
    // テスト, a kanji pair (漢字) and a pair no character uses (85 40), which must keep its bytes.
    const std::string comment = kTest + " \x8a\xbf\x8e\x9a \x85\x40";
    TMainForm& form = OpenAs(h, kJapanType, path, DocumentFile(kJapanType, {}, comment));
    QLineEdit* box = form.CommentField().Edit1;
    QCOMPARE(box->text(), QString::fromUtf8("テスト 漢字 \xef\xbf\xbd"));
    QVERIFY(!form.Doc().Modified());

    // Kanji and hiragana typed at the end, one character deleted at the front.
    box->end(false);
    TypeText(box, QString::fromUtf8("日本あ"));
    box->home(false);
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), QString::fromUtf8("スト 漢字 \xef\xbf\xbd日本あ"));
    QVERIFY(form.Doc().Modified());
    // A Western letter has no place in the Japanese set and is refused.
    TypeText(box, QString::fromUtf8("é"));
    QCOMPARE(box->text(), QString::fromUtf8("スト 漢字 \xef\xbf\xbd日本あ"));

    QVERIFY(form.FileSave());
    const std::string saved = ReadBytes(path);
    const std::string expected =
        "COMMENT\r\n\x83\x58\x83\x67 \x8a\xbf\x8e\x9a \x85\x40\x93\xfa\x96\x7b\x82\xa0\r\n";
    QCOMPARE(saved.substr(0, expected.size()), expected);

    // Opened again, the comment shows as it was typed.
    MainFormHarness again;
    TMainForm& reopened = again.Start();
    again.dialogs.openAnswers << path;
    QVERIFY(reopened.FileOpen());
    QCOMPARE(reopened.CommentField().Edit1->text(),
             QString::fromUtf8("スト 漢字 \xef\xbf\xbd日本あ"));
    QCOMPARE(reopened.Doc().Comment(), saved.substr(9, expected.size() - 11));
  }

  void japaneseNamesShowInTheGridAndStatusBar() {
    MainFormHarness h;
    const QString path = files_.filePath(QStringLiteral("jp names.480"));
    std::string file = DocumentFile(
        kJapanType, {"007,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,\xb1\xb2\xb3",
                     "008,00145500000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,," + kTest});
    // A DTMF memory named in katakana: its name is shown by the status bar.
    const std::string dtmf = "DTMF DATA\r\n";
    file.insert(file.find(dtmf) + dtmf.size(), "00\t123\t\xc3\xbd\xc4\r\n");
    TMainForm& form = OpenAs(h, kJapanType, path, file);
    QCOMPARE(form.Memory().StringGrid1->Cell(3, 7), QString::fromUtf8("ｱｲｳ"));
    QCOMPARE(form.Memory().StringGrid1->Cell(3, 8), QString::fromUtf8("テスト"));

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TStringGrid* dtmfGrid = form.Memory().StringGrid4;
    dtmfGrid->setFocus();
    dtmfGrid->selectRow(0);
    QTRY_COMPARE(form.StatusPanelText(0), QString::fromUtf8("Name : ﾃｽﾄ"));
  }

  void aWesternAccentedNameShowsForTheGeneralMarket() {
    MainFormHarness h;
    const QString path = files_.filePath(QStringLiteral("general.480"));
    // "Café" and "Škoda" in Windows-1252; the same bytes would be katakana for Japan.
    TMainForm& form =
        OpenAs(h, kGeneralType, path,
               DocumentFile(kGeneralType,
                            {"009,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,Caf\xe9",
                             "010,00145500000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,\x8akoda"},
                            "\xc0 bient\xf4t"));
    QCOMPARE(form.Memory().StringGrid1->Cell(3, 9), QString::fromUtf8("Café"));
    QCOMPARE(form.Memory().StringGrid1->Cell(3, 10), QString::fromUtf8("Škoda"));
    QCOMPARE(form.CommentField().Edit1->text(), QString::fromUtf8("À bientôt"));

    // A kanji has no byte in Windows-1252 and is refused with a beep; an accented letter is
    // taken.
    QLineEdit* box = form.CommentField().Edit1;
    QSignalSpy refused(&form.CommentField(), &CommentBox::CharacterRefused);
    box->end(false);
    TypeText(box, QString::fromUtf8("漢é"));
    QCOMPARE(form.Doc().Comment(), std::string("\xc0 bient\xf4t\xe9"));
    QCOMPARE(refused.count(), 1);
  }
};

ORB_WIDGET_TEST_MAIN(MarketTextTest)
#include "tst_market_text.moc"
