#pragma once
// Every complete read from the radio is also kept as a backup in the user's data folder, so the
// radio's state before the next write can always be opened again. The newest 20 are kept.

#include <QString>
#include <string>

namespace orb {

// "<the user's data folder>/TALVERN/ORB-Q480/Radio backups" (on Linux under ~/.local/share);
// the window and the command line keep their backups in the same place.
QString RadioBackupFolder();

// Saves `fileBytes` (a .480 document) as a new backup and removes the oldest beyond 20. False
// with `error` set when the backup could not be kept; the read itself is never failed by it.
bool KeepRadioBackup(const std::string& fileBytes, QString* error, QString* savedAs = nullptr);

}  // namespace orb
