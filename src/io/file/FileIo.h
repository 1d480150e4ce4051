#pragma once
// Whole-file reading and safe whole-file writing of document bytes (see SafeFile.h).

#include <QString>
#include <string>

namespace orb {

// Reads the whole file; false when it cannot be opened or read, is not a regular file, or is
// larger than any document can be.
bool LoadFileBytes(const QString& path, std::string& bytes);

// Writes the bytes to a temporary file beside `path` and replaces `path` only when every byte
// was written; on failure the old file stays as it was and `error` gives the system's reason.
// `couldNotOpen` tells a target that could not be created or may not be replaced at all (no such
// folder, no right to write there, a device or pipe in its place) from a write that failed
// part-way.
bool SaveFileBytes(const QString& path, const std::string& bytes, QString* error = nullptr,
                   bool* couldNotOpen = nullptr);

// Whether a save to `path` could go ahead, checked before any work is done; false with the
// reason in `error` otherwise.
bool CanSaveTo(const QString& path, QString* error = nullptr);

}  // namespace orb
