#include "app/AppWindows.h"

#include <QApplication>
#include <QScreen>
#include <utility>

#include "app/HelpWindow.h"
#include "app/ProgramIcon.h"
#include "app/TAboutBox.h"
#include "app/TSetupForm.h"
#include "app/TWelcomeForm.h"
#include "dialogs/EditDialogs.h"
#include "dialogs/TransferCommands.h"
#include "pages/SettingsPages.h"
#include "serial/TKComm.h"
#include "services/PrintDialogs.h"
#include "services/QtClipboard.h"
#include "window/ChannelListCommands.h"
#include "window/ClipboardCommands.h"
#include "window/ExtraCommands.h"
#include "window/MemoryPage.h"
#include "window/PrintCommands.h"
#include "window/SortCommand.h"
#include "window/TMainForm.h"

namespace orb {

namespace {

// Sets the program's icon before the first window exists, so every window and message box of
// the program carries it.
bool SetProgramIcon() {
  QApplication::setWindowIcon(ProgramIcon());
  return true;
}

}  // namespace

AppWindows::AppWindows(WindowServices services)
    : iconSet_(SetProgramIcon()),
      setupForm_(std::make_unique<TSetupForm>()),
      portTester_(std::make_unique<TKComm>(*services.settings)) {
  if (!services.clipboard) {
    clipboard_ = std::make_unique<QtClipboard>();
    services.clipboard = clipboard_.get();
  }
  if (!services.printDialogs) {
    printDialogs_ = std::make_unique<QtPrintDialogs>();
    services.printDialogs = printDialogs_.get();
  }
  if (!services.askMarketType) {
    services.askMarketType = [this] {
      setupForm_->exec();
      return setupForm_->TypeString();
    };
  }
  if (!services.checkCommport) {
    services.checkCommport = [this](const std::string& name) {
      return portTester_->CheckCommportValid(QString::fromStdString(name));
    };
  }
  if (!services.showHelp) services.showHelp = [this] { help_->ShowTopics(); };
  if (!services.showAbout) services.showAbout = [this] { about_->exec(); };

  mainForm_ = std::make_unique<TMainForm>(document_, std::move(services));
  welcome_ = new TWelcomeForm(mainForm_.get());
  help_ = new HelpWindow(mainForm_.get());
  help_->SetAvailable([this](std::string_view command) { return Carries(command); });
  about_ = new TAboutBox(mainForm_.get());
  const WindowContext window = mainForm_->Context();
  // Clipboard, memory sort and printing of the Memory page and the File menu.
  new ClipboardCommands(window);
  // Insert, close gaps, move, find and edit many memory channels at once.
  new ChannelListCommands(window);
  new SortCommand(window);
  new PrintCommands(window);
  // The memory, VFO, call and DTMF editors, opened from the grids.
  new EditDialogs(window);
  // Read and Write with their dialogs, and the binding of the port names to devices.
  transfers_ = new TransferCommands(window);
  // The settings pages after "Memory", with the position and message editors.
  new SettingsPages(window);
  // Undo/redo, CSV export and import, recent and dropped files, and Verify, which reads the
  // radio with the transfers' read dialog.
  new ExtraCommands(window, transfers_);
}

AppWindows::~AppWindows() = default;

bool AppWindows::Carries(std::string_view command) const {
  static constexpr std::pair<std::string_view, MainCommand> kCommands[] = {
      {"Clipboard", MainCommand::Clipboard}, {"Sort", MainCommand::Sort},
      {"Print", MainCommand::Print},         {"Read", MainCommand::Read},
      {"Write", MainCommand::Write},         {"ChannelList", MainCommand::ChannelList}};
  for (const auto& [name, c] : kCommands)
    if (command == name) return mainForm_->CommandAvailable(c);
  if (command == "Editors") return mainForm_->Memory().HasEditors();
  if (command == "Pages") return mainForm_->PageCount() > 1;
  return false;
}

void AppWindows::Show(const std::vector<std::string>& arguments) {
  if (const QScreen* screen = mainForm_->screen()) {
    const QRect area = screen->availableGeometry();
    mainForm_->move(area.center() - mainForm_->rect().center());
  }
  mainForm_->show();
  welcome_->exec();
  if (!arguments.empty()) mainForm_->OpenCommandLineFile(arguments);
}

}  // namespace orb
