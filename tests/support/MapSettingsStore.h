#pragma once
// A settings store in memory, for tests that must not touch the user's settings.

#include <map>
#include <string>

#include "image/SettingsStore.h"

namespace orb {

class MapSettingsStore : public SettingsStore {
 public:
  std::map<std::string, std::string> values;
  std::string Read(const std::string& name) override {
    const auto it = values.find(name);
    return it == values.end() ? std::string() : it->second;
  }
  void Write(const std::string& name, const std::string& value) override { values[name] = value; }
};

}  // namespace orb
