/*
 * String helpers on paths and captions. The name part is found after the last slash or backslash,
 * extensions are compared in lower case, the file kind is chosen from the extension, and the
 * folder part is split off with roots kept. No file system is touched; each result comes from the
 * text alone.
 */
#include "document/DocumentNames.h"

#include <algorithm>
#include <cctype>

namespace orb {
namespace {

std::size_t NameStart(std::string_view path) {
  // Both separators are looked for, so Windows and POSIX paths split alike.
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? 0 : slash + 1;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // Taking unsigned char keeps bytes above 127 from reaching tolower as negative values.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

std::string WindowCaption(std::string_view documentName, bool fromRadio) {
  std::string caption = kProgramTitle;
  caption += " [";
  caption += fromRadio ? std::string_view("Radio") : documentName;
  caption += "]";
  return caption;
}

std::string JoinCommandLine(const std::vector<std::string>& arguments) {
  std::string path;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // {"My", "File.480"} gives "My File.480"; runs of blanks between arguments become one blank.
    if (i > 0) path += ' ';
    path += arguments[i];
  }
  return path;
}

std::string FileExtension(std::string_view path) {
  const std::size_t start = NameStart(path);
  const std::size_t dot = path.rfind('.');
  // A dot before the name start belongs to a folder: "dir.v2/file" gives "", while ".hidden" gives
  // ".hidden".
  if (dot == std::string_view::npos || dot < start) return {};
  return std::string(path.substr(dot));
}

bool HasExtension(std::string_view path, std::string_view extension) {
  return Lower(FileExtension(path)) == Lower(extension);
}

DocumentFileKind KindOfDocumentFile(std::string_view path) {
  if (HasExtension(path, ".480")) return DocumentFileKind::Configuration;
  if (HasExtension(path, ".q4")) return DocumentFileKind::Companion;
  if (HasExtension(path, ".w4")) return DocumentFileKind::UnreadCompanion;
  return DocumentFileKind::Other;
}

std::string WithConfigurationExtension(std::string_view path) {
  const std::string extension = FileExtension(path);
  // "a/b.q4" gives "a/b.480"; "a/b" has no extension and gives "a/b.480".
  return std::string(path.substr(0, path.size() - extension.size())) + ".480";
}

std::string FolderOf(std::string_view path) {
  const std::size_t start = NameStart(path);
  if (start == 0) return {};
  // A root keeps its separator: "/" and "C:\" name the root, "C:" a drive's current folder.
  if (start == 1 || (start == 3 && path[1] == ':')) return std::string(path.substr(0, start));
  return std::string(path.substr(0, start - 1));
}

}  // namespace orb
