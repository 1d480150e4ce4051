#pragma once
// Names of the backups kept of every complete read from the radio: "radio-YYYYMMDD-HHMMSS.480",
// so that names sort as the reads were made, and which of them make way once there are more
// than the number kept.

#include <string>
#include <vector>

namespace orb {

inline constexpr std::size_t kRadioBackupsKept = 20;

// The name of a backup made at the given local time (a second backup within the same second
// gets "-2", "-3" ... before ".480").
std::string RadioBackupName(int year, int month, int day, int hour, int minute, int second,
                            int sameSecond = 1);
// Whether `name` is the name of such a backup.
bool IsRadioBackupName(const std::string& name);
// Of the names in a backup folder, the backups to remove so that the newest `kept` stay.
// Other files are never named.
std::vector<std::string> BackupsToRemove(std::vector<std::string> names,
                                         std::size_t kept = kRadioBackupsKept);

}  // namespace orb
