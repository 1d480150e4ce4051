/*
 * Checks how backups of radio reads are named and which ones a cleanup deletes when only a set
 * number may stay. A name carries the date and time of the read plus an optional count. A name
 * that does not follow that pattern is never chosen for removal.
 */
#include "file/RadioBackups.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(RadioBackups, NamesSortAsTheReadsWereMade) {
  EXPECT_EQ(RadioBackupName(2026, 3, 7, 9, 5, 4), "radio-20260307-090504.480");
  EXPECT_EQ(RadioBackupName(2026, 3, 7, 9, 5, 4, 2), "radio-20260307-090504-2.480");
  // A count suffix of more than one digit still matches.
  for (const char* name : {"radio-20260307-090504.480", "radio-20260307-090504-12.480"})
    EXPECT_TRUE(IsRadioBackupName(name)) << name;
  for (const char* name : {"radio-2026030-090504.480", "radio-20260307-090504.q4", "my.480",
                           "radio-20260307-090504-.480", "radio-20260307x090504.480"})
    EXPECT_FALSE(IsRadioBackupName(name)) << name;
}

TEST(RadioBackups, TheOldestBeyondTheKeptOnesMakeWayAndOtherFilesStay) {
  // "notes.480" does not match the pattern, so no keep count returns it.
  std::vector<std::string> names = {"notes.480", "radio-20260101-000000.480"};
  for (int i = 1; i <= 3; ++i) names.push_back(RadioBackupName(2026, 5, 1, 12, 0, 0, i));
  names.push_back(RadioBackupName(2025, 12, 31, 23, 59, 59));
  // Newest first in the folder's order does not matter.
  EXPECT_EQ(BackupsToRemove(names, 3),
            (std::vector<std::string>{"radio-20251231-235959.480", "radio-20260101-000000.480"}));
  // Keeping more than the five backups present removes nothing.
  EXPECT_TRUE(BackupsToRemove(names, 20).empty());
  // Within one second the count orders them: "-2" and "-3" are newer than the first.
  EXPECT_EQ(BackupsToRemove(names, 2),
            (std::vector<std::string>{"radio-20251231-235959.480", "radio-20260101-000000.480",
                                      "radio-20260501-120000.480"}));
}

}  // namespace
}  // namespace orb
