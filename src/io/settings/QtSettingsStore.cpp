#include "settings/QtSettingsStore.h"

#include <QSettings>

namespace orb {

std::string QtSettingsStore::Read(const std::string& name) {
  QSettings settings("TALVERN", "ORB-Q480");
  const QVariant value = settings.value(QString::fromStdString(name));
  return value.isValid() ? value.toString().toStdString() : std::string();
}

void QtSettingsStore::Write(const std::string& name, const std::string& value) {
  if (readOnly_) return;
  QSettings settings("TALVERN", "ORB-Q480");
  const QString key = QString::fromStdString(name);
  const QString text = QString::fromStdString(value);
  // Writing a value the store already holds would only rewrite (and flush) the whole file.
  const QVariant stored = settings.value(key);
  if (stored.isValid() && stored.toString() == text) return;
  settings.setValue(key, text);
}

}  // namespace orb
