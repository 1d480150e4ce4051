#pragma once
// Reading and replacing document files so that nothing is lost: a file is read only when it is a
// regular file of a sensible size, and a save writes a new file beside the old one and puts it in
// place only when every byte is on disk.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// No document of this radio comes near this size; a larger file is not one of ours.
inline constexpr std::size_t kMaxDocumentFileSize = 4 * 1024 * 1024;

struct FileResult {
  bool ok = false;
  // Nothing was touched: the file cannot be opened, or the target cannot be created or replaced
  // (a missing folder, no right to write, a device, a pipe or a folder in its place).
  bool couldNotOpen = false;
  // The system's reason, such as "No space left on device".
  std::string error;
};

// Reads the whole file at `path` (symbolic links followed). Refused without reading: anything but
// a regular file, and a file larger than `maxBytes`.
FileResult ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes);

// Whether a save to `path` could go ahead, checked before any work is done: the target (after
// following symbolic links) is missing or a regular file the user may write, and a new file can
// be created in its folder. Nothing is left behind.
FileResult CheckSaveTarget(const std::string& path);

// Writes `bytes` to a new file in the target's folder and renames it over the target only when
// every byte was written and flushed; on any failure the old file stays exactly as it was. A
// symbolic link keeps pointing where it did and its target gets the new content; an existing
// file keeps its permission bits, and its owner and group where the saver may set them.
// After a successful save, temporary files of an earlier save of the same target that never
// finished (the program was killed part-way) are removed.
FileResult SaveWholeFile(const std::string& path, std::string_view bytes);

// Whether two paths name the same existing file (links followed, hard links included).
bool IsSameFile(const std::string& a, const std::string& b);

// Whether an output of a kind with the file name extension `extension` (".pdf", any case) may
// be saved to `path`, checked before any work is done: the name has the extension, it is none
// of the `inputs` the output is made from, and CheckSaveTarget allows it. A refusal has
// `couldNotOpen` set and says why.
FileResult CheckOutputTarget(const std::string& path, std::string_view extension,
                             const std::vector<std::string>& inputs = {});

// The message box text of a save that failed: kFileOpenErrorText when nothing could be
// written, kFileWriteErrorText with the system's reason on a second line when a write failed
// part-way (a full disk).
std::string SaveFailureMessage(const FileResult& result);

}  // namespace orb
