// orb-q480-cli new / import, run as a separate process the way scripts use it.

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "file/ConfigFile.h"
#include "file/FileIo.h"
#include "image/FactoryDefaults.h"
#include "image/MarketType.h"

namespace {

struct Result {
  int exitCode;
  QString err;
};

}  // namespace

class CliDocumentTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QString configHome_;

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
    if (!orb::LoadFileBytes(path, bytes)) return "<unreadable>";
    return bytes;
  }
  QString StoreFile() const { return configHome_ + "/TALVERN/ORB-Q480.conf"; }

 private slots:
  void init() {
    configHome_ =
        dir_.filePath("config-" + QString::number(QRandomGenerator::global()->generate()));
  }

  void newWritesTheFactoryDocumentOfEachMarket_data() {
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("type");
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
    QCOMPARE(Bytes(out), orb::WriteConfigFile(expected, ""));
    // The command line changes nothing in the user's settings.
    QVERIFY(!QFile::exists(StoreFile()));
  }

  void marketComesFromTheStoredTypeWhenNotGiven() {
    {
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
    QVERIFY(!QFile::exists(Path("x.480")));
  }

  void importTurnsACompanionFileIntoADocument() {
    const QString in = Path("hand.q4");
    QFile file(in);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "Q4\r\nhandheld\r\nMEMORY\r\n"
        "012\t00145500000\t3\t0\t0\t1\t0\t\t12\t\t09\t000600000\t1\t0\t\t\t\tRPT\r\n");
    file.close();
    const QString out = Path("hand.480");
    QCOMPARE(Run({"import", in, "--market", "general", "-o", out}).exitCode, 0);
    const std::string bytes = Bytes(out);
    QVERIFY(
        bytes.rfind(
            "COMMENT\r\nhandheld\r\nMEMORY DATA\r\n012\t00145500000\t3\t0\t0\t1\t0\t0\t12\t0010\t",
            0) == 0);
  }

  void fileErrorsExitWithOne() {
    Result r = Run({"import", Path("missing.q4"), "--market", "us", "-o", Path("m.480")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.err.contains("File Open error."));
    QVERIFY(!QFile::exists(Path("m.480")));
    r = Run({"new", "--market", "us", "-o", Path("no/such/folder/a.480")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.err.contains("File write error."));
  }

  void fullDiskKeepsTheOldFile() {
    // A tiny tmpfs, filled up, makes the write fail half-way; the old file must stay whole.
    const QString mountPoint = Path("tiny");
    QDir().mkpath(mountPoint);
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", mountPoint}) != 0)
      QSKIP("cannot mount a small tmpfs here (needs root)");
    const QString out = mountPoint + "/a.480";
    {
      QFile old(out);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("old document");
    }
    {
      QFile filler(mountPoint + "/filler");
      QVERIFY(filler.open(QIODevice::WriteOnly));
      const QByteArray block(1024, 'x');
      while (filler.write(block) == block.size() && filler.flush()) {
      }
    }
    const Result r = Run({"new", "--market", "us", "-o", out});
    const std::string left = Bytes(out);
    QProcess::execute("umount", {mountPoint});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("File write error."), qPrintable(r.err));
    QCOMPARE(left, std::string("old document"));
  }
};

QTEST_GUILESS_MAIN(CliDocumentTest)
#include "tst_cli_document.moc"
