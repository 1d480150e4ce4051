#include "cli/DocumentCommands.h"

#include <QString>

#include "file/CompanionImport.h"
#include "file/FileIo.h"

namespace orb::cli {
namespace {

bool EndsWithNoCase(const std::string& text, const std::string& suffix) {
  return QString::fromStdString(text).endsWith(QString::fromStdString(suffix), Qt::CaseInsensitive);
}

}  // namespace

int RunNew(const std::vector<std::string>& argv) {
  Args args;
  std::string error;
  if (!ParseArgs(argv, {"-o", "--market", "--type"}, args, error) || !args.positional.empty() ||
      !args.Has("-o")) {
    PrintError(error.empty() ? "usage: new -o OUT.480 [--market M | --type STRING]" : error);
    return kUsage;
  }
  RadioImage image;
  if (!PrepareFactoryDocument(args, image, error)) {
    PrintError(error);
    return kUsage;
  }
  return SaveDocument(args.Get("-o"), image, "") ? kDone : kFileError;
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
  if (!EndsWithNoCase(in, ".q4")) {
    PrintError("File Open error. " + in + ": only .q4 files can be imported");
    return kFileError;
  }
  RadioImage image;
  if (!PrepareFactoryDocument(args, image, error)) {
    PrintError(error);
    return kUsage;
  }
  std::string bytes;
  if (!LoadFileBytes(QString::fromLocal8Bit(in.c_str()), bytes)) {
    PrintError("File Open error. " + in);
    return kFileError;
  }
  std::string comment;
  ImportCompanionFile(bytes, image, comment);
  return SaveDocument(args.Get("-o"), image, comment) ? kDone : kFileError;
}

}  // namespace orb::cli
