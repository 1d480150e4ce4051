#pragma once
// Whole-file reading and safe whole-file writing of the program's files by Qt path (see
// SafeFile.h): documents, and every other output (CSV, PDF, text listing) the same way.

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

#include "file/SafeFile.h"

namespace orb {

// Reads the whole file; refused when it cannot be opened or read, is not a regular file, or is
// larger than any document can be.
FileResult LoadFileBytes(const QString& path, std::string& bytes);

// Writes the bytes to a temporary file beside `path` and replaces `path` only when every byte
// was written; on failure the old file stays as it was and `error` gives the system's reason.
// `couldNotOpen` tells a target that could not be created or may not be replaced at all (no such
// folder, no right to write there, a device or pipe in its place) from a write that failed
// part-way.
FileResult SaveFileBytes(const QString& path, std::string_view bytes);

// Whether a save to `path` could go ahead, checked before any work is done.
FileResult CanSaveTo(const QString& path);

// Whether an output with the extension `extension` (".csv", ".pdf") may go to `path`: the name
// ends in it, it is none of `inputs`, and a save could go ahead. Checked before any work.
FileResult CanSaveOutputTo(const QString& path, std::string_view extension,
                           const QStringList& inputs = {});

}  // namespace orb
