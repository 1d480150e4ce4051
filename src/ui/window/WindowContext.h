#pragma once
// What a feature of the main window (a command, the owner of a group of dialogs, the settings
// pages) sees of the window it joins: the document and its views, the services, the menus and
// toolbar, the Memory page, and the few things it asks the window to do. Features are built
// from this, never from the window itself, so each one names what it depends on and a feature
// that needs another one is handed it by whoever builds both.

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "channels/EditCommands.h"
#include "window/WindowServices.h"

class QWidget;

namespace orb {

class Document;
class DocumentView;
class DocumentViews;
class MemoryPage;
struct MainActions;

// The window's side of the views and commands.
class WindowHost {
 public:
  // Shows the document in every view (grids, comment, pages, status bar). Never a user edit.
  virtual void RefreshImageViews() = 0;
  // Enables the edit, print and transfer commands for the page, grid and clipboard of now.
  virtual void UpdateEditCommands() = 0;
  // A command that joins the window: its actions become usable under the edit commands' rules.
  virtual void SetCommandAvailable(MainCommand command, bool available) = 0;
  // Asked by the edit commands whether the clipboard's record fits the current row.
  virtual void SetPasteCheck(std::function<bool()> fits) = 0;
  // A settings page after the pages already there; `view` is shown with the document from now
  // on. The window owns the page.
  virtual void AddPage(QWidget* page, const QString& caption, DocumentView* view) = 0;
  // The keyboard focus to the page control, away from a grid cell or text box being edited.
  virtual void FocusPageControl() = 0;

 protected:
  ~WindowHost() = default;
};

// The window's document commands that features start.
class DocumentCommands {
 public:
  // The start folder of the open and save dialogs.
  virtual const std::string& DialogFolder() const = 0;
  // Opens `path` by the rules of Open, after offering to save a changed document.
  virtual bool OpenFile(const QString& path) = 0;
  // Offers to save a modified document; false when the caller must stop.
  virtual bool AskToSaveChanges() = 0;
  // Before and after a read from the radio: the document becomes "Untitled" from the radio, and
  // afterwards is shown for the market type the radio reported and counts as changed.
  virtual void NameDocumentFromRadio() = 0;
  virtual void ShowDocumentFromRadio() = 0;

 protected:
  ~DocumentCommands() = default;
};

// The port and speed chosen in the "&Radio" menu.
class PortChoice {
 public:
  virtual const std::string& CommPortText() const = 0;
  virtual const std::string& CommSpeedText() const = 0;
  // Whether `portName` ("COM1" .. "COM4") can be opened now.
  virtual bool CheckCommportValid(const std::string& portName) const = 0;

 protected:
  ~PortChoice() = default;
};

// Raised by the window's document commands.
class DocumentEvents : public QObject {
  Q_OBJECT

 signals:
  // The document was replaced: New, Open (any kind of file) or a read from the radio.
  void DocumentReplaced();
  // The document was read from or written to the file `path`.
  void DocumentFileUsed(const QString& path);
  // The document was written to its file and is unchanged now.
  void DocumentSaved();
};

struct WindowContext {
  // The main window: parent of the feature's objects, dialogs and actions.
  QWidget& window;
  Document& document;
  DocumentViews& views;
  const WindowServices& services;
  MainActions& actions;
  MemoryPage& memory;
  WindowHost& host;
  DocumentCommands& files;
  PortChoice& port;
  DocumentEvents& events;
};

}  // namespace orb
