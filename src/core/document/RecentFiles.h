#pragma once
// The files last opened or saved, newest first, kept in the settings store as "Recent1" ..
// "Recent6" so they survive the program.

#include <string>
#include <vector>

#include "image/SettingsStore.h"

namespace orb {

inline constexpr int kRecentFileCount = 6;

class RecentFiles {
 public:
  explicit RecentFiles(SettingsStore& store) : store_(store) {}

  std::vector<std::string> List() const;
  // `path` becomes the newest; an older entry of the same path goes, the oldest beyond six too.
  void Add(const std::string& path);
  void Remove(const std::string& path);

 private:
  void Store(const std::vector<std::string>& list);
  SettingsStore& store_;
};

// Caption of the menu item for entry `index` (0-based): "&1 path".
std::string RecentFileCaption(int index, const std::string& path);

}  // namespace orb
