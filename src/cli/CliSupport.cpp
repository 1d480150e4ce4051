/*
 * Shared plumbing of the command-line tool: option parsing into Args, preparing a document with
 * its market type and factory defaults, and checking, writing and reading files with errors
 * printed on standard error. Commands call PrepareFactoryDocument before OpenDocument, so the file
 * read lands in a document of the chosen type. They call CheckOutput before any work, so a bad
 * output name stops a command early.
 */
#include "cli/CliSupport.h"

#include <QString>
#include <algorithm>
#include <iostream>

#include "document/DocumentNames.h"
#include "file/FileIo.h"
#include "file/TerminalText.h"
#include "image/MarketType.h"
#include "messages/UserTexts.h"
#include "settings/QtSettingsStore.h"

namespace orb::cli {

// An absent option gives the fallback, which by default is an empty string.
std::string Args::Get(const std::string& name, const std::string& fallback) const {
  const auto it = options.find(name);
  return it == options.end() ? fallback : it->second;
}

bool ParseArgs(const std::vector<std::string>& argv, const std::vector<std::string>& known,
               Args& args, std::string& error) {
  for (std::size_t i = 0; i < argv.size(); ++i) {
    const std::string& a = argv[i];
    // A lone "-" counts as positional, not as an option, while "-o -" takes the "-" as the value
    // of -o.
    if (a.size() > 1 && a[0] == '-') {
      if (std::find(known.begin(), known.end(), a) == known.end()) {
        error = "unknown option " + a;
        return false;
      }
      if (i + 1 >= argv.size()) {
        error = "option " + a + " needs a value";
        return false;
      }
      // The next argument is taken as the value even when it starts with '-'. A repeated option
      // keeps its last value.
      args.options[a] = argv[++i];
    } else {
      args.positional.push_back(a);
    }
  }
  return true;
}

bool PrepareFactoryDocument(const Args& args, Document& document, std::string& error) {
  // The store is opened read-only, so preparing a document never changes the settings.
  QtSettingsStore store(/*readOnly=*/true);
  std::string type;
  if (args.Has("--market")) {
    const std::string name = args.Get("--market");
    // --market takes precedence over --type. The name must equal a choice's cliName exactly, so
    // "US" matches nothing and gives the error below.
    for (const MarketChoice& choice : kMarketChoices)
      if (name == choice.cliName) type = choice.typeString;
    if (type.empty()) {
      error = "unknown market '" + name + "' (us, eu, jp or general)";
      return false;
    }
  } else if (args.Has("--type")) {
    type = args.Get("--type");
  } else {
    // With neither option, the type saved in the settings is used. An empty stored value counts as
    // none.
    type = store.Read("Type");
  }
  if (type.empty()) {
    error = "no market type: give --market us|eu|jp|general or --type STRING";
    return false;
  }
  RadioImage& image = document.Image();
  image.SetMarketTypeRecord(type);
  const std::string voice = store.Read("Voice");
  // A missing voice setting becomes "0".
  image.SetVoiceFlag(voice.empty() ? "0" : voice);
  LoadBandLimits(image, store);
  // New is called only after the type, voice flag and band limits are set on the image.
  document.New();
  return true;
}

void PrintError(const std::string& message) {
  std::cerr << "orb-q480-cli: " << TerminalLines(message) << '\n';
}

std::string FileErrorHead(bool couldNotOpen) {
  return std::string(couldNotOpen ? kFileOpenErrorText : kFileWriteErrorText) + " ";
}

bool CheckOutput(const std::string& path, std::string_view extension,
                 const std::vector<std::string>& inputs) {
  QStringList local;
  // Inputs are converted with the local 8-bit encoding, as the output path is, so the same name
  // compares equal.
  for (const std::string& input : inputs) local << QString::fromLocal8Bit(input.c_str());
  // Links followed; a device, pipe or folder in its place, a file the user may not write, a
  // folder where no file can be made, or one of the command's own inputs are all found here,
  // before anything is done.
  const FileResult target = CanSaveOutputTo(QString::fromLocal8Bit(path.c_str()), extension, local);
  if (target.ok) return true;
  PrintError(FileErrorHead() + path + ": " + target.error);
  return false;
}

bool SaveOutput(const std::string& path, std::string_view bytes) {
  // Only the exact name "-" means standard output. Callers decide whether it is allowed for their
  // output.
  if (path == kStandardOutput) {
    std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::cout.flush();
    // The stream state after the flush tells whether writing failed, for example on a closed pipe.
    if (std::cout) return true;
    PrintError(FileErrorHead(false) + "standard output");
    return false;
  }
  const FileResult saved = SaveFileBytes(QString::fromLocal8Bit(path.c_str()), bytes);
  if (saved.ok) return true;
  PrintError(FileErrorHead(saved.couldNotOpen) + path + ": " + saved.error);
  return false;
}

bool SaveDocument(const std::string& path, const Document& document) {
  return SaveOutput(path, document.FileBytes());
}

}  // namespace orb::cli

namespace orb::cli {

bool OpenDocument(const std::string& path, Document& document) {
  std::string bytes;
  // A failed read and a rejected file print the same line: the open error and the path, without a
  // reason.
  if (!LoadFileBytes(QString::fromLocal8Bit(path.c_str()), bytes).ok ||
      !document.Open(path, bytes)) {
    PrintError(FileErrorHead() + path);
    return false;
  }
  return true;
}

}  // namespace orb::cli
