// Start-up of the desktop program: settings, market type on the first start, the main window
// with the factory document, the splash window, and the file named on the command line.

#include <QApplication>
#include <QDir>
#include <exception>

#include "app/AppWindows.h"
#include "services/FileDialogs.h"
#include "services/QtMessageBoxes.h"
#include "settings/QtSettingsStore.h"

namespace {

// An error that escapes an event handler is shown and the program goes on.
class OrbApplication : public QApplication {
 public:
  OrbApplication(int& argc, char** argv, orb::MessageBoxes& messages)
      : QApplication(argc, argv), messages_(messages) {}

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
      messages_.Error(e.what());
    }
    return false;
  }

 private:
  orb::MessageBoxes& messages_;
};

}  // namespace

int main(int argc, char** argv) {
  orb::QtMessageBoxes messages;
  OrbApplication app(argc, argv, messages);
  QApplication::setApplicationName(QString::fromLatin1(orb::kProgramTitle));
  try {
    orb::QtSettingsStore settings;
    orb::QtFileDialogs fileDialogs;
    orb::WindowServices services;
    services.settings = &settings;
    services.messages = &messages;
    services.fileDialogs = &fileDialogs;
    services.currentFolder = QDir::currentPath().toStdString();
    orb::AppWindows windows(services);

    std::vector<std::string> arguments;
    for (const QString& a : QApplication::arguments().mid(1)) arguments.push_back(a.toStdString());
    windows.Show(arguments);
    return QApplication::exec();
  } catch (const std::exception& e) {
    messages.Error(e.what());
    return 1;
  }
}
