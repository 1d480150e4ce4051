#pragma once
// The settings store on QSettings("TALVERN", "ORB-Q480"), opened for each access.

#include "image/SettingsStore.h"

namespace orb {

class QtSettingsStore : public SettingsStore {
 public:
  // A read-only store reads as usual and drops every write (the command-line tool changes
  // nothing in the user's settings).
  explicit QtSettingsStore(bool readOnly = false) : readOnly_(readOnly) {}
  std::string Read(const std::string& name) override;
  void Write(const std::string& name, const std::string& value) override;

 private:
  bool readOnly_;
};

}  // namespace orb
