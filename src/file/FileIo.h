#pragma once
// Whole-file reading and safe whole-file writing of document bytes.

#include <QString>
#include <string>

namespace orb {

// Reads the whole file; false when it cannot be opened or read.
bool LoadFileBytes(const QString& path, std::string& bytes);

// Writes the bytes to a temporary file beside `path` and replaces `path` only when every byte
// was written; on failure the old file stays as it was and `error` says why. `couldNotOpen` tells
// a file that could not be created at all (no such folder, no right to write there) from a
// write that failed part-way.
bool SaveFileBytes(const QString& path, const std::string& bytes, QString* error = nullptr,
                   bool* couldNotOpen = nullptr);

}  // namespace orb
