// The listing painted into a PDF, and the sort dialog.

#include <QFile>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "dialogs/TSortForm.h"
#include "image/FactoryDefaults.h"
#include "image/MarketType.h"
#include "listing/ListingPainter.h"

namespace orb {

namespace {

// Pages in a PDF file: its page objects ("/Type /Page", not "/Type /Pages").
int PdfPageCount(const QByteArray& pdf) {
  // Counts each "/Type /Page" match whose next character is not "s", which skips the "/Type
  // /Pages" tree nodes; 11 is the length of "/Type /Page". For "/Type /Pages … /Type /Page … /Type
  // /Page" the count is 2. Each search restarts one byte past the last match, so every match is
  // visited once.
  int pages = 0;
  for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
    if (pdf.mid(at + 11, 1) != "s") ++pages;
  return pages;
}

// Starts from the factory document of the market type and fills slots 1 to channels with one
// record, told apart by the slot number appended to its name; zero channels leaves the factory
// document as it is.
RadioImage DocumentWithChannels(const char* type, int channels) {
  RadioImage image = FactoryDocument(type);
  for (int slot = 1; slot <= channels; ++slot)
    image.SetMemoryRecord(slot, MemoryChannelName(slot) +
                                    ",00145500000,3,1,0,1,0,0,12,0010,09,000600000,0,0,,,,N" +
                                    std::to_string(slot));
  return image;
}

}  // namespace

class TestListingPrint : public QObject {
  Q_OBJECT
 private slots:
  void pdfHasOnePagePerListingPage_data();
  void pdfHasOnePagePerListingPage();
  void sortFormKeepsItsLastChoice();
};

void TestListingPrint::pdfHasOnePagePerListingPage_data() {
  QTest::addColumn<QString>("type");
  QTest::addColumn<int>("channels");
  // Each row pairs a market type string with how many slots to fill; even the empty document must
  // print at least two pages.
  QTest::newRow("general market, no channels") << "1,1,03,,," << 0;
  QTest::newRow("U.S.A., every channel") << "1,2,0F,1,,1" << 220;
  QTest::newRow("Japan, 120 channels") << "1,0,01,,," << 120;
}

void TestListingPrint::pdfHasOnePagePerListingPage() {
  QFETCH(QString, type);
  QFETCH(int, channels);
  const RadioImage image = DocumentWithChannels(type.toLatin1().constData(), channels);
  // Requiring two or more pages means the page count check covers page breaks, not just a single
  // page.
  const auto pages = BuildListing(image, "ORB-Q480 [Untitled]", "");
  QVERIFY(pages.size() >= 2);

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("listing.pdf"));
  {
    // The inner scope destroys the writer, closing the PDF file before it is read back.
    QPdfWriter writer(path);
    QVERIFY(PaintListing(writer, pages, MarketCode(image)));
  }
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(PdfPageCount(file.readAll()), static_cast<int>(pages.size()));
}

void TestListingPrint::sortFormKeepsItsLastChoice() {
  TSortForm form;
  QCOMPARE(form.windowTitle(), QStringLiteral("Memory Channel Sort"));
  QVERIFY(form.RadioButton1->isChecked());
  QCOMPARE(form.Button1->text(), QStringLiteral("&Sort"));
  QCOMPARE(form.Button2->text(), QStringLiteral("&Cancel"));
  QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));

  // The zero-delay timer fires only once AskSortKey runs its event loop, so the clicks reach the
  // form while it is shown.
  QTimer::singleShot(0, &form, [&] {
    form.RadioButton2->click();
    form.Button1->click();
  });
  // The second radio button yields the name key; the first yields the frequency key, as the last
  // call checks.
  QCOMPARE(form.AskSortKey(), std::optional<SortKey>(SortKey::Name));

  // Shown again, it still offers "Memory Name"; Cancel gives no key.
  QTimer::singleShot(0, &form, [&] {
    QVERIFY(form.RadioButton2->isChecked());
    form.Button2->click();
  });
  QCOMPARE(form.AskSortKey(), std::optional<SortKey>());

  QTimer::singleShot(0, &form, [&] {
    form.RadioButton1->click();
    form.Button1->click();
  });
  QCOMPARE(form.AskSortKey(), std::optional<SortKey>(SortKey::Frequency));
}

}  // namespace orb

QTEST_MAIN(orb::TestListingPrint)
#include "tst_listing_print.moc"
