#pragma once
// Reading and replacing document files so that nothing is lost: a file is read only when it is a
// regular file of a sensible size, and a save writes a new file beside the old one and puts it in
// place only when every byte is on disk.

#include <cstddef>
#include <string>
#include <string_view>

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
FileResult SaveWholeFile(const std::string& path, std::string_view bytes);

}  // namespace orb
