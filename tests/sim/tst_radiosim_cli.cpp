// The two programs together, as a user would run them: orb-q480-radiosim on a pseudo-terminal
// and orb-q480-cli reading from and writing to it.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A running simulator; stopped with SIGTERM when it goes out of scope.
class Simulator {
 public:
  // Starts the simulator binary named by ORB_RADIOSIM and waits up to ten seconds for its first
  // line. Only a line "PORT <path>" sets port_; otherwise Port() stays empty, which each test
  // checks before using it.
  explicit Simulator(const QStringList& arguments) {
    process_.start(QStringLiteral(ORB_RADIOSIM), arguments);
    if (process_.waitForReadyRead(10000)) {
      const QString line = QString::fromUtf8(process_.readLine()).trimmed();
      if (line.startsWith("PORT ")) port_ = line.mid(5);
    }
  }
  // terminate sends SIGTERM; a simulator still running after five seconds is killed.
  ~Simulator() {
    process_.terminate();
    if (!process_.waitForFinished(5000)) process_.kill();
  }
  const QString& Port() const { return port_; }

 private:
  QProcess process_;
  QString port_;
};

// An exitCode of -1 means the program timed out or did not exit normally; out and err are then
// empty or partial.
struct Run {
  int exitCode = -1;
  QString out;
  QString err;
};

// Runs the program named by ORB_CLI to completion, up to thirty seconds. On a timeout it kills the
// process and returns without reading its output.
Run Cli(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(ORB_CLI), arguments);
  Run run;
  if (!process.waitForFinished(30000)) {
    process.kill();
    return run;
  }
  // A crash gives -1 rather than QProcess's exit code, so no test can mistake it for a real
  // result.
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// Gives an empty array when the file cannot be opened.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// All slots share dir_, a temporary folder. Some slots reuse files another slot or row made there,
// such as eu.480 and clean.480.
class RadioSimCliTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    // Child processes started through QProcess inherit this environment, so the CLI's settings
    // also go into the temporary folder.
    qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toUtf8());
  }

  // Only the us row expects a value on the Limit8 line; the other markets expect it empty.
  void readThenWriteRoundTripsADocument_data() {
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("limit8");
    QTest::newRow("us") << "us"
                        << "1,2,0F,1,,1"
                        << "00800,01299";
    QTest::newRow("eu") << "eu"
                        << "1,3,07,,,"
                        << "";
    QTest::newRow("jp") << "jp"
                        << "1,0,01,,,"
                        << "";
    QTest::newRow("general") << "general"
                             << "1,1,03,,,"
                             << "";
  }

  // The full simulator lives in its own scope, so it is stopped before the factory one starts. The
  // document read from it is then written to a blank radio and read back, and the two files must
  // match byte for byte.
  void readThenWriteRoundTripsADocument() {
    QFETCH(QString, market);
    QFETCH(QString, type);
    QFETCH(QString, limit8);
    const QString first = dir_.filePath(market + "-first.480");
    const QString again = dir_.filePath(market + "-again.480");
    {
      Simulator full({"--market", market, "--full"});
      QVERIFY(!full.Port().isEmpty());
      const Run read = Cli({"read", "--port", full.Port(), "--market", market, "-o", first});
      QCOMPARE(read.exitCode, 0);
      QVERIFY2(read.out.contains("Type: " + type + "\n"), qPrintable(read.out));
      QVERIFY(read.out.contains("Voice: 0\n"));
      // Every band line Limit0 through Limit8 must be printed, even when its value is empty.
      for (int band = 0; band <= 8; ++band)
        QVERIFY(read.out.contains(QString("Limit%1: ").arg(band)));
      QVERIFY(read.out.contains("Limit8: " + limit8 + "\n"));
    }
    // Shows the channel names of the full memory reached the saved file.
    QVERIFY(FileBytes(first).contains("CH199"));
    // A factory radio takes the document, and reading it back gives the same file.
    Simulator blank({"--market", market});
    QCOMPARE(Cli({"write", "--port", blank.Port(), "--market", market, first}).exitCode, 0);
    QCOMPARE(Cli({"read", "--port", blank.Port(), "--market", market, "-o", again}).exitCode, 0);
    QCOMPARE(FileBytes(again), FileBytes(first));
  }

  // An unknown option ends with exit code 2 before any "PORT" line is printed.
  void simulatorRefusesUnknownOptions() {
    QProcess process;
    process.start(QStringLiteral(ORB_RADIOSIM), {"--speed", "9600"});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(process.readAllStandardOutput().isEmpty());
  }

  // Each row gives the simulator's arguments, the CLI's arguments, the exit code and a text its
  // standard error must contain. The codes used: 1 file, 2 option, 3 timeout, 4 wrong radio, 5
  // port.
  void faultsEndWithTheirExitCodeAndMessage_data() {
    QTest::addColumn<QStringList>("simulator");
    QTest::addColumn<QStringList>("cli");  // "PORT" stands for the simulator's port
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // All rows save to the same fault.480, whose absence the test checks afterwards.
    const QString out = dir_.filePath("fault.480");
    QTest::newRow("silent radio") << QStringList{"--mute-after", "20"}
                                  << QStringList{"read", "--port", "PORT", "-o", out} << 3
                                  << "Communication timeout error.";
    // Noise from the ninth answer on: the read asks once more, then gives up, saving nothing.
    QTest::newRow("noisy radio") << QStringList{"--full", "--garbage-after", "8"}
                                 << QStringList{"read", "--port", "PORT", "-o", out} << 3
                                 << "Communication timeout error.";
    QTest::newRow("another model")
        << QStringList{"--id", "XR-Q999"} << QStringList{"read", "--port", "PORT", "-o", out} << 4
        << "The radio is invalid.\nPlease check and try again.";
    // A us simulator receiving an eu document counts as the wrong radio, with the same code as
    // another model's ID.
    QTest::newRow("another market")
        << QStringList{"--market", "us"}
        << QStringList{"write", "--port", "PORT", "--market", "eu", dir_.filePath("eu.480")} << 4
        << "The radio is invalid.\nPlease check and try again.";
    // The simulator still starts with no arguments, but the CLI is pointed at a device path that
    // is not its port.
    QTest::newRow("no such port") << QStringList{}
                                  << QStringList{"read", "--port", "/dev/orb-none", "-o", out} << 5
                                  << "COM port is invalid.\nPlease check and try again.";
    QTest::newRow("no such file") << QStringList{}
                                  << QStringList{"write", "--port", "PORT", "/nonexistent.480"} << 1
                                  << "File Open error.";
    // Only the option's name is checked in the message; the code is 2, as for the simulator's
    // unknown option.
    QTest::newRow("bad speed") << QStringList{} << QStringList{"read", "--port", "PORT", "--speed",
                                                               "4800", "-o",     out}
                               << 2 << "--speed";
  }

  // The CLI must check that the output path can be written before sending any command, so the
  // simulator's command log stays empty.
  void anOutputThatCannotBeWrittenStopsTheReadBeforeItsFirstCommand() {
    const QString log = dir_.filePath("commands.log");
    Simulator radio({"--full", "--log", log});
    QVERIFY(!radio.Port().isEmpty());
    const Run run = Cli({"read", "--port", radio.Port(), "--market", "us", "-o",
                         dir_.filePath("no/such/folder/a.480")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("File Open error."), qPrintable(run.err));
    QCOMPARE(FileBytes(log), QByteArray());
  }

  // eu.480 is made first because the "another market" row writes it.
  void faultsEndWithTheirExitCodeAndMessage() {
    QFETCH(QStringList, simulator);
    QFETCH(QStringList, cli);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QCOMPARE(Cli({"new", "--market", "eu", "-o", dir_.filePath("eu.480")}).exitCode, 0);
    Simulator radio(simulator);
    QVERIFY(!radio.Port().isEmpty());
    // Only list entries that are exactly "PORT" are replaced; the anchored pattern leaves paths
    // containing the word alone.
    cli.replaceInStrings(QRegularExpression("^PORT$"), radio.Port());
    // Rows that name no market default to us.
    if (!cli.contains("--market"))
      cli << "--market"
          << "us";
    const Run run = Cli(cli);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // A failed read must not leave a partial output file behind.
    if (exitCode != 1 && cli.contains("-o")) QVERIFY(!QFile::exists(dir_.filePath("fault.480")));
  }

  // Each damage option takes an answer number first, then a position or line. The rows with exit
  // code 0 must be mended, giving the same file as an undamaged read.
  void aDamagedAnswerIsMendedOrTheReadSavesNothing_data() {
    QTest::addColumn<QStringList>("damage");
    QTest::addColumn<int>("exitCode");
    // Answer 15 is the first channel's "MR 0,0,001" (a memory channel with data).
    QTest::newRow("stray N before a channel") << QStringList{"--inject-line", "15", "N"} << 0;
    QTest::newRow("lone carriage return") << QStringList{"--inject-line", "15", ""} << 0;
    QTest::newRow("blank in a frequency") << QStringList{"--flip", "15", "14"} << 0;
    QTest::newRow("frequency one digit short") << QStringList{"--drop", "15", "14"} << 0;
    QTest::newRow("cut after the channel number") << QStringList{"--split", "15", "10"} << 0;
    // The answer to "TC 1" never ends: the radio counts as silent.
    QTest::newRow("carriage return lost") << QStringList{"--drop", "1", "4"} << 3;
  }

  // The undamaged reference file is read only once and reused by later rows.
  void aDamagedAnswerIsMendedOrTheReadSavesNothing() {
    QFETCH(QStringList, damage);
    QFETCH(int, exitCode);
    const QString clean = dir_.filePath("clean.480");
    if (!QFile::exists(clean)) {
      Simulator radio({"--full"});
      QCOMPARE(Cli({"read", "--port", radio.Port(), "--market", "us", "-o", clean}).exitCode, 0);
    }
    const QString out = dir_.filePath("damaged.480");
    // Removes the previous row's output, so the existence check and comparison below reflect this
    // row alone.
    QFile::remove(out);
    Simulator radio(QStringList{"--full"} + damage);
    QVERIFY(!radio.Port().isEmpty());
    const Run run = Cli({"read", "--port", radio.Port(), "--market", "us", "-o", out});
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0) {
      QCOMPARE(FileBytes(out), FileBytes(clean));
    } else {
      QVERIFY(!QFile::exists(out));
      // The time-out message once, and under it what to check.
      QCOMPARE(run.err.count("Communication timeout error."), 1);
      QVERIFY2(run.err.contains("check that the radio is on"), qPrintable(run.err));
    }
  }

  void aWriteWhoseAnswersWereGarbledIsReadBack() {
    const QString document = dir_.filePath("garbled.480");
    QCOMPARE(Cli({"new", "--market", "us", "-o", document}).exitCode, 0);
    // One echo garbled on the way back: the radio took everything, and the read-back says so.
    {
      // A flip in answer 30 garbles one echo; the write still succeeds, and its read-back confirms
      // the radio holds the document.
      Simulator radio({"--flip", "30", "0"});
      const Run run = Cli({"write", "--port", radio.Port(), "--market", "us", document});
      QCOMPARE(run.exitCode, 0);
      QVERIFY2(run.err.contains("garbled") && run.err.contains("the radio holds the document"),
               qPrintable(run.err));
    }
    // Noise from the 200th answer on: the write does not end as done. One message, not one per
    // run of the transfer.
    {
      // Noise from answer 200 on must fail the write, with the timeout message printed once, not
      // once per retry.
      Simulator radio({"--garbage-after", "200"});
      const Run run = Cli({"write", "--port", radio.Port(), "--market", "us", document});
      QVERIFY(run.exitCode != 0);
      QCOMPARE(run.err.count("Communication timeout error."), 1);
    }
    // "write --verify" with a radio that falls silent during the read-back: the one time-out is
    // reported once, by the run it ended.
    {
      // Silence from answer 450 falls in the verify read-back; the run ends with exit code 3 and a
      // single timeout message.
      Simulator radio({"--mute-after", "450"});
      const Run run =
          Cli({"write", "--verify", "--port", radio.Port(), "--market", "us", document});
      QCOMPARE(run.exitCode, 3);
      QCOMPARE(run.err.count("Communication timeout error."), 1);
    }
    // A clean line: no read-back.
    {
      // With no faults, no garbled echo means no read-back and no "garbled" text.
      Simulator radio({});
      const Run run = Cli({"write", "--port", radio.Port(), "--market", "us", document});
      QCOMPARE(run.exitCode, 0);
      QVERIFY2(!run.err.contains("garbled"), qPrintable(run.err));
    }
  }

  // XDG_DATA_HOME points the CLI's data folder at a fresh temporary folder. One complete read must
  // leave exactly one radio-*.480 backup there, identical to the output file.
  void everyCompleteReadIsKeptAsABackup() {
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString out = dir_.filePath("backed-up.480");
    Simulator radio({"--full"});
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", data.path());
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(ORB_CLI),
              {"read", "--port", radio.Port(), "--market", "us", "-o", out});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    const QDir backups(data.filePath("TALVERN/ORB-Q480/Radio backups"));
    const QStringList kept = backups.entryList({"radio-*.480"}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(FileBytes(backups.filePath(kept[0])), FileBytes(out));

    // A data folder that cannot be written: the read is done all the same, with one line said.
    QFile blocker(data.filePath("blocked"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    env.insert("XDG_DATA_HOME", blocker.fileName());
    cli.setProcessEnvironment(env);
    // Removes the first output, so the existence check proves the second read wrote the file
    // despite the failed backup.
    QFile::remove(out);
    cli.start(QStringLiteral(ORB_CLI),
              {"read", "--port", radio.Port(), "--market", "us", "-o", out});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    QVERIFY(QFile::exists(out));
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    QCOMPARE(err.count("radio backup could not be kept"), 1);
  }

  void verifyFindsAChannelChangedBehindTheDocumentsBack() {
    // The radio's full memory becomes the document; then one channel of the document changes.
    const QString full = dir_.filePath("verify-full.480");
    {
      Simulator radio({"--market", "us", "--full"});
      QVERIFY(!radio.Port().isEmpty());
      QCOMPARE(Cli({"read", "--port", radio.Port(), "--market", "us", "-o", full}).exitCode, 0);
    }
    QByteArray changed = FileBytes(full);
    // The document has one line per channel starting with its number and a tab. "\n005\t" is five
    // bytes, so at + 5 is channel 5's 11-digit frequency, which the next line replaces.
    const qsizetype at = changed.indexOf("\n005\t");
    QVERIFY(at > 0);
    changed.replace(at + 5, 11, "00146520000");
    const QString edited = dir_.filePath("verify-edited.480");
    {
      QFile file(edited);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(changed);
    }

    // --from loads the simulator's memory from the unedited document.
    Simulator radio({"--market", "us", "--from", full});
    Run same = Cli({"verify", "--port", radio.Port(), "--market", "us", full});
    QCOMPARE(same.exitCode, 0);
    QCOMPARE(same.out, QString());
    Run differs = Cli({"verify", "--port", radio.Port(), "--market", "us", edited});
    // Exit code 7 means the radio differs. Standard output lists the one differing entry, with its
    // kind and number, and the radio's own record.
    QCOMPARE(differs.exitCode, 7);
    QVERIFY(differs.out.startsWith("Memory 005\t005,00146520000,"));
    QCOMPARE(differs.out.count('\n'), 1);
    QVERIFY(differs.err.contains("differs from the document in 1 entries"));
    // Writing with --verify puts the edited channel into the radio and finds it there.
    Run written = Cli({"write", "--verify", "--port", radio.Port(), "--market", "us", edited});
    QCOMPARE(written.exitCode, 0);
    QCOMPARE(written.out, QString());
    // Once the edited channel is written, the radio no longer matches the original document.
    QCOMPARE(Cli({"verify", "--port", radio.Port(), "--market", "us", full}).exitCode, 7);
  }

 private:
  // Removed with everything in it when the test object is destroyed.
  QTemporaryDir dir_;
};

// Runs the slots without a GUI application object, since only processes and files are used.
QTEST_GUILESS_MAIN(RadioSimCliTest)
#include "tst_radiosim_cli.moc"
