/*
 * Reads and writes named string settings through QSettings. Each call opens its own QSettings
 * under the same fixed organization and application names, so every call reaches one store.
 */
#include "app/QtSettingsStore.h"

#include <QSettings>

namespace orb {

std::string QtSettingsStore::Read(const std::string& name) {
  QSettings settings("TALVERN", "ORB-Q480");
  const QVariant value = settings.value(QString::fromStdString(name));
  // A missing key gives an empty string, the same as a stored empty value.
  return value.isValid() ? value.toString().toStdString() : std::string();
}

void QtSettingsStore::Write(const std::string& name, const std::string& value) {
  // A read-only store drops every write without notice.
  if (readOnly_) return;
  QSettings settings("TALVERN", "ORB-Q480");
  settings.setValue(QString::fromStdString(name), QString::fromStdString(value));
}

}  // namespace orb
