#include "cli/ListingCommands.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <iostream>

#include "channels/MemorySort.h"
#include "cli/CliSupport.h"
#include "listing/Listing.h"
#include "listing/ListingPainter.h"

namespace orb::cli {
namespace {

// The document of IN.480 with the market type of the command line or the settings; the exit
// code when it cannot be had.
int LoadInput(const Args& args, Document& document) {
  std::string error;
  if (!PrepareFactoryDocument(args, document, error)) {
    PrintError(error);
    return kUsage;
  }
  // The window names a document by its full path; the listing's caption shows the same.
  const std::string& in = args.positional[0];
  const std::string full =
      QFileInfo(QString::fromLocal8Bit(in.c_str())).absoluteFilePath().toLocal8Bit().toStdString();
  return OpenDocument(full, document) ? kDone : kFileError;
}

}  // namespace

int RunSort(const std::vector<std::string>& argv) {
  Args args;
  std::string error;
  const char* usage = "usage: sort --by frequency|name IN.480 -o OUT.480 [--market M | --type S]";
  if (!ParseArgs(argv, {"--by", "-o", "--market", "--type"}, args, error) ||
      args.positional.size() != 1 || !args.Has("-o") || !args.Has("--by")) {
    PrintError(error.empty() ? usage : error);
    return kUsage;
  }
  const std::string by = args.Get("--by");
  if (by != "frequency" && by != "name") {
    PrintError("--by must be frequency or name");
    return kUsage;
  }
  if (!CheckOutputDocument(args.Get("-o"))) return kFileError;
  Document document;
  if (const int code = LoadInput(args, document); code != kDone) return code;
  SortMemoryChannels(document.Image(), by == "name" ? SortKey::Name : SortKey::Frequency);
  return SaveDocument(args.Get("-o"), document) ? kDone : kFileError;
}

int RunListing(const std::vector<std::string>& argv) {
  Args args;
  std::string error;
  if (!ParseArgs(argv, {"--pdf", "--market", "--type"}, args, error) ||
      args.positional.size() != 1) {
    PrintError(error.empty() ? "usage: listing IN.480 [--pdf OUT.pdf] [--market M | --type S]"
                             : error);
    return kUsage;
  }
  Document document;
  if (const int code = LoadInput(args, document); code != kDone) return code;
  const std::vector<ListingPage> pages =
      BuildListing(document.Image(), document.Caption(), document.Comment());
  if (!args.Has("--pdf")) {
    std::cout << ListingText(pages) << std::flush;
    return std::cout ? kDone : kFileError;
  }
  const std::string out = args.Get("--pdf");
  QPdfWriter writer(QString::fromLocal8Bit(out.c_str()));
  writer.setTitle(QStringLiteral("ORB-Q480"));
  writer.setCreator(QStringLiteral("ORB-Q480"));
  writer.setPageSize(QPageSize(QPageSize::A4));
  if (!PaintListing(writer, pages, document.MarketCode())) {
    PrintError(FileErrorHead() + out);
    return kFileError;
  }
  return kDone;
}

}  // namespace orb::cli
