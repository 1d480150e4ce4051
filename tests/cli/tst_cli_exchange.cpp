// orb-q480-cli export-csv, import-csv and diff, run as separate processes the way scripts use
// them.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "file/ConfigFile.h"
#include "file/FileIo.h"
#include "image/MarketType.h"
#include "support/FullDocument.h"

namespace {

// What one run of the command-line tool left behind: its exit code and both output streams decoded
// as UTF-8. A run that does not finish in time comes back as exit code -1 with "did not finish" in
// err.
struct Result {
  int exitCode;
  QString out;
  QString err;
};

}  // namespace

// Drives the command-line tool as a child process and checks its exit codes, its standard error
// reports and the bytes of the files it writes. All slots share one temporary directory, so each
// slot uses its own file names.
class CliExchangeTest : public QObject {
  Q_OBJECT

 private:
  // Lives as long as the test object. Every file the slots write, and the configuration directory
  // handed to the tool, sit inside it and are removed with it.
  QTemporaryDir dir_;

  // Starts the tool with `args` and waits for it to finish. XDG_CONFIG_HOME points into the
  // temporary directory, so the tool reads and writes its configuration there rather than in the
  // user's own; the rest of the environment is inherited.
  Result Run(const QStringList& args) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", dir_.filePath("config"));
    process.setProcessEnvironment(env);
    process.start(ORB_CLI_PATH, args);
    // Waits at most 20 seconds, so a hung process fails the exit-code comparison instead of
    // blocking the run.
    if (!process.waitForFinished(20000)) return {-1, {}, "did not finish"};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
  }
  QString Path(const QString& name) const { return dir_.filePath(name); }
  // Returns the whole file, or the marker "<unreadable>" when loading fails, so a missing file
  // compares unequal to real bytes rather than equal to an empty string.
  std::string Bytes(const QString& path) {
    std::string bytes;
    if (!orb::LoadFileBytes(path, bytes).ok) return "<unreadable>";
    return bytes;
  }
  // A failed save is recorded as a failure. QVERIFY returns only from this helper, so the calling
  // slot goes on.
  void Write(const QString& path, const std::string& bytes) {
    QVERIFY(orb::SaveFileBytes(path, bytes).ok);
  }

 private slots:
  // One row per market choice, named by its command-line name and carrying the type string used
  // for its full document.
  void csvRoundTripOfAFullDocument_data() {
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("type");
    for (const orb::MarketChoice& c : orb::kMarketChoices)
      QTest::newRow(c.cliName) << QString(c.cliName) << QString(c.typeString);
  }
  // Exports and then imports a document with every slot filled. All 220 channels must come back,
  // and the rebuilt file must match the original byte for byte; diff confirms this with exit code
  // 0.
  void csvRoundTripOfAFullDocument() {
    QFETCH(QString, market);
    QFETCH(QString, type);
    const QString full = Path(market + "-full.480");
    Write(full, orb::WriteConfigFile(orb::testing::FullDocument(type.toStdString().c_str()), ""));
    const QString csv = Path(market + ".csv");
    QCOMPARE(Run({"export-csv", full, "-o", csv, "--market", market}).exitCode, 0);
    const QString back = Path(market + "-back.480");
    const Result imported = Run({"import-csv", csv, "-o", back, "--market", market});
    QCOMPARE(imported.exitCode, 0);
    QCOMPARE(imported.err, QString("220 channels taken, 0 rows skipped\n"));
    QCOMPARE(Bytes(back), Bytes(full));
    QCOMPARE(Run({"diff", full, back, "--market", market}).exitCode, 0);
  }

  void importListsSkippedRowsAndKeepsTheBase() {
    const QString base = Path("base.480");
    orb::RadioImage image = orb::testing::FullDocument("1,3,07,,,");
    Write(base, orb::WriteConfigFile(image, "kept comment"));
    const QString csv = Path("rows.csv");
    // Rows are numbered with the header as row 1, so the three data rows are rows 2 to 4
    // (locations 4, 5 and 6). The text opens with a UTF-8 byte order mark, uses CRLF line ends,
    // and quotes a name that holds a comma and doubled quotes.
    Write(csv,
          "\xEF\xBB\xBFLocation,Frequency,Name,Tone,rToneFreq\r\n"
          "4,145.500000,\"Club, \"\"A\"\"\",Tone,88.5\r\n"
          "5,146.520000,Out,,\r\n"
          "6,145.500000,Odd,Tone,89.0\r\n");
    const QString out = Path("merged.480");
    // --into merges the taken rows over the base, so only channel 4 may differ from it.
    const Result r = Run({"import-csv", csv, "--into", base, "-o", out, "--market", "eu"});
    QCOMPARE(r.exitCode, 0);
    // Skipped rows come first, then the rows taken with a change, then the totals. Club, "A" has
    // ten characters; its first eight, Club, "A, are kept.
    QCOMPARE(r.err, QString("Row 3: Frequency 146.520000 MHz is outside every band of this radio\n"
                            "Row 4: rToneFreq \"89.0\" is no tone of this radio\n"
                            "\nTaken with a change:\n"
                            "Row 2: Name \"Club, \"A\"\" cut to 8 characters\n"
                            "1 channels taken, 2 rows skipped\n"));
    // diff exits 7 when the files differ and prints one tab-separated line per changed item: its
    // label, the old record, then the new record.
    const Result d = Run({"diff", base, out, "--market", "eu"});
    QCOMPARE(d.exitCode, 7);
    const QStringList lines = d.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines[0].startsWith("Memory 004\t004,"));
    QVERIFY(
        lines[0].endsWith("\t004,00145500000,3,0,0,1,0,0,09,0010,09,000600000,0,0,,,,Club, \"A"));
  }

  // A CSV with no Location or Frequency column exits 1 with "File Open error." and writes no
  // output. Missing inputs and an output not ending in .csv also exit 1, while a diff given a
  // single file (here one that does not exist) exits 2.
  void fileErrorsExitWithOne() {
    const QString csv = Path("nocolumns.csv");
    Write(csv, "Name,Offset\nA,0.6\n");
    const QString out = Path("never.480");
    Result r = Run({"import-csv", csv, "-o", out, "--market", "us"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.err.contains("File Open error."));
    QVERIFY(!QFile::exists(out));
    QCOMPARE(Run({"import-csv", Path("missing.csv"), "-o", out, "--market", "us"}).exitCode, 1);
    QCOMPARE(Run({"import-csv", csv, "-o", Path("wrong.txt"), "--market", "us"}).exitCode, 1);
    QCOMPARE(
        Run({"export-csv", Path("missing.480"), "-o", Path("x.csv"), "--market", "us"}).exitCode,
        1);
    QCOMPARE(Run({"diff", Path("missing.480"), Path("missing.480"), "--market", "us"}).exitCode, 1);
    QCOMPARE(Run({"diff", Path("one.480"), "--market", "us"}).exitCode, 2);
  }

  void diffNamesChannelVfoAndMenuItem() {
    // b differs from a in three places: memory channel 12 is emptied, VFO record 1 is replaced,
    // and menu item 12 is set to whichever of "1" and "2" it is not.
    const orb::RadioImage a = orb::testing::FullDocument("1,2,0F,1,,1");
    orb::RadioImage b = a;
    b.SetMemoryRecord(12, "");
    b.SetVfoRecord(1, "2,00146000000,0,0,0,0,0,0,09,0010,09,000600000,,0,,,0,");
    b.SetRadioMenuItem(12, b.GetRadioMenuItem(12) == "1" ? "2" : "1");
    Write(Path("a.480"), orb::WriteConfigFile(a, ""));
    Write(Path("b.480"), orb::WriteConfigFile(b, ""));
    const Result r = Run({"diff", Path("a.480"), Path("b.480"), "--market", "us"});
    QCOMPARE(r.exitCode, 7);
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    // The emptied channel's new column is empty, so its line ends in a tab.
    QCOMPARE(lines[0], "Memory 012\t" + QString::fromLatin1(a.GetMemoryRecord(12).c_str()) + "\t");
    QVERIFY(lines[1].startsWith("VFO 144MHz\t"));
    QVERIFY(lines[1].endsWith("\t2,00146000000,0,0,0,0,0,0,09,0010,09,000600000,,0,,,0,"));
    QVERIFY(lines[2].startsWith("Radio menu 12\t"));
  }

  // A CSV follows Save As for its kind before anything is read: it must end in .csv, and it is
  // never one of the command's inputs (a link to the document included). "-o -" is standard
  // output, not a file named "-".
  void csvOutputsFollowSaveAs() {
    const std::string document =
        orb::WriteConfigFile(orb::testing::FullDocument("1,2,0F,1,,1"), "");
    Write(Path("doc.480"), document);
    // The link target is relative and resolves inside the temporary directory, so link.csv ends in
    // .csv yet names the input document itself.
    QVERIFY(QFile::link(QStringLiteral("doc.480"), Path("link.csv")));
    for (const QString& out : {Path("doc.480"), Path("link.csv"), Path("doc")}) {
      const Result r = Run({"export-csv", Path("doc.480"), "-o", out, "--market", "us"});
      QCOMPARE(r.exitCode, 1);
      QVERIFY2(r.err.contains("File Open error."), qPrintable(r.err));
    }
    QCOMPARE(Bytes(Path("doc.480")), document);
    QVERIFY(!QFile::exists(Path("doc")));

    QProcess process;
    // Started by hand rather than through Run so the working directory can be set; the relative
    // doc.480 and any file named "-" then resolve inside the temporary directory.
    process.setWorkingDirectory(dir_.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", dir_.filePath("config"));
    process.setProcessEnvironment(env);
    process.start(ORB_CLI_PATH, {"export-csv", "doc.480", "-o", "-", "--market", "us"});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
    const QByteArray csv = process.readAllStandardOutput();
    QVERIFY(csv.startsWith("Location,Name,Frequency,"));
    // One header line plus 220 channel rows, each ending in CRLF.
    QCOMPARE(csv.count("\r\n"), 221);
    QVERIFY(!QFile::exists(Path("-")));

    // Nor may an import replace the document it merges into.
    Write(Path("rows.csv"), "Location,Frequency\r\n3,145.500000\r\n");
    const Result into = Run({"import-csv", Path("rows.csv"), "--into", Path("doc.480"), "-o",
                             Path("doc.480"), "--market", "us"});
    QCOMPARE(into.exitCode, 1);
    QVERIFY2(into.err.contains("File Open error."), qPrintable(into.err));
    QCOMPARE(Bytes(Path("doc.480")), document);
  }

  // An import that takes no channel writes nothing; a long report lists the first hundred rows
  // and counts the others; a reason quoting a cell cannot steer the terminal.
  void importReportsAreShortAndInert() {
    // Builds 150 data rows: the first has an escape sequence as its frequency, and the other 149
    // have location 999.
    QByteArray junk = "Location,Frequency\r\n1,\x1b[2J\r\n";
    for (int i = 0; i < 149; ++i) junk += "999,1\r\n";
    const QString csv = Path("junk.csv");
    Write(csv, junk.toStdString());
    const QString out = Path("junk.480");
    const Result r = Run({"import-csv", csv, "-o", out, "--market", "us"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(!QFile::exists(out));
    QVERIFY(!r.err.contains(QChar(0x1b)));
    const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
    // 100 row reasons, the "… and 50 more rows" line, the totals, and the line saying nothing was
    // written.
    QCOMPARE(lines.size(), 103);
    // The escape byte is reported as the four characters \x1b, so it never reaches the terminal.
    QCOMPARE(lines[0], QStringLiteral("Row 2: Frequency \"\\x1b[2J\" is not a number"));
    QCOMPARE(lines[100], QString::fromUtf8("\u2026 and 50 more rows"));
    QCOMPARE(lines[101], QStringLiteral("0 channels taken, 150 rows skipped"));
    QVERIFY2(lines[102].contains("not written"), qPrintable(lines[102]));
  }
};

// QProcess needs only a core application, so no GUI is created.
QTEST_GUILESS_MAIN(CliExchangeTest)
#include "tst_cli_exchange.moc"
