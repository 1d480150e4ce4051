#pragma once
// The main window: shows one document on its page control — the Memory page with the channel
// grids first, the settings pages after it — with the comment box, the status bar, the menus and
// the toolbar, and carries out the document commands (New, Open, Save, Save As, closing). Pages
// and dialogs are added from outside: a page registers itself with AddPage, a dialog connects to
// the actions and receives the document and services it uses.
//   TMainForm.cpp         building the window, views, market type, edit commands
//   MainFormCommands.cpp  menus and toolbar wiring, port and speed selection
//   MainFormDocument.cpp  New, Open, Save, Save As, closing, AskToSaveChanges

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "channels/EditCommands.h"
#include "document/DocumentView.h"
#include "document/DocumentViews.h"
#include "window/MainActions.h"
#include "window/WindowContext.h"
#include "window/WindowServices.h"

class QTabWidget;

namespace orb {

class CommentBox;
class Document;
class MainStatusBar;
class MemoryPage;

class TMainForm : public QMainWindow,
                  public WindowHost,
                  public DocumentCommands,
                  public PortChoice,
                  private DocumentView {
  Q_OBJECT

 public:
  TMainForm(Document& document, WindowServices services, QWidget* parent = nullptr);
  ~TMainForm() override;

  // What the window's features are built from.
  WindowContext Context();

  Document& Doc() { return document_; }
  const Document& Doc() const { return document_; }
  DocumentViews& Views() { return views_; }
  const WindowServices& Services() const { return services_; }
  MainActions& Actions() { return actions_; }
  MemoryPage& Memory() const { return *memoryPage_; }
  CommentBox& CommentField() const { return *commentBox_; }
  // The pages on "PageControl1", "Memory" included.
  int PageCount() const;

  // (A page or command that joins the window: see WindowHost.)
  void AddPage(QWidget* page, const QString& caption, DocumentView* view) override;
  void SetCommandAvailable(MainCommand command, bool available) override;
  bool CommandAvailable(MainCommand command) const { return commandInputs_.Has(command); }
  void SetPasteCheck(std::function<bool()> fits) override { pasteFits_ = std::move(fits); }
  void FocusPageControl() override;

  // ---- The document commands
  // Offers to save a modified document; false when the caller must stop (Cancel, or Yes and the
  // document was not saved after all).
  bool AskToSaveChanges() override;
  void UpdateCaption();
  void SaveFolderSetting(const std::string& path);
  void SaveMarketSettings();
  // File commands; each returns whether it was carried out.
  bool FileNew();
  bool FileOpen();
  // Opens `path` by the rules of Open, after offering to save a changed document (recent files,
  // a file dropped on the window).
  bool OpenFile(const QString& path) override;
  bool FileSave();
  bool FileSaveAs();
  // The file named by the command-line arguments (joined with single blanks), at start.
  bool OpenCommandLineFile(const std::vector<std::string>& arguments);
  // Around a read from the radio: before it, the document becomes "Untitled" with the caption
  // "ORB-Q480 [Radio]" and an unmodified flag; after it (whatever the outcome) the rows are
  // labelled again for the market type the radio reported, the wide-band VFOs supplied, the
  // views redrawn, the market settings stored, and the document counts as changed.
  void NameDocumentFromRadio() override;
  void ShowDocumentFromRadio() override;

  // ---- Port and speed
  const std::string& CommPortText() const override { return commPort_; }
  const std::string& CommSpeedText() const override { return commSpeed_; }
  bool CheckCommportValid(const std::string& portName) const override {
    return services_.checkCommport && services_.checkCommport(portName);
  }
  void PortItemClick(int index);
  void SpeedItemClick(int index);

  // The start folder of the open and save dialogs.
  const std::string& DialogFolder() const override { return dialogFolder_; }

  // ---- The views
  // Shows the document in every view (grids, comment, pages, status bar). Never a user edit.
  void RefreshImageViews() override;
  // Fonts, rows and controls of every view for the document's market type.
  void ApplyMarketType();
  void UpdateEditCommands() override;
  void UpdateStatusBar();
  bool MemoryPageActive() const;
  QString StatusPanelText(int panel) const;
  void PageControl1Change();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The window's own part of the views: the status bar.
  void ShowDocument(const Document& document) override;
  void ApplyMarketType(const Document& document) override;
  void ConnectCommands();
  void KeepCommentLastInTabOrder();
  void LoadSettings();
  void TickPortItem(int index);
  void TickSpeedItem(int index);
  void SavePortSetting();
  void SaveSpeedSetting();
  // Replaces the document by the file at `path` (bytes already read); false for a file kind the
  // program does not open. The document is left alone on failure.
  bool LoadDocument(const std::string& path, const std::string& bytes);
  // Reads the file the user chose and loads it; kFileOpenErrorText when it cannot be.
  bool LoadChosenFile(const QString& path);
  // Writes the document to `path`; reports a failure and returns false.
  bool WriteDocument(const std::string& path);

  Document& document_;
  WindowServices services_;
  DocumentViews views_;
  MainActions actions_;
  DocumentEvents events_;
  QTabWidget* pageControl1_ = nullptr;
  MemoryPage* memoryPage_ = nullptr;
  CommentBox* commentBox_ = nullptr;
  std::unique_ptr<MainStatusBar> statusBar_;
  EditCommandInputs commandInputs_;
  std::function<bool()> pasteFits_;
  std::string commPort_;
  int tickedPortItem_ = -1;  // the port item shown ticked; -1 for none
  std::string commSpeed_;
  std::string dialogFolder_;
};

}  // namespace orb
