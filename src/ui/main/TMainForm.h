#pragma once
// The main window: owns the document (the radio image, its name, its comment and modified flag)
// and shows it on the page control. The Memory page carries the four channel grids; the
// settings pages are added after it. Its code is spread over a few files by job:
//   TMainForm.cpp         building the window, market type, text codec
//   MainFormMenus.cpp     menus, toolbar, port and speed selection, help and about
//   MainFormGrids.cpp     the grids of the Memory page and RefreshImageViews
//   MainFormStatusBar.cpp the status bar and page changes
//   app/MainFormDocument.cpp  New, Open, Save, Save As, closing, AskToSaveChanges

#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "image/RadioImage.h"
#include "ui/main/GridTexts.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QToolBar;

namespace orb {

class FileDialogs;
class MessageBoxes;
class SettingsStore;
class TStringGrid;

// What the main window needs from outside; everything must outlive the window.
struct MainFormServices {
  SettingsStore* settings = nullptr;
  MessageBoxes* messages = nullptr;
  FileDialogs* fileDialogs = nullptr;
  // The first-run "Path": the working folder at start.
  std::string currentFolder;
  // The market type dialog; asked only when the settings hold no market type.
  std::function<std::string()> askMarketType;
  // Whether a port ("COM1" .. "COM4") can be opened now; it is opened briefly and closed.
  std::function<bool(const std::string&)> checkCommport;
  std::function<void()> showHelp;
  std::function<void()> showAbout;
};

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(MainFormServices services, QWidget* parent = nullptr);
  ~TMainForm() override;

  // ---- The document
  RadioImage& Image() { return image_; }
  const RadioImage& Image() const { return image_; }
  const std::string& DocumentName() const { return documentName_; }
  bool ModifiedFlag() const { return image_.ModifiedFlag(); }
  void SetModifiedFlag(bool on) { image_.SetModifiedFlag(on); }
  // The document comment as record bytes.
  const std::string& Comment() const { return comment_; }
  const std::string& CommPortText() const { return commPort_; }
  const std::string& CommSpeedText() const { return commSpeed_; }
  // The start folder of the open and save dialogs.
  const std::string& DialogFolder() const { return dialogFolder_; }
  // What the dialogs of the program reach through the main window.
  MessageBoxes& Messages() const { return *services_.messages; }
  SettingsStore& Settings() const { return *services_.settings; }
  // Whether a port ("COM1" .. "COM4") can be opened now (it is opened briefly and closed).
  bool CheckCommportValid(const std::string& portName) const {
    return services_.checkCommport && services_.checkCommport(portName);
  }

  // Offers to save a modified document; false when the caller must stop (Cancel, or Yes and the
  // document was not saved after all).
  bool AskToSaveChanges();
  void UpdateCaption(bool fromRadio = false);
  void SaveFolderSetting(const std::string& path);
  void SaveMarketSettings();
  void SavePortSetting();
  void SaveSpeedSetting();

  // File commands; each returns whether it was carried out.
  bool FileNew();
  bool FileOpen();
  bool FileSave();
  bool FileSaveAs();
  // The file named by the command-line arguments (joined with single blanks), at start.
  bool OpenCommandLineFile(const std::vector<std::string>& arguments);
  // Around a read from the radio: before it, the document becomes "Untitled" with the caption
  // "ORB-Q480 [Radio]" and an unmodified flag; after it (whatever the outcome) the rows are
  // labelled again for the market type the radio reported, the wide-band VFOs supplied, the
  // views redrawn, the market settings stored, and the document counts as changed.
  void NameDocumentFromRadio();
  void ShowDocumentFromRadio();

  // ---- The views
  // Fills every grid (and page) from the image, then the status bar. Never a user edit.
  void RefreshImageViews();
  // True while RefreshImageViews sets the controls: their change signals are no user edits.
  bool Refreshing() const { return refreshing_; }
  // Fonts, VFO rows and band captions for the market type and voice flag of the image.
  void ApplyMarketType();
  // Row labels of the four grids (memory channel names, band captions, DTMF numbers).
  void LabelRows();
  GridKind ActiveGrid() const { return activeGrid_; }
  void ActivateGrid(GridKind grid);
  void UpdateEditCommands();
  void UpdateStatusBar();
  TStringGrid* Grid(GridKind grid) const;
  // The record slot the current row of `grid` stands for; -1 for none.
  int CurrentSlot(GridKind grid) const;
  bool MemoryPageActive() const;
  QString StatusPanelText(int panel) const;

  // Record bytes <-> screen text for the document's market.
  QString ToScreenText(std::string_view bytes) const;
  std::optional<std::string> FromScreenText(const QString& text) const;

  // ---- Controls, named as on the form
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;  // "Memory"; the settings pages follow it
  QGroupBox* MemoryGroup = nullptr;
  QGroupBox* VfoGroup = nullptr;
  QGroupBox* CallGroup = nullptr;
  QGroupBox* DtmfGroup = nullptr;
  TStringGrid* StringGrid1 = nullptr;  // memory channels
  TStringGrid* StringGrid2 = nullptr;  // VFO
  TStringGrid* StringGrid3 = nullptr;  // call channels
  TStringGrid* StringGrid4 = nullptr;  // DTMF memories
  QLabel* CommentLabel = nullptr;
  QLineEdit* Edit1 = nullptr;  // the document comment
  std::array<QLabel*, 4> StatusPanels{};
  QToolBar* ToolBar1 = nullptr;

  QMenu* FileMenu = nullptr;
  QMenu* RadioMenu = nullptr;
  QMenu* ReadMenu = nullptr;
  QMenu* WriteMenu = nullptr;
  QMenu* PortSelectMenu = nullptr;
  QMenu* PortSpeedMenu = nullptr;
  QMenu* EditMenu = nullptr;
  QMenu* HelpMenu = nullptr;
  QAction* NewItem = nullptr;
  QAction* OpenItem = nullptr;
  QAction* SaveItem = nullptr;
  QAction* SaveAsItem = nullptr;
  QAction* PrintItem = nullptr;
  QAction* ExitItem = nullptr;
  QAction* ReadAllItem = nullptr;
  QAction* ReadMemoryItem = nullptr;
  QAction* ReadMenuItem = nullptr;
  QAction* WriteAllItem = nullptr;
  QAction* WriteMemoryItem = nullptr;
  QAction* WriteMenuItem = nullptr;
  std::array<QAction*, 4> PortItems{};   // "Com&1" .. "Com&4"
  std::array<QAction*, 4> SpeedItems{};  // "&9600bps" .. "&57600bps"
  QAction* CutItem = nullptr;
  QAction* CopyItem = nullptr;
  QAction* PasteItem = nullptr;
  QAction* DeleteItem = nullptr;
  QAction* SortItem = nullptr;
  QAction* HelpTopicsItem = nullptr;
  QAction* AboutItem = nullptr;
  // Toolbar buttons, left to right.
  QAction* NewButton = nullptr;
  QAction* OpenButton = nullptr;
  QAction* SaveButton = nullptr;
  QAction* PrintButton = nullptr;
  QAction* ReadButton = nullptr;
  QAction* WriteButton = nullptr;
  QAction* CutButton = nullptr;
  QAction* CopyButton = nullptr;
  QAction* PasteButton = nullptr;
  // Grid popups: memory and DTMF grids (cut, copy, paste, delete); VFO and call grids (copy,
  // paste).
  QMenu* PopupMenu1 = nullptr;
  QMenu* PopupMenu2 = nullptr;
  QAction* PopupCut1 = nullptr;
  QAction* PopupCopy1 = nullptr;
  QAction* PopupPaste1 = nullptr;
  QAction* PopupDelete1 = nullptr;
  QAction* PopupCopy2 = nullptr;
  QAction* PopupPaste2 = nullptr;

  // ---- Event handlers
  void PortItemClick(int index);
  void SpeedItemClick(int index);
  void PageControl1Change();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateMenus();
  void CreateToolBar();
  void CreateMemoryPage();
  void CreateGrids();
  void CreateStatusBar();
  void LoadSettings();
  void TickPortItem(int index);
  void TickSpeedItem(int index);
  void SetGridFonts(const QFont& font);
  void FillGrids();
  void Edit1Change(const QString& text);
  void ShowComment();
  // Replaces the document by the file at `path` (bytes already read); false for a file kind the
  // program does not open. The document is left alone on failure.
  bool LoadDocument(const std::string& path, const std::string& bytes);
  // Writes the document to `path`; reports a failure and returns false.
  bool WriteDocument(const std::string& path);

  MainFormServices services_;
  RadioImage image_;
  std::string documentName_;
  std::string comment_;
  std::string commPort_;
  std::string commSpeed_;
  std::string dialogFolder_;
  GridKind activeGrid_ = GridKind::Memory;
  // A document imported from a companion file has a proposed .480 name but no file yet: its
  // first Save goes through Save As.
  bool documentNeedsSaveAs_ = false;
  bool refreshing_ = false;
};

}  // namespace orb
