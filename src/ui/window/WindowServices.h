#pragma once
// The services of the program's windows, given once at start: the settings store, the message
// boxes, the file, print and clipboard seams, and the few questions the main window asks outside
// itself. The program's start-up fills in what the caller leaves empty; everything must outlive
// the windows.

#include <functional>
#include <string>

namespace orb {

class Clipboard;
class FileDialogs;
class MessageBoxes;
class PrintDialogs;
class SettingsStore;

struct WindowServices {
  SettingsStore* settings = nullptr;
  MessageBoxes* messages = nullptr;
  FileDialogs* fileDialogs = nullptr;
  // The system clipboard and printer; without them the clipboard and print commands do nothing.
  Clipboard* clipboard = nullptr;
  PrintDialogs* printDialogs = nullptr;
  // The first-run "Path": the working folder at start.
  std::string currentFolder;
  // The market type question; asked only when the settings hold no market type.
  std::function<std::string()> askMarketType;
  // Whether a port ("COM1" .. "COM4") can be opened now; it is opened briefly and closed.
  std::function<bool(const std::string&)> checkCommport;
  std::function<void()> showHelp;
  std::function<void()> showAbout;
};

}  // namespace orb
