#include "cli/ListingCommands.h"

#include <QFileInfo>
#include <QPageSize>

#include "channels/MemorySort.h"
#include "cli/CliSupport.h"
#include "file/TerminalText.h"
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
  if (!CheckOutputDocument(args.Get("-o"), {args.positional[0]})) return kFileError;
  Document document;
  if (const int code = LoadInput(args, document); code != kDone) return code;
  SortMemoryChannels(document.Image(), by == "name" ? SortKey::Name : SortKey::Frequency);
  return SaveDocument(args.Get("-o"), document) ? kDone : kFileError;
}

int RunListing(const std::vector<std::string>& argv) {
  Args args;
  std::string error;
  if (!ParseArgs(argv, {"--pdf", "-o", "--market", "--type"}, args, error) ||
      args.positional.size() != 1 || (args.Has("--pdf") && args.Has("-o"))) {
    PrintError(error.empty() ? "usage: listing IN.480 [--pdf OUT.pdf | -o OUT.txt|-] "
                               "[--market M | --type S]"
                             : error);
    return kUsage;
  }
  // The output is checked before any work: a PDF must be named .pdf, a text listing .txt
  // (or "-" for standard output, the default), and neither may be the document itself.
  const bool pdf = args.Has("--pdf");
  const std::string out = pdf ? args.Get("--pdf") : args.Get("-o", kStandardOutput);
  if (out != kStandardOutput || pdf) {
    if (!CheckOutput(out, pdf ? ".pdf" : ".txt", {args.positional[0]})) return kFileError;
  }
  Document document;
  if (const int code = LoadInput(args, document); code != kDone) return code;
  const std::vector<ListingPage> pages =
      BuildListing(document.Image(), document.Caption(), document.Comment());
  if (!pdf) {
    // Names and the comment cannot steer a terminal: their control characters are shown.
    std::vector<ListingPage> shown = pages;
    for (ListingPage& page : shown)
      for (std::string& line : page) line = TerminalText(line);
    return SaveOutput(out, ListingText(shown)) ? kDone : kFileError;
  }
  const std::string bytes = ListingPdf(pages, document.MarketCode(), QPageSize(QPageSize::A4));
  if (bytes.empty()) {
    PrintError(FileErrorHead(false) + out + ": the listing could not be painted");
    return kFileError;
  }
  return SaveOutput(out, bytes) ? kDone : kFileError;
}

}  // namespace orb::cli
