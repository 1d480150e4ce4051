#pragma once
// What every command of orb-q480-cli shares: its arguments, exit codes, the market type of the
// document it works on, and writing a document safely.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "document/Document.h"

namespace orb::cli {

enum ExitCode {
  kDone = 0,
  kFileError = 1,
  kUsage = 2,
  kTimeout = 3,
  kWrongRadio = 4,
  kPortUnusable = 5,
  kCancelledOrSerialError = 6,
  kDifferent = 7,  // diff, and the radio after a write
};

struct Args {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;  // "--market" -> "us", "-o" -> "a.480"

  bool Has(const std::string& name) const { return options.count(name) != 0; }
  std::string Get(const std::string& name, const std::string& fallback = {}) const;
};

// Splits "--name value" and "-o value" pairs from positional arguments. False (with `error`) for an
// option without its value or one not in `known`.
bool ParseArgs(const std::vector<std::string>& argv, const std::vector<std::string>& known,
               Args& args, std::string& error);

// Gives the document its market type (from --market, --type or the settings store's "Type"),
// voice flag and band limits, then the factory defaults. False (with `error`) when no market type
// can be found or --market names none of the four.
bool PrepareFactoryDocument(const Args& args, Document& document, std::string& error);

// Prints "orb-q480-cli: <message>" on standard error, control characters (of a path or a
// name in it) written as visible escapes.
void PrintError(const std::string& message);
// The start of a file error line, before the file's name: kFileOpenErrorText, or
// kFileWriteErrorText when a file could be opened but not written, and a blank.
std::string FileErrorHead(bool couldNotOpen = true);

// The output name that stands for standard output ("-o -"), where an output may go there.
inline constexpr const char* kStandardOutput = "-";

// Whether `path` may take an output whose name must end in `extension` (".480", ".csv", ".pdf",
// any case), by the rules of Save As: the name has the extension, it is none of `inputs` (the
// files the command reads), and the file can be created there. Otherwise kFileOpenErrorText
// is printed and false returned, before anything is done.
bool CheckOutput(const std::string& path, std::string_view extension,
                 const std::vector<std::string>& inputs = {});
inline bool CheckOutputDocument(const std::string& path,
                                const std::vector<std::string>& inputs = {}) {
  return CheckOutput(path, ".480", inputs);
}

// Writes `bytes` to `path` as documents are saved (temporary file, flush, rename), or to
// standard output for kStandardOutput; false (error printed) when it could not be written:
// kFileOpenErrorText when the file could not be created, kFileWriteErrorText when a write
// failed part-way (the old file then stays as it was).
bool SaveOutput(const std::string& path, std::string_view bytes);

// Writes the document as a .480 file (as SaveOutput).
bool SaveDocument(const std::string& path, const Document& document);

// Replaces the document by the file `path` by the rules of the window's Open; false (error
// printed) when the file cannot be read or is of a kind the program does not open.
bool OpenDocument(const std::string& path, Document& document);

}  // namespace orb::cli
