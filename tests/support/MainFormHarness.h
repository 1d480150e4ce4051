#pragma once
// A main window for widget tests: the real settings store (pointed at a temporary folder by the
// test program's main), scripted message boxes and file dialogs, a scripted market type dialog
// and port test.

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <set>
#include <string>

#include "document/Document.h"
#include "file/ConfigFile.h"
#include "image/FactoryDefaults.h"
#include "settings/QtSettingsStore.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessageBoxes.h"
#include "window/CommentBox.h"
#include "window/MainActions.h"
#include "window/MemoryPage.h"
#include "window/TMainForm.h"

namespace orb::test {

inline constexpr const char* kUsaType = "1,2,0F,1,,1";
inline constexpr const char* kEuropeType = "1,3,07,,,";
inline constexpr const char* kJapanType = "1,0,01,,,";
inline constexpr const char* kGeneralType = "1,1,03,,,";

inline void ClearSettings() {
  QSettings s(QStringLiteral("TALVERN"), QStringLiteral("ORB-Q480"));
  s.clear();
  s.sync();
}
inline void StoreSetting(const char* name, const QString& value) {
  QSettings s(QStringLiteral("TALVERN"), QStringLiteral("ORB-Q480"));
  s.setValue(QString::fromLatin1(name), value);
  s.sync();
}
inline QString StoredSetting(const char* name) {
  return QSettings(QStringLiteral("TALVERN"), QStringLiteral("ORB-Q480"))
      .value(QString::fromLatin1(name))
      .toString();
}
inline bool HasSetting(const char* name) {
  return QSettings(QStringLiteral("TALVERN"), QStringLiteral("ORB-Q480"))
      .contains(QString::fromLatin1(name));
}

inline void WriteBytes(const QString& path, const std::string& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}
inline std::string ReadBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = f.readAll();
  return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

// A .480 file of the market type with the given memory records (comma form) and comment.
inline std::string DocumentFile(const char* type, const std::vector<std::string>& memory,
                                const std::string& comment = "test document") {
  RadioImage image = FactoryDocument(type);
  for (const std::string& record : memory)
    image.SetMemoryRecord(MemoryIndexFromName(FieldOf(record, 0)), record);
  return WriteConfigFile(image, comment);
}

// The window's page control ("PageControl1"), looked up by name as the user's tools see it.
inline QTabWidget* PageControl(QWidget& window) {
  return window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
}

struct MainFormHarness {
  QtSettingsStore settings;
  ScriptedMessageBoxes messages;
  ScriptedFileDialogs dialogs;
  std::string marketType = kUsaType;
  int marketAsked = 0;
  std::set<std::string> usablePorts = {"COM1", "COM2", "COM3", "COM4"};
  std::vector<std::string> portsTested;
  std::string currentFolder = "/tmp";
  // The clipboard and printer seams; none unless a test gives them.
  Clipboard* clipboard = nullptr;
  PrintDialogs* printDialogs = nullptr;
  Document document;
  std::unique_ptr<TMainForm> form;

  TMainForm& Start() {
    WindowServices services;
    services.settings = &settings;
    services.messages = &messages;
    services.fileDialogs = &dialogs;
    services.clipboard = clipboard;
    services.printDialogs = printDialogs;
    services.currentFolder = currentFolder;
    services.askMarketType = [this] {
      ++marketAsked;
      return marketType;
    };
    services.checkCommport = [this](const std::string& name) {
      portsTested.push_back(name);
      return usablePorts.count(name) != 0;
    };
    form = std::make_unique<TMainForm>(document, services);
    return *form;
  }
};

}  // namespace orb::test

// The test program's main: a fresh settings folder for the whole run.
#define ORB_WIDGET_TEST_MAIN(TestClass)                      \
  int main(int argc, char** argv) {                          \
    QTemporaryDir config;                                    \
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit()); \
    QApplication app(argc, argv);                            \
    TestClass test;                                          \
    return QTest::qExec(&test, argc, argv);                  \
  }
