// orb-q480-cli: the document, file and transfer code of ORB-Q480 without windows.

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/CliSupport.h"
#include "cli/DocumentCommands.h"
#include "cli/ExchangeCommands.h"
#include "cli/ListingCommands.h"
#include "cli/TransferCommands.h"

namespace {

// One entry of the dispatch table. `name` must equal argv[1] exactly, `synopsis` is printed by the
// help texts, and `run` receives the arguments after the command name and returns the exit code.
struct Command {
  const char* name;
  const char* synopsis;
  std::function<int(const std::vector<std::string>&)> run;
};

// Built once on first use and shared by PrintHelp and main. Help lists the commands in this order.
const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"new", "new -o OUT.480", orb::cli::RunNew},
      {"import", "import IN.q4 -o OUT.480", orb::cli::RunImport},
      {"read",
       "read --port DEV [--speed 9600|19200|38400|57600] [--mode all|memory|menu] -o OUT.480",
       orb::cli::RunRead},
      {"write",
       "write --port DEV [--speed 9600|19200|38400|57600] [--mode all|memory|menu] [--verify] "
       "IN.480",
       orb::cli::RunWrite},
      {"verify",
       "verify --port DEV [--speed 9600|19200|38400|57600] [--mode all|memory|menu] IN.480",
       orb::cli::RunVerify},
      {"sort", "sort --by frequency|name IN.480 -o OUT.480", orb::cli::RunSort},
      {"listing", "listing IN.480 [--pdf OUT.pdf | -o OUT.txt|-]", orb::cli::RunListing},
      {"export-csv", "export-csv IN.480 -o OUT.csv|-", orb::cli::RunExportCsv},
      {"import-csv", "import-csv IN.csv [--into BASE.480] -o OUT.480", orb::cli::RunImportCsv},
      {"diff", "diff A.480 B.480", orb::cli::RunDiff},
  };
  return commands;
}

// Explicit help goes to standard output; help after a usage error goes to standard error.
void PrintHelp(std::ostream& out) {
  out << "usage: orb-q480-cli COMMAND [options]\n\ncommands:\n";
  for (const Command& c : Commands()) out << "  " << c.synopsis << "\n";
  out << "\nmarket type: --market us|eu|jp|general or --type STRING; without either, the\n"
         "program's stored market type.\n"
         "exit codes: 0 done, 1 file error, 2 usage, 3 communication time-out, 4 wrong radio or\n"
         "market, 5 port unusable, 6 cancelled or serial error, 7 differences found (diff,\n"
         "write --verify)\n";
}

// Painting the listing's PDF needs fonts, so that command runs on a GUI application without a
// display; everything else needs only the core.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv) {
  // Only "listing" with a literal "--pdf" somewhere after it takes the GUI application. Example:
  // "listing a.480 --pdf out.pdf" does, and "listing a.480 -o -" does not.
  const bool pdf = argc > 2 && std::strcmp(argv[1], "listing") == 0 &&
                   std::any_of(argv + 2, argv + argc,
                               [](const char* a) { return std::strcmp(a, "--pdf") == 0; });
  if (!pdf) return std::make_unique<QCoreApplication>(argc, argv);
  // The offscreen platform is set only when none is already set, so a user's choice is kept. It
  // must be set before the QGuiApplication is constructed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
  // The application is created before any argument check and lives until main returns, so every
  // command runs with it in place.
  const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv);
  if (argc < 2) {
    PrintHelp(std::cerr);
    return orb::cli::kUsage;
  }
  const std::string name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    PrintHelp(std::cout);
    return orb::cli::kDone;
  }
  // Everything after the command name goes to the command.
  std::vector<std::string> rest(argv + 2, argv + argc);
  for (const Command& c : Commands()) {
    if (name != c.name) continue;
    // "--help" anywhere among a command's arguments prints that command's synopsis instead of
    // running it. For example, "diff --help" prints usage and exits with kDone.
    if (std::find(rest.begin(), rest.end(), "--help") != rest.end()) {
      std::cout << "usage: orb-q480-cli " << c.synopsis << "\n";
      return orb::cli::kDone;
    }
    return c.run(rest);
  }
  // An unknown command prints the error, then the full help on standard error, and exits with the
  // usage code.
  orb::cli::PrintError("unknown command '" + name + "'");
  PrintHelp(std::cerr);
  return orb::cli::kUsage;
}
