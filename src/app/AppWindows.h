#pragma once
// The program's windows, built from its services in the start-up order: the market type dialog
// first (building the main window may ask it), then the main window with its document, and the
// windows that belong to the main window. Every window has exactly one owner: the market type
// dialog and the main window are owned here, the others are Qt children of the main window.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "document/Document.h"
#include "window/WindowServices.h"

namespace orb {

class Clipboard;
class HelpWindow;
class PrintDialogs;
class TAboutBox;
class TKComm;
class TMainForm;
class TSetupForm;
class TransferCommands;
class TWelcomeForm;

class AppWindows {
 public:
  // `services` needs the settings store, message boxes and file dialogs; what it leaves empty
  // is the program's own: the system clipboard and printer, the market type dialog, the port
  // test, the help and about windows. (Benchmarks and tests answer the market type question
  // themselves.)
  explicit AppWindows(WindowServices services);
  ~AppWindows();
  AppWindows(const AppWindows&) = delete;
  AppWindows& operator=(const AppWindows&) = delete;

  TMainForm& MainForm() const { return *mainForm_; }
  TSetupForm& SetupForm() const { return *setupForm_; }
  TWelcomeForm& WelcomeForm() const { return *welcome_; }
  HelpWindow& Help() const { return *help_; }
  TAboutBox& AboutBox() const { return *about_; }
  TransferCommands& Transfers() const { return *transfers_; }
  Document& Doc() { return document_; }

  // Shows the main window centred on the screen and the splash window, then opens the file
  // named by the command-line arguments, if any.
  void Show(const std::vector<std::string>& arguments);

  // Whether the window carries the command the help names ("Print", "Editors", "Pages", ...).
  bool Carries(std::string_view command) const;

 private:
  bool iconSet_ = false;
  std::unique_ptr<TSetupForm> setupForm_;
  std::unique_ptr<TKComm> portTester_;
  std::unique_ptr<Clipboard> clipboard_;
  std::unique_ptr<PrintDialogs> printDialogs_;
  // Declared before the main window, which shows it, so it outlives the window.
  Document document_;
  std::unique_ptr<TMainForm> mainForm_;
  TWelcomeForm* welcome_ = nullptr;
  HelpWindow* help_ = nullptr;
  TAboutBox* about_ = nullptr;
  TransferCommands* transfers_ = nullptr;
};

}  // namespace orb
