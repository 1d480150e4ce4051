// Start-up of the desktop program: settings, market type on the first start, the main window
// with the factory document, the splash window, and the file named on the command line.

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <exception>
#include <memory>

#include "app/FileDialogs.h"
#include "app/HelpWindow.h"
#include "app/QtMessageBoxes.h"
#include "app/QtSettingsStore.h"
#include "app/TAboutBox.h"
#include "app/TSetupForm.h"
#include "app/TWelcomeForm.h"
#include "serial/TKComm.h"
#include "ui/main/TMainForm.h"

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
    orb::TSetupForm setupForm;
    orb::TKComm portTester(nullptr, &settings);
    std::unique_ptr<orb::HelpWindow> help;
    std::unique_ptr<orb::TAboutBox> about;

    orb::MainFormServices services;
    services.settings = &settings;
    services.messages = &messages;
    services.fileDialogs = &fileDialogs;
    services.currentFolder = QDir::currentPath().toStdString();
    services.askMarketType = [&setupForm] {
      setupForm.exec();
      return setupForm.TypeString();
    };
    services.checkCommport = [&portTester](const std::string& name) {
      return portTester.CheckCommportValid(QString::fromStdString(name));
    };
    services.showHelp = [&help] { help->ShowTopics(); };
    services.showAbout = [&about] { about->exec(); };

    orb::TMainForm mainForm(services);
    orb::TWelcomeForm welcome(&mainForm);
    help = std::make_unique<orb::HelpWindow>(&mainForm);
    about = std::make_unique<orb::TAboutBox>(&mainForm);

    if (const QScreen* screen = mainForm.screen()) {
      const QRect area = screen->availableGeometry();
      mainForm.move(area.center() - mainForm.rect().center());
    }
    mainForm.show();
    welcome.exec();

    std::vector<std::string> arguments;
    for (const QString& a : QApplication::arguments().mid(1)) arguments.push_back(a.toStdString());
    if (!arguments.empty()) mainForm.OpenCommandLineFile(arguments);
    return QApplication::exec();
  } catch (const std::exception& e) {
    messages.Error(e.what());
    return 1;
  }
}
