/*
 * Runs the export-csv, import-csv and diff commands. Each parses its options, checks any output
 * file against its inputs first, then builds documents with PrepareFactoryDocument so that a file
 * read lands in a document of the command line's market type. Results go through SaveOutput, which
 * lets export-csv write to standard output.
 */
#include "cli/ExchangeCommands.h"

#include <QString>
#include <iostream>

#include "cli/CliSupport.h"
#include "document/DocumentDiff.h"
#include "file/CsvChannels.h"
#include "file/FileIo.h"
#include "file/TerminalText.h"

namespace orb::cli {
namespace {

// A document of the command line's market type read from `path`; the exit code when it cannot
// be had.
int LoadDocument(const Args& args, const std::string& path, Document& document) {
  std::string error;
  // The factory document is prepared before the file is opened into it. A market type problem
  // gives the usage code 2, and a file that cannot be opened gives 1.
  if (!PrepareFactoryDocument(args, document, error)) {
    PrintError(error);
    return kUsage;
  }
  return OpenDocument(path, document) ? kDone : kFileError;
}

}  // namespace

int RunExportCsv(const std::vector<std::string>& argv) {
  Args args;
  std::string error;
  if (!ParseArgs(argv, {"-o", "--market", "--type"}, args, error) || args.positional.size() != 1 ||
      !args.Has("-o")) {
    PrintError(error.empty() ? "usage: export-csv IN.480 -o OUT.csv|- [--market M | --type S]"
                             : error);
    return kUsage;
  }
  const std::string out = args.Get("-o");
  // Standard output skips the check, since there is no file to compare with the input.
  if (out != kStandardOutput && !CheckOutput(out, ".csv", {args.positional[0]})) return kFileError;
  Document document;
  if (const int code = LoadDocument(args, args.positional[0], document); code != kDone) return code;
  return SaveOutput(out, ExportMemoryCsv(document.Image())) ? kDone : kFileError;
}

int RunImportCsv(const std::vector<std::string>& argv) {
  Args args;
  std::string error;
  if (!ParseArgs(argv, {"-o", "--into", "--market", "--type"}, args, error) ||
      args.positional.size() != 1 || !args.Has("-o")) {
    PrintError(error.empty() ? "usage: import-csv IN.csv [--into BASE.480] -o OUT.480 "
                               "[--market M | --type S]"
                             : error);
    return kUsage;
  }
  const std::string in = args.positional[0];
  std::vector<std::string> inputs = {in};
  // The base document is an input too, so -o may name neither it nor the CSV.
  if (args.Has("--into")) inputs.push_back(args.Get("--into"));
  const std::string out = args.Get("-o");
  if (!CheckOutputDocument(out, inputs)) return kFileError;
  Document document;
  if (!PrepareFactoryDocument(args, document, error)) {
    PrintError(error);
    return kUsage;
  }
  // Without --into, the CSV rows are applied over the factory defaults.
  if (args.Has("--into") && !OpenDocument(args.Get("--into"), document)) return kFileError;
  std::string bytes;
  if (!LoadFileBytes(QString::fromLocal8Bit(in.c_str()), bytes).ok) {
    PrintError(FileErrorHead() + in);
    return kFileError;
  }
  const CsvImportResult result = ImportMemoryCsv(bytes, document.Image());
  // A problem with the file as a whole stops the command. Problems with single rows only skip
  // those rows.
  if (!result.fileProblem.empty()) {
    PrintError(FileErrorHead() + in + ": " + result.fileProblem);
    return kFileError;
  }
  // Reasons quote the file's cells, which cannot steer the terminal.
  std::cerr << TerminalLines(CsvImportReport(result));
  std::cerr << result.taken << " channels taken, " << result.skippedCount << " rows skipped\n";
  // When no row was taken the output is not written, so an empty or fully rejected CSV changes no
  // file.
  if (result.taken == 0) {
    PrintError("no channel could be imported from " + in + "; " + out + " was not written");
    return kFileError;
  }
  return SaveDocument(out, document) ? kDone : kFileError;
}

int RunDiff(const std::vector<std::string>& argv) {
  Args args;
  std::string error;
  // diff takes no -o, and both documents are read with the same market type.
  if (!ParseArgs(argv, {"--market", "--type"}, args, error) || args.positional.size() != 2) {
    PrintError(error.empty() ? "usage: diff A.480 B.480 [--market M | --type S]" : error);
    return kUsage;
  }
  Document a;
  Document b;
  if (const int code = LoadDocument(args, args.positional[0], a); code != kDone) return code;
  // The first load that fails ends the command with its code, so B is not tried when A fails.
  if (const int code = LoadDocument(args, args.positional[1], b); code != kDone) return code;
  const std::vector<DiffEntry> entries = DiffDocuments(a, b);
  // Every line is written with A's market code.
  for (const DiffEntry& e : entries) std::cout << DiffLine(e, a.MarketCode()) << '\n';
  std::cout << std::flush;
  // Exit 7 marks any difference and 0 means none, so scripts can test equality by the code alone.
  return entries.empty() ? kDone : kDifferent;
}

}  // namespace orb::cli
