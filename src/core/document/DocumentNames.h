#pragma once
// Names around the document: the window caption, the command-line path and the file kinds the
// program opens, decided by extension without regard to case.

#include <string>
#include <string_view>
#include <vector>

namespace orb {

// The program title: the window caption starts with it, and every message box carries it.
inline constexpr const char* kProgramTitle = "ORB-Q480";
inline constexpr const char* kUntitled = "Untitled";

// "ORB-Q480 [name]"; after a read from the radio "ORB-Q480 [Radio]".
std::string WindowCaption(std::string_view documentName, bool fromRadio = false);

// The command-line arguments joined with single blanks into one path ("" for none).
std::string JoinCommandLine(const std::vector<std::string>& arguments);

// The extension of the file name part, dot included ("" when the name has none).
std::string FileExtension(std::string_view path);
bool HasExtension(std::string_view path, std::string_view extension);

enum class DocumentFileKind { Configuration, Companion, UnreadCompanion, Other };
// ".480" is a configuration file; ".q4" a companion file to import; ".w4" a companion file the
// program accepts without reading anything from it (no conversion exists for that format).
DocumentFileKind KindOfDocumentFile(std::string_view path);

// The path with its extension replaced by (or extended with) ".480".
std::string WithConfigurationExtension(std::string_view path);

// The folder part of a path, without the final separator (a root such as "/" or "C:\" keeps
// it); "" for a bare name.
std::string FolderOf(std::string_view path);

}  // namespace orb
