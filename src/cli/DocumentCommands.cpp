/*
 * Runs the new and import commands. Each parses its options, checks the output before any work and
 * prepares a factory document of the chosen market type. Import then opens the .q4 file into that
 * document before saving it as .480.
 */
#include "cli/DocumentCommands.h"

#include "document/DocumentNames.h"

namespace orb::cli {
int RunNew(const std::vector<std::string>& argv) {
  Args args;
  std::string error;
  // A parse error is printed as it is. A stray positional or a missing -o only shows the usage
  // line.
  if (!ParseArgs(argv, {"-o", "--market", "--type"}, args, error) || !args.positional.empty() ||
      !args.Has("-o")) {
    PrintError(error.empty() ? "usage: new -o OUT.480 [--market M | --type STRING]" : error);
    return kUsage;
  }
  // The output is checked before the document is built, so a bad name fails with exit 1 even when
  // the market type is missing.
  if (!CheckOutputDocument(args.Get("-o"))) return kFileError;
  Document document;
  if (!PrepareFactoryDocument(args, document, error)) {
    PrintError(error);
    return kUsage;
  }
  return SaveDocument(args.Get("-o"), document) ? kDone : kFileError;
}

int RunImport(const std::vector<std::string>& argv) {
  Args args;
  std::string error;
  if (!ParseArgs(argv, {"-o", "--market", "--type"}, args, error) || args.positional.size() != 1 ||
      !args.Has("-o")) {
    PrintError(error.empty() ? "usage: import IN.q4 -o OUT.480 [--market M | --type STRING]"
                             : error);
    return kUsage;
  }
  const std::string& in = args.positional[0];
  if (!CheckOutputDocument(args.Get("-o"), {in})) return kFileError;
  // The kind is tested only after the output check, and only companion files pass.
  if (KindOfDocumentFile(in) != DocumentFileKind::Companion) {
    PrintError(FileErrorHead() + in + ": only .q4 files can be imported");
    return kFileError;
  }
  Document document;
  if (!PrepareFactoryDocument(args, document, error)) {
    PrintError(error);
    return kUsage;
  }
  if (!OpenDocument(in, document)) return kFileError;
  return SaveDocument(args.Get("-o"), document) ? kDone : kFileError;
}

}  // namespace orb::cli
