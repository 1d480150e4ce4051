/*
 * Makes timestamped backup names, recognises them and picks the oldest ones to delete.
 * BackupsToRemove filters a folder listing through IsRadioBackupName, so it only ever returns
 * names of the form RadioBackupName produces.
 */
#include "file/RadioBackups.h"

#include <algorithm>
#include <cstdio>

namespace orb {

std::string RadioBackupName(int year, int month, int day, int hour, int minute, int second,
                            int sameSecond) {
  char text[64];  // room for any ints, so no build warns of a cut
  std::snprintf(text, sizeof text, "radio-%04d%02d%02d-%02d%02d%02d", year, month, day, hour,
                minute, second);
  std::string name = text;
  // The first backup of a second has no suffix; the second one gets "-2".
  if (sameSecond > 1) name += "-" + std::to_string(sameSecond);
  return name + ".480";
}

bool IsRadioBackupName(const std::string& name) {
  // "radio-" 8 digits "-" 6 digits, an optional "-n", ".480".
  if (name.size() < 25 || name.compare(0, 6, "radio-") != 0 ||
      name.compare(name.size() - 4, 4, ".480") != 0 || name[14] != '-')
    return false;
  for (std::size_t i = 6; i < 21; ++i)
    if (i != 14 && (name[i] < '0' || name[i] > '9')) return false;
  // Whatever lies between the time digits and ".480": either empty or "-" and digits. A lone "-"
  // fails.
  const std::string rest = name.substr(21, name.size() - 25);
  if (rest.empty()) return true;
  if (rest.size() < 2 || rest[0] != '-') return false;
  return std::all_of(rest.begin() + 1, rest.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> BackupsToRemove(std::vector<std::string> names, std::size_t kept) {
  std::erase_if(names, [](const std::string& n) { return !IsRadioBackupName(n); });
  // Oldest first: the time, then the count within one second.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string ta = a.substr(6, 15);
    const std::string tb = b.substr(6, 15);
    if (ta != tb) return ta < tb;
    // Equal times order by length, so a name with no suffix comes first and "-2" comes before
    // "-10".
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
  });
  if (names.size() <= kept) return {};
  // Keeps the oldest entries: with 22 backups and kept 20, the first 2 are returned.
  names.resize(names.size() - kept);
  return names;
}

}  // namespace orb
