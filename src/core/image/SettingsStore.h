#pragma once
// The per-user settings store as the Qt-free code sees it: string values by name. The program
// uses QSettings behind it; tests use a map.

#include <string>

namespace orb {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // A value that is missing or cannot be read is the empty text.
  virtual std::string Read(const std::string& name) = 0;
  virtual void Write(const std::string& name, const std::string& value) = 0;
};

}  // namespace orb
