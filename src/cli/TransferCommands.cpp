#include "cli/TransferCommands.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <iostream>

#include "cli/CliSupport.h"
#include "document/DocumentDiff.h"
#include "file/RadioBackup.h"
#include "file/TerminalText.h"
#include "serial/CommTypes.h"
#include "settings/QtSettingsStore.h"
#include "transfer/RadioVerify.h"
#include "transfer/TransferSession.h"

namespace orb::cli {
namespace {

std::atomic<bool> g_interrupted{false};

void OnInterrupt(int) {
  g_interrupted.store(true);
}

struct TransferArgs {
  QString port;
  TBaudRate speed = TBaudRate::___9600bps;
  TransferMode mode = TransferMode::All;
};

bool ParseTransferArgs(const Args& args, TransferArgs& out, std::string& error) {
  if (!args.Has("--port") || args.Get("--port").empty()) {
    error = "--port DEV is required";
    return false;
  }
  out.port = QString::fromLocal8Bit(args.Get("--port").c_str());
  std::string speed = args.Get("--speed", "9600");
  if (speed.size() > 3 && speed.compare(speed.size() - 3, 3, "bps") == 0)
    speed.resize(speed.size() - 3);
  if (speed != "9600" && speed != "19200" && speed != "38400" && speed != "57600") {
    error = "--speed must be 9600, 19200, 38400 or 57600";
    return false;
  }
  out.speed = BaudRateFromSpeedText(speed + "bps");
  const std::string mode = args.Get("--mode", "all");
  if (mode == "all") {
    out.mode = TransferMode::All;
  } else if (mode == "memory") {
    out.mode = TransferMode::Memory;
  } else if (mode == "menu") {
    out.mode = TransferMode::Menu;
  } else {
    error = "--mode must be all, memory or menu";
    return false;
  }
  return true;
}

int ExitCodeOf(TransferSession::Failure failure) {
  switch (failure) {
    case TransferSession::Failure::Timeout:
      return kTimeout;
    case TransferSession::Failure::WrongRadio:
      return kWrongRadio;
    case TransferSession::Failure::PortUnusable:
      return kPortUnusable;
    case TransferSession::Failure::SerialError:
    case TransferSession::Failure::Cancelled:
      return kCancelledOrSerialError;
  }
  return kCancelledOrSerialError;
}

// Runs the session's transfer to its end; returns the exit code.
int RunSession(TransferSession& session, const char* verb) {
  const bool terminal = isatty(STDERR_FILENO) != 0;
  int code = kDone;
  // The handlers live as long as this run: a second run on the same session (a verify after a
  // write) never reaches the first one's finished frame.
  QObject run;
  QObject::connect(&session, &TransferSession::Progress, &run,
                   [terminal, verb](int position, int total) {
                     if (terminal)
                       std::cerr << '\r' << verb << ' ' << position << '/' << total << std::flush;
                   });
  QObject::connect(&session, &TransferSession::Finished, &run, [] { QCoreApplication::exit(0); });
  QObject::connect(&session, &TransferSession::Failed, &run,
                   [&code](TransferSession::Failure failure, const QString& message) {
                     code = ExitCodeOf(failure);
                     QCoreApplication::exit(0);
                     if (failure == TransferSession::Failure::Cancelled)
                       PrintError("cancelled");
                     else
                       PrintError(message.toStdString());
                   });
  // Ctrl+C cancels the transfer as the dialog's Cancel button does.
  g_interrupted = false;
  const auto previousInt = std::signal(SIGINT, OnInterrupt);
  const auto previousTerm = std::signal(SIGTERM, OnInterrupt);
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&session] {
    if (g_interrupted.exchange(false)) session.Cancel();
  });
  watch.start(50);
  QCoreApplication::exec();
  std::signal(SIGINT, previousInt);
  std::signal(SIGTERM, previousTerm);
  if (terminal) std::cerr << '\n';
  return code;
}

}  // namespace

int RunRead(const std::vector<std::string>& argv) {
  Args args;
  TransferArgs transfer;
  std::string error;
  if (!ParseArgs(argv, {"--port", "--speed", "--mode", "-o", "--market", "--type"}, args, error) ||
      !args.positional.empty() || !args.Has("-o") || !ParseTransferArgs(args, transfer, error)) {
    PrintError(error.empty() ? "usage: read --port DEV [--speed S] [--mode M] -o OUT.480" : error);
    return kUsage;
  }
  // The output is checked before the radio is touched.
  if (!CheckOutputDocument(args.Get("-o"))) return kFileError;
  Document document;
  if (!PrepareFactoryDocument(args, document, error)) {
    PrintError(error);
    return kUsage;
  }
  const RadioImage& image = document.Image();
  QtSettingsStore settings(/*readOnly=*/true);
  TransferSession session(settings);
  session.StartRead(document.Image(), transfer.mode, transfer.port, transfer.speed);
  const int code = RunSession(session, "Reading");
  if (code != kDone) return code;

  document.FinishRadioRead();
  if (!SaveDocument(args.Get("-o"), document)) return kFileError;
  // The radio as it was read, kept apart so that it can be opened again after a wrong write.
  if (QString why; !KeepRadioBackup(document.FileBytes(), &why))
    PrintError("the radio backup could not be kept: " + why.toStdString());
  // What the radio answered, shown so that no answer can steer the terminal.
  std::cout << "Type: " << TerminalText(image.GetMarketTypeRecord()) << '\n';
  std::cout << "Voice: " << TerminalText(image.GetVoiceFlag()) << '\n';
  for (int band = 0; band < kBandCount; ++band)
    std::cout << "Limit" << band << ": " << TerminalText(image.GetBandLimitRecord(band)) << '\n';
  return kDone;
}

namespace {

// Reads the radio into a copy of the document and prints the entries it does not hold: exit 7
// when there are any.
int VerifyRadio(TransferSession& session, const Document& document, const TransferArgs& transfer) {
  RadioImage radio = document.Image();
  session.StartRead(radio, transfer.mode, transfer.port, transfer.speed);
  if (const int code = RunSession(session, "Verifying"); code != kDone) return code;
  const std::vector<DiffEntry> entries = DiffRadio(document.Image(), radio, transfer.mode);
  for (const DiffEntry& e : entries) std::cout << DiffLine(e, document.MarketCode()) << '\n';
  std::cout << std::flush;
  if (entries.empty()) {
    PrintError("the radio holds the document");
    return kDone;
  }
  PrintError("the radio differs from the document in " + std::to_string(entries.size()) +
             " entries");
  return kDifferent;
}

// write and verify share their arguments: the port, speed, mode and IN.480.
int RunWriteOrVerify(const std::vector<std::string>& argv, bool write) {
  Args args;
  TransferArgs transfer;
  std::string error;
  std::vector<std::string> known = {"--port", "--speed", "--mode", "--market", "--type"};
  std::vector<std::string> rest = argv;
  bool verify = !write;
  if (write) {
    // --verify is a switch without a value.
    const auto it = std::find(rest.begin(), rest.end(), "--verify");
    if (it != rest.end()) {
      verify = true;
      rest.erase(it);
    }
  }
  if (!ParseArgs(rest, known, args, error) || args.positional.size() != 1 ||
      !ParseTransferArgs(args, transfer, error)) {
    PrintError(error.empty() ? (write ? "usage: write --port DEV [--speed S] [--mode M] "
                                        "[--verify] IN.480"
                                      : "usage: verify --port DEV [--speed S] [--mode M] IN.480")
                             : error);
    return kUsage;
  }
  Document document;
  if (!PrepareFactoryDocument(args, document, error)) {
    PrintError(error);
    return kUsage;
  }
  if (!OpenDocument(args.positional[0], document)) return kFileError;

  QtSettingsStore settings(/*readOnly=*/true);
  TransferSession session(settings);
  if (write) {
    session.StartWrite(document.Image(), transfer.mode, transfer.port, transfer.speed);
    if (const int code = RunSession(session, "Writing"); code != kDone) return code;
    // Answers garbled on the way back: the radio took every command, but nothing shows that
    // they arrived whole. Reading it back tells.
    if (!verify && session.NoiseCount() > 0) {
      PrintError("the radio's answers were garbled during the write; reading it back to check");
      verify = true;
    }
  }
  return verify ? VerifyRadio(session, document, transfer) : kDone;
}

}  // namespace

int RunWrite(const std::vector<std::string>& argv) {
  return RunWriteOrVerify(argv, true);
}

int RunVerify(const std::vector<std::string>& argv) {
  return RunWriteOrVerify(argv, false);
}

}  // namespace orb::cli
