// orb-q480-cli new, import, sort and listing, run as separate processes the way scripts use them.

#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include "file/ConfigFile.h"
#include "file/FileIo.h"
#include "image/FactoryDefaults.h"
#include "image/MarketType.h"
#include "image/RadioImage.h"
#include "support/SpecialFiles.h"

namespace {

// Runs the command-line program as a separate process for each case and checks its exit code, its
// standard error text and the bytes it leaves on disk. XDG_CONFIG_HOME points at a fresh folder
// for each case, so stored settings are seen only when a case writes them. Run collects the exit
// code and standard error, Path places every file in one temporary directory, and Bytes reads a
// file back through the library's loader. Expected documents are built in-process with
// FactoryDocument and WriteConfigFile so that outputs can be compared byte for byte. The cases
// treat exit code 0 as success, 1 as a file error and 2 as a usage error. Some cases build a pipe,
// a device node, a symlink or a tmpfs mount, and the mount is skipped when it fails.
struct Result {
  int exitCode;
  QString err;
};

}  // namespace

class CliDocumentTest : public QObject {
  Q_OBJECT

 private:
  // One temporary directory serves the whole test object, so files left by one case or data row
  // are still there for the next; only the config folder changes per case.
  QTemporaryDir dir_;
  QString configHome_;

  // Waits up to 20 seconds; on a timeout it returns exit code -1 and a marker text, so the checks
  // fail instead of hanging. Standard output is not returned, only standard error.
  Result Run(const QStringList& args) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", configHome_);
    process.setProcessEnvironment(env);
    process.start(ORB_CLI_PATH, args);
    if (!process.waitForFinished(20000)) return {-1, "did not finish"};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
  }
  QString Path(const QString& name) const { return dir_.filePath(name); }
  std::string Bytes(const QString& path) {
    std::string bytes;
    // A marker string on failure makes a byte comparison fail visibly instead of matching an empty
    // expectation.
    if (!orb::LoadFileBytes(path, bytes).ok) return "<unreadable>";
    return bytes;
  }
  // The settings file the program would use under the per-case XDG_CONFIG_HOME; cases either seed
  // it or check that it was never created.
  QString StoreFile() const { return configHome_ + "/TALVERN/ORB-Q480.conf"; }

 private slots:
  void init() {
    // A random number gives each case its own config folder, so Type settings stored by an earlier
    // case are never read.
    configHome_ =
        dir_.filePath("config-" + QString::number(QRandomGenerator::global()->generate()));
  }

  void newWritesTheFactoryDocumentOfEachMarket_data() {
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("type");
    // One data row per entry of kMarketChoices, named by its cliName, carrying the market name
    // passed on the command line and the type string used to build the expected document.
    for (const orb::MarketChoice& c : orb::kMarketChoices)
      QTest::newRow(c.cliName) << QString(c.cliName) << QString(c.typeString);
  }
  void newWritesTheFactoryDocumentOfEachMarket() {
    QFETCH(QString, market);
    QFETCH(QString, type);
    const QString out = Path(market + ".480");
    const Result r = Run({"new", "--market", market, "-o", out});
    QCOMPARE(r.exitCode, 0);
    const orb::RadioImage expected = orb::FactoryDocument(type.toStdString());
    // The expected bytes use an empty comment, which is what "new" is expected to write.
    QCOMPARE(Bytes(out), orb::WriteConfigFile(expected, ""));
    // The command line changes nothing in the user's settings.
    QVERIFY(!QFile::exists(StoreFile()));
  }

  void marketComesFromTheStoredTypeWhenNotGiven() {
    {
      // The braces end QSettings before Run starts, so the value is written out before the child
      // process reads the file.
      QSettings settings(StoreFile(), QSettings::IniFormat);
      settings.setValue("Type", "1,3,07,,,");
    }
    const QString out = Path("stored.480");
    QCOMPARE(Run({"new", "-o", out}).exitCode, 0);
    const std::string bytes = Bytes(out);
    // Europe writes nine narrow flags and a 1.6 MHz UHF offset.
    QVERIFY(bytes.find("\t001600000\t") != std::string::npos);
    QVERIFY(bytes.find("AEROLINK MENU") == std::string::npos);
  }

  void usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // Fails because there is no --market and this case's fresh config folder has no stored Type.
    QTest::newRow("no market anywhere")
        << QStringList{"new", "-o", Path("x.480")} << "no market type";
    QTest::newRow("unknown market")
        << QStringList{"new", "--market", "mars", "-o", Path("x.480")} << "unknown market";
    QTest::newRow("no output") << QStringList{"new", "--market", "us"} << "usage";
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << "unknown command";
    QTest::newRow("option without value") << QStringList{"new", "--market"} << "needs a value";
  }
  void usageErrors() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const Result r = Run(args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    // x.480 is named by several rows, so each row also shows that no usage error creates the
    // output.
    QVERIFY(!QFile::exists(Path("x.480")));
  }

  void importTurnsACompanionFileIntoADocument() {
    const QString in = Path("hand.q4");
    QFile file(in);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Fields 8 and 10 of the record are empty here; the expected output below shows them written
    // as 0 and 0010.
    file.write(
        "Q4\r\nhandheld\r\nMEMORY\r\n"
        "012\t00145500000\t3\t0\t0\t1\t0\t\t12\t\t09\t000600000\t1\t0\t\t\t\tRPT\r\n");
    file.close();
    const QString out = Path("hand.480");
    QCOMPARE(Run({"import", in, "--market", "general", "-o", out}).exitCode, 0);
    const std::string bytes = Bytes(out);
    // rfind with position 0 is a starts-with test: the document must begin with the comment, the
    // name line and the filled-in record.
    QVERIFY(
        bytes.rfind(
            "COMMENT\r\nhandheld\r\nMEMORY DATA\r\n012\t00145500000\t3\t0\t0\t1\t0\t0\t12\t0010\t",
            0) == 0);
  }

  void fileErrorsExitWithOne() {
    // A missing input gives exit code 1 and creates no output file.
    Result r = Run({"import", Path("missing.q4"), "--market", "us", "-o", Path("m.480")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.err.contains("File Open error."));
    QVERIFY(!QFile::exists(Path("m.480")));
  }

  // Output documents follow Save As: a name without the .480 extension and a file that cannot be
  // created are refused before anything is done; only a write failing part-way is a write error.
  void outputDocumentsFollowSaveAs_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("out");
    const QString in = Path("in.480");
    QTest::newRow("new to .txt") << QStringList{"new", "--market", "us", "-o", Path("x.txt")}
                                 << Path("x.txt");
    QTest::newRow("new without extension")
        << QStringList{"new", "--market", "us", "-o", Path("x")} << Path("x");
    QTest::newRow("new into a missing folder")
        << QStringList{"new", "--market", "us", "-o", Path("no/such/folder/a.480")}
        << Path("no/such/folder/a.480");
    // Empty out skips the existence check, because folder.480 is made as a directory before each
    // row and so always exists.
    QTest::newRow("new onto a folder")
        << QStringList{"new", "--market", "us", "-o", Path("folder.480")} << QString();
    QTest::newRow("sort to .csv") << QStringList{"sort",     "--by", "name", in,
                                                 "--market", "us",   "-o",   Path("s.csv")}
                                  << Path("s.csv");
    // The port cannot be opened, yet "File Open error." is expected, so the output name must be
    // checked before the port is used.
    QTest::newRow("read to .txt before the port is touched")
        << QStringList{"read", "--port", "/dev/null/none", "--market", "us", "-o", Path("r.txt")}
        << Path("r.txt");
  }
  void outputDocumentsFollowSaveAs() {
    QFETCH(QStringList, args);
    QFETCH(QString, out);
    // Created before every row; mkpath succeeds when the folder already exists.
    QDir().mkpath(Path("folder.480"));
    orb::RadioImage image = orb::FactoryDocument("1,2,0F,1,,1");
    // in.480 is the input for the "sort" row.
    orb::SaveFileBytes(Path("in.480"), orb::WriteConfigFile(image, ""));
    const Result r = Run(args);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("File Open error."), qPrintable(r.err));
    if (!out.isEmpty()) QVERIFY(!QFile::exists(out));
  }

  void savingNeverReplacesAPipeOrADevice() {
    const QString pipe = Path("pipe.480");
    const QString device = Path("device.480");
    QVERIFY(orb::test::MakePipe(pipe));
    QVERIFY(orb::test::MakeDevice(device));
    // Both special files are tried in turn with the same expectation.
    for (const QString& target : {pipe, device}) {
      const Result r = Run({"new", "--market", "us", "-o", target});
      QCOMPARE(r.exitCode, 1);
      QVERIFY2(r.err.contains("File Open error."), qPrintable(r.err));
    }
    // The targets keep their file kind, so saving did not replace them with regular files.
    QCOMPARE(orb::test::KindOf(pipe), unsigned{S_IFIFO});
    QCOMPARE(orb::test::KindOf(device), unsigned{S_IFCHR});
  }

  void savingThroughALinkKeepsTheLinkAndThePermissions() {
    const QString real = Path("real.480");
    const QString link = Path("link.480");
    {
      QFile file(real);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("old");
    }
    // The target is relative, so the link resolves to real.480 in the same folder.
    QVERIFY(QFile::link(QStringLiteral("real.480"), link));
    // Read-only for everybody: only root may save over it, and it stays read-only.
    QVERIFY(::chmod(QFile::encodeName(real).constData(), 0444) == 0);
    const Result r = Run({"new", "--market", "us", "-o", link});
    // Without root the save is refused and the real file keeps its bytes; root ignores the
    // read-only mode and takes the second path.
    if (::geteuid() != 0) {
      QCOMPARE(r.exitCode, 1);
      QVERIFY2(r.err.contains("File Open error."), qPrintable(r.err));
      QCOMPARE(Bytes(real), std::string("old"));
      return;
    }
    QCOMPARE(r.exitCode, 0);
    // As root the link stays a link to real.480, the new document goes into real.480, and its mode
    // stays 0444.
    QCOMPARE(QFileInfo(link).symLinkTarget(), QFileInfo(real).absoluteFilePath());
    QVERIFY(Bytes(real).rfind("COMMENT\r\n", 0) == 0);
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(real).constData(), &st) == 0);
    QCOMPARE(st.st_mode & 07777, mode_t{0444});
  }

  void importRefusesAFileLargerThanAnyDocument() {
    const QString in = Path("huge.q4");
    {
      QFile file(in);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("Q4\r\nhandheld\r\nMEMORY\r\n");
      // Four MiB of newlines after a valid header make the file larger than the program accepts.
      file.write(QByteArray(4 * 1024 * 1024, '\n'));
    }
    const Result r = Run({"import", in, "--market", "us", "-o", Path("huge.480")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("File Open error."), qPrintable(r.err));
    QVERIFY(!QFile::exists(Path("huge.480")));
  }

  void sortWritesTheSortedDocument() {
    orb::RadioImage image = orb::FactoryDocument("1,1,03,,,");
    // Worked case: sorting by name puts Alpha (slot 9) first and Zed (slot 7) second, then the
    // unnamed slot 12; records are renumbered 001 to 003 and slot 9 is left empty.
    image.SetMemoryRecord(7, "007,00145500000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,Zed");
    image.SetMemoryRecord(9, "009,00144500000,3,0,0,0,0,0,09,0010,09,000600000,1,0,,,,Alpha");
    image.SetMemoryRecord(12, "012,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,");
    QVERIFY(orb::SaveFileBytes(Path("unsorted.480"), orb::WriteConfigFile(image, "club")).ok);
    const Result r = Run({"sort", "--by", "name", Path("unsorted.480"), "--market", "general", "-o",
                          Path("SORTED.480")});
    QCOMPARE(r.exitCode, 0);
    orb::RadioImage sorted = orb::FactoryDocument("1,1,03,,,");
    std::string comment;
    // Fills sorted in place and hands back the stored comment through the last argument.
    orb::ReadConfigFile(Bytes(Path("SORTED.480")), sorted, comment);
    QCOMPARE(comment, std::string("club"));
    QCOMPARE(sorted.GetMemoryRecord(1),
             std::string("001,00144500000,3,0,0,0,0,0,09,0010,09,000600000,1,0,,,,Alpha"));
    QCOMPARE(sorted.GetMemoryRecord(2),
             std::string("002,00145500000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,Zed"));
    QCOMPARE(sorted.GetMemoryRecord(3),
             std::string("003,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,"));
    QCOMPARE(sorted.GetMemoryRecord(9), std::string());
    // An unknown sort key is a usage error, exit code 2.
    QCOMPARE(Run({"sort", "--by", "colour", Path("unsorted.480"), "--market", "general", "-o",
                  Path("x.480")})
                 .exitCode,
             2);
  }

  void listingPrintsPagesAsTextOrPdf() {
    orb::RadioImage image = orb::FactoryDocument("1,2,0F,1,,1");
    // 120 filled channels are enough for at least three text pages.
    for (int slot = 1; slot <= 120; ++slot)
      image.SetMemoryRecord(slot, orb::MemoryChannelName(slot) +
                                      ",00146520000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,");
    const QString in = Path("listed.480");
    QVERIFY(orb::SaveFileBytes(in, orb::WriteConfigFile(image, "")).ok);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", configHome_);
    process.setProcessEnvironment(env);
    process.start(ORB_CLI_PATH, {"listing", in, "--market", "us"});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
    // Pages are separated by form feeds.
    const QList<QByteArray> pages = process.readAllStandardOutput().split('\f');
    QVERIFY(pages.size() >= 3);
    const QByteArray caption = "ORB-Q480 [" + QFileInfo(in).absoluteFilePath().toLocal8Bit() + "]";
    for (qsizetype p = 0; p < pages.size(); ++p) {
      QList<QByteArray> lines = pages[p].split('\n');
      // Every page after the first starts on the line after its form feed.
      if (p > 0) QCOMPARE(lines.takeFirst(), QByteArray());
      // The final newline leaves an empty last element; without it a page holds at most 60 lines,
      // the first being the caption.
      QCOMPARE(lines.takeLast(), QByteArray());
      QVERIFY(lines.size() <= 60);
      QCOMPARE(lines[0], caption);
    }
    // 120 channels: line 59 of page 1 holds channel 057, page 2 goes on at line 2.
    QVERIFY(pages[0].split('\n')[59].startsWith("057 146.520MHz"));
    QVERIFY(pages[1].split('\n')[1 + 2].startsWith("058 146.520MHz"));

    const QString pdf = Path("listed.pdf");
    QCOMPARE(Run({"listing", in, "--market", "us", "--pdf", pdf}).exitCode, 0);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    int pdfPages = 0;
    // Counts "/Type /Page" entries; the character at offset 11, just past those 11 bytes, is "s"
    // for the "/Type /Pages" tree entry, which is not a page.
    for (qsizetype at = bytes.indexOf("/Type /Page"); at >= 0;
         at = bytes.indexOf("/Type /Page", at + 1))
      if (bytes.mid(at + 11, 1) != "s") ++pdfPages;
    // The PDF must have exactly as many pages as the text listing.
    QCOMPARE(pdfPages, int(pages.size()));

    // A PDF in a missing folder and a missing input both give exit code 1.
    const Result r = Run({"listing", in, "--market", "us", "--pdf", Path("no/such/x.pdf")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("File Open error."), qPrintable(r.err));
    QCOMPARE(Run({"listing", Path("missing.480"), "--market", "us"}).exitCode, 1);
  }

  void everyCommandAnswersHelp_data() {
    QTest::addColumn<QString>("command");
    for (const char* c : {"new", "import", "read", "write", "sort", "listing"})
      QTest::newRow(c) << QString::fromLatin1(c);
  }
  void everyCommandAnswersHelp() {
    QFETCH(QString, command);
    QProcess process;
    // No XDG_CONFIG_HOME is set here; help must not depend on settings.
    process.start(ORB_CLI_PATH, {command, "--help"});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
    // Help goes to standard output and begins with "usage: orb-q480-cli" and the command name.
    QVERIFY(process.readAllStandardOutput().startsWith("usage: orb-q480-cli " + command.toLatin1() +
                                                       " "));
  }

  // Every output, not only documents: a write that fails part-way keeps the old file whole and
  // says why.
  void fullDiskKeepsTheOldFile_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("name");
    QTest::newRow("document") << QStringList{"new", "--market", "us", "-o"} << "a.480";
    QTest::newRow("pdf listing") << QStringList{"listing", Path("in.480"), "--market", "us",
                                                "--pdf"}
                                 << "a.pdf";
    QTest::newRow("csv") << QStringList{"export-csv", Path("in.480"), "--market", "us", "-o"}
                         << "a.csv";
  }
  void fullDiskKeepsTheOldFile() {
    QFETCH(QStringList, args);
    QFETCH(QString, name);
    // in.480 is the input for the listing and CSV rows.
    QVERIFY(orb::SaveFileBytes(Path("in.480"),
                               orb::WriteConfigFile(orb::FactoryDocument("1,2,0F,1,,1"), "x"))
                .ok);
    // A tiny tmpfs, filled up, makes the write fail half-way; the old file must stay whole.
    const QString mountPoint = Path("tiny");
    QDir().mkpath(mountPoint);
    // execute returns mount's exit code; any failure skips the case.
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", mountPoint}) != 0)
      QSKIP("cannot mount a small tmpfs here (needs root)");
    const QString out = mountPoint + "/" + name;
    {
      QFile old(out);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("old output");
    }
    {
      QFile filler(mountPoint + "/filler");
      QVERIFY(filler.open(QIODevice::WriteOnly));
      const QByteArray block(1024, 'x');
      // Writes 1 KiB blocks until a write or flush comes up short, so the tmpfs is full before the
      // program runs.
      while (filler.write(block) == block.size() && filler.flush()) {
      }
    }
    // The target path is appended after "-o" or "--pdf", which end every row's arguments.
    const Result r = Run(args << out);
    const std::string left = Bytes(out);
    // The leftover bytes are read before unmounting, and the unmount comes before the checks so a
    // failing check does not leave the mount behind.
    QProcess::execute("umount", {mountPoint});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("File write error."), qPrintable(r.err));
    // The system's reason, not "Unknown error".
    QVERIFY2(r.err.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(r.err));
    QCOMPARE(left, std::string("old output"));
  }

  // A PDF or text listing follows Save As for its kind, before the document is even read: the
  // name must end in .pdf (.txt), the document itself is never replaced, a pipe never holds the
  // program, and a good PDF already there stays as it was. "-o -" is standard output.
  void listingOutputsFollowSaveAs_data() {
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<QString>("target");
    // "target" is relative to the temporary directory and names the file each row aims at.
    QTest::newRow("the document as pdf") << QStringList{"--pdf", Path("in.480")} << "in.480";
    QTest::newRow("pdf without .pdf") << QStringList{"--pdf", Path("listing")} << "listing";
    QTest::newRow("pdf onto a pipe") << QStringList{"--pdf", Path("pipe.pdf")} << "pipe.pdf";
    QTest::newRow("pdf in a missing folder")
        << QStringList{"--pdf", Path("no/such/x.pdf")} << "no/such/x.pdf";
    QTest::newRow("text as the document") << QStringList{"-o", Path("in.480")} << "in.480";
    QTest::newRow("text to a link to the document")
        << QStringList{"-o", Path("link.txt")} << "link.txt";
  }
  void listingOutputsFollowSaveAs() {
    QFETCH(QStringList, output);
    QFETCH(QString, target);
    const std::string document = orb::WriteConfigFile(orb::FactoryDocument("1,2,0F,1,,1"), "x");
    QVERIFY(orb::SaveFileBytes(Path("in.480"), document).ok);
    // The pipe and link are removed and made again for each row, since files persist between rows.
    QFile::remove(Path("pipe.pdf"));
    QVERIFY(orb::test::MakePipe(Path("pipe.pdf")));
    QFile::remove(Path("link.txt"));
    QVERIFY(QFile::link(QStringLiteral("in.480"), Path("link.txt")));
    const Result r = Run(QStringList{"listing", Path("in.480"), "--market", "us"} << output);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("File Open error."), qPrintable(r.err));
    // Every row leaves the document byte for byte as it was.
    QCOMPARE(Bytes(Path("in.480")), document);
    QCOMPARE(orb::test::KindOf(Path("pipe.pdf")), unsigned{S_IFIFO});
    // Only targets that did not exist before are checked for absence; in.480, pipe.pdf and
    // link.txt exist in every row.
    if (target == "listing" || target.startsWith("no/")) QVERIFY(!QFile::exists(Path(target)));
  }

  void listingGoesToStandardOutputAndShowsControlCharacters() {
    orb::RadioImage image = orb::FactoryDocument("1,2,0F,1,,1");
    // An escape sequence in the channel name and others in the comment test that control bytes
    // never reach the terminal raw.
    image.SetMemoryRecord(1, "001,00146520000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,A\x1b[2J");
    QVERIFY(orb::SaveFileBytes(Path("esc.480"), orb::WriteConfigFile(image,
                                                                     "\x1b]0;retitled\x07\x1b"
                                                                     "c"))
                .ok);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", configHome_);
    process.setProcessEnvironment(env);
    // Runs in the temporary directory so "esc.480" resolves there and a file named "-" would show
    // up there if "-o -" were taken as a name.
    process.setWorkingDirectory(dir_.path());
    process.start(ORB_CLI_PATH, {"listing", "esc.480", "--market", "us", "-o", "-"});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
    const QByteArray out = process.readAllStandardOutput();
    QVERIFY(!out.contains('\x1b'));
    QVERIFY(!out.contains('\x07'));
    // Control bytes appear as \xNN text, and the comment sits on a line of its own.
    QVERIFY2(out.contains("\n\\x1b]0;retitled\\x07\\x1bc\n"), out.constData());
    QVERIFY2(out.contains("Name:A\\x1b[2J"), out.constData());
    QVERIFY(!QFile::exists(Path("-")));
  }
};

QTEST_GUILESS_MAIN(CliDocumentTest)
#include "tst_cli_document.moc"
