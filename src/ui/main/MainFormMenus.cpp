// The main menu, the toolbar, the grid popups, and the port and speed choices.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "app/MessageBoxes.h"
#include "app/StartupSettings.h"
#include "image/SettingsStore.h"
#include "ui/main/TMainForm.h"
#include "ui/main/ToolbarIcons.h"

namespace orb {
namespace {

// Gives each item a caption and an object name. A default-constructed key sequence is empty, so
// items built without a shortcut get none rather than a blank one.
QAction* AddItem(QMenu* menu, const char* caption, const char* name,
                 QKeySequence shortcut = QKeySequence()) {
  QAction* action = menu->addAction(QString::fromLatin1(caption));
  action->setObjectName(QString::fromLatin1(name));
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  return action;
}

// Items of commands this window does not carry yet stay visible but cannot be chosen.
void NotYetAvailable(std::initializer_list<QAction*> actions) {
  for (QAction* a : actions) a->setEnabled(false);
}

}  // namespace

// Builds the File, Radio, Edit and Help menus in that order, plus the two grid popups. It must run
// before CreateMemoryPage, which attaches the popups to the grids, and before UpdateEditCommands,
// which touches the Edit and popup items created here.
void TMainForm::CreateMenus() {
  QMenuBar* bar = menuBar();

  FileMenu = bar->addMenu(QStringLiteral("&File"));
  FileMenu->setObjectName(QStringLiteral("FileMenu"));
  NewItem = AddItem(FileMenu, "&New", "NewItem", QKeySequence(Qt::CTRL | Qt::Key_N));
  OpenItem = AddItem(FileMenu, "&Open...", "OpenItem", QKeySequence(Qt::CTRL | Qt::Key_O));
  SaveItem = AddItem(FileMenu, "&Save", "SaveItem", QKeySequence(Qt::CTRL | Qt::Key_S));
  SaveAsItem = AddItem(FileMenu, "Save &As...", "SaveAsItem");
  FileMenu->addSeparator();
  PrintItem = AddItem(FileMenu, "&Print...", "PrintItem");
  FileMenu->addSeparator();
  ExitItem = AddItem(FileMenu, "E&xit", "ExitItem");

  RadioMenu = bar->addMenu(QStringLiteral("&Radio"));
  RadioMenu->setObjectName(QStringLiteral("RadioMenu"));
  ReadMenu = RadioMenu->addMenu(QStringLiteral("&Read"));
  ReadMenu->setObjectName(QStringLiteral("ReadMenu"));
  ReadAllItem = AddItem(ReadMenu, "&All", "ReadAllItem");
  ReadMemoryItem = AddItem(ReadMenu, "&Memory", "ReadMemoryItem");
  ReadMenuItem = AddItem(ReadMenu, "M&enu", "ReadMenuItem");
  WriteMenu = RadioMenu->addMenu(QStringLiteral("&Write"));
  WriteMenu->setObjectName(QStringLiteral("WriteMenu"));
  WriteAllItem = AddItem(WriteMenu, "&All", "WriteAllItem");
  WriteMemoryItem = AddItem(WriteMenu, "&Memory", "WriteMemoryItem");
  WriteMenuItem = AddItem(WriteMenu, "M&enu", "WriteMenuItem");
  RadioMenu->addSeparator();
  PortSelectMenu = RadioMenu->addMenu(QStringLiteral("&Port Select"));
  PortSelectMenu->setObjectName(QStringLiteral("PortSelectMenu"));
  // The ampersand marks the access key, so "Com&1" shows as Com1 with 1 underlined. The index here
  // matches kPortNames in PortItemClick.
  static const char* const portCaptions[4] = {"Com&1", "Com&2", "Com&3", "Com&4"};
  for (int i = 0; i < 4; ++i) {
    // Object names run from PortItem1 to PortItem4 (i + 1). The temporary std::string lives until
    // the end of the statement, long enough for AddItem to copy its characters.
    PortItems[i] =
        AddItem(PortSelectMenu, portCaptions[i], ("PortItem" + std::to_string(i + 1)).c_str());
    PortItems[i]->setCheckable(true);
    // Qt flips a checkable action's tick before triggered is emitted. PortItemClick then decides
    // which tick really stays.
    connect(PortItems[i], &QAction::triggered, this, [this, i] { PortItemClick(i); });
  }
  PortSpeedMenu = RadioMenu->addMenu(QStringLiteral("Port &Speed"));
  PortSpeedMenu->setObjectName(QStringLiteral("PortSpeedMenu"));
  // Captions follow kSpeedNames order, so item i stands for kSpeedNames[i] in SpeedItemClick.
  static const char* const speedCaptions[4] = {"&9600bps", "&19200bps", "&38400bps", "&57600bps"};
  for (int i = 0; i < 4; ++i) {
    SpeedItems[i] =
        AddItem(PortSpeedMenu, speedCaptions[i], ("SpeedItem" + std::to_string(i + 1)).c_str());
    SpeedItems[i]->setCheckable(true);
    connect(SpeedItems[i], &QAction::triggered, this, [this, i] { SpeedItemClick(i); });
  }

  EditMenu = bar->addMenu(QStringLiteral("&Edit"));
  EditMenu->setObjectName(QStringLiteral("EditMenu"));
  CutItem = AddItem(EditMenu, "Cu&t", "CutItem", QKeySequence(Qt::CTRL | Qt::Key_X));
  CopyItem = AddItem(EditMenu, "&Copy", "CopyItem", QKeySequence(Qt::CTRL | Qt::Key_C));
  PasteItem = AddItem(EditMenu, "&Paste", "PasteItem", QKeySequence(Qt::CTRL | Qt::Key_V));
  DeleteItem = AddItem(EditMenu, "&Delete", "DeleteItem", QKeySequence(Qt::CTRL | Qt::Key_Delete));
  EditMenu->addSeparator();
  SortItem = AddItem(EditMenu, "Memory channel &Sort...", "SortItem");

  HelpMenu = bar->addMenu(QStringLiteral("&Help"));
  HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
  HelpTopicsItem = AddItem(HelpMenu, "&Help Topics", "HelpTopicsItem");
  HelpMenu->addSeparator();
  AboutItem = AddItem(HelpMenu, "&About...", "AboutItem");

  // PopupMenu1 has all four edit items and goes on the memory and DTMF grids. PopupMenu2 has only
  // Copy and Paste and goes on the VFO and call grids.
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopupCut1 = AddItem(PopupMenu1, "Cu&t", "PopupCut1");
  PopupCopy1 = AddItem(PopupMenu1, "&Copy", "PopupCopy1");
  PopupPaste1 = AddItem(PopupMenu1, "&Paste", "PopupPaste1");
  PopupDelete1 = AddItem(PopupMenu1, "&Delete", "PopupDelete1");
  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  PopupCopy2 = AddItem(PopupMenu2, "&Copy", "PopupCopy2");
  PopupPaste2 = AddItem(PopupMenu2, "&Paste", "PopupPaste2");

  connect(NewItem, &QAction::triggered, this, &TMainForm::FileNew);
  connect(OpenItem, &QAction::triggered, this, &TMainForm::FileOpen);
  connect(SaveItem, &QAction::triggered, this, &TMainForm::FileSave);
  connect(SaveAsItem, &QAction::triggered, this, &TMainForm::FileSaveAs);
  // Goes through QWidget::close, so leaving by the menu passes the same close handling as the
  // title-bar button.
  connect(ExitItem, &QAction::triggered, this, &TMainForm::close);
  // The help and about services may be left unset; an empty function makes the item do nothing
  // instead of throwing.
  connect(HelpTopicsItem, &QAction::triggered, this, [this] {
    if (services_.showHelp) services_.showHelp();
  });
  connect(AboutItem, &QAction::triggered, this, [this] {
    if (services_.showAbout) services_.showAbout();
  });

  // Printing, the transfers, the clipboard and the sort hook in here when they are built.
  NotYetAvailable({PrintItem, ReadAllItem, ReadMemoryItem, ReadMenuItem, WriteAllItem,
                   WriteMemoryItem, WriteMenuItem, SortItem});
}

// The toolbar is fixed in place. Disabling its toggle action and turning off the window's context
// menu keep the user from hiding it with the right-click menu that QMainWindow would otherwise
// offer.
void TMainForm::CreateToolBar() {
  ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setIconSize(QSize(16, 16));
  ToolBar1->toggleViewAction()->setEnabled(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  // The hint is both the action text and its tooltip, so the buttons show it on hover.
  auto add = [this](ToolbarGlyph glyph, const char* hint, const char* name) {
    QAction* action = ToolBar1->addAction(ToolbarIcon(glyph), QString::fromLatin1(hint));
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(QString::fromLatin1(hint));
    return action;
  };
  NewButton = add(ToolbarGlyph::New, "New", "NewButton");
  OpenButton = add(ToolbarGlyph::Open, "Open", "OpenButton");
  SaveButton = add(ToolbarGlyph::Save, "Save", "SaveButton");
  ToolBar1->addSeparator();
  PrintButton = add(ToolbarGlyph::Print, "Print", "PrintButton");
  ToolBar1->addSeparator();
  ReadButton = add(ToolbarGlyph::Read, "Read", "ReadButton");
  WriteButton = add(ToolbarGlyph::Write, "Write", "WriteButton");
  ToolBar1->addSeparator();
  // These three buttons are switched on and off by UpdateEditCommands and PageControl1Change, not
  // here.
  CutButton = add(ToolbarGlyph::Cut, "Cut", "CutButton");
  CopyButton = add(ToolbarGlyph::Copy, "Copy", "CopyButton");
  PasteButton = add(ToolbarGlyph::Paste, "Paste", "PasteButton");

  connect(NewButton, &QAction::triggered, this, &TMainForm::FileNew);
  connect(OpenButton, &QAction::triggered, this, &TMainForm::FileOpen);
  connect(SaveButton, &QAction::triggered, this, &TMainForm::FileSave);
  NotYetAvailable({PrintButton, ReadButton, WriteButton});
}

// Leaves exactly one port ticked. An index outside 0 to 3, such as -1 for an unknown stored port,
// unticks them all.
void TMainForm::TickPortItem(int index) {
  for (int i = 0; i < 4; ++i) PortItems[i]->setChecked(i == index);
}

void TMainForm::TickSpeedItem(int index) {
  for (int i = 0; i < 4; ++i) SpeedItems[i]->setChecked(i == index);
}

// A port is taken only when CheckCommportValid accepts its name. Only then is it ticked, kept in
// commPort_ and saved.
void TMainForm::PortItemClick(int index) {
  // Guards the kPortNames lookup, since the index also comes from the lambdas above.
  if (index < 0 || index > 3) return;
  const std::string name = kPortNames[index];
  if (CheckCommportValid(name)) {
    TickPortItem(index);
    commPort_ = name;
    SavePortSetting();
    return;
  }
  services_.messages->Warning(name + " is invalid.\nPlease check comport status.");
  // Undoes the tick Qt set on the click. The previously chosen port keeps its tick and commPort_
  // stays as it was.
  PortItems[index]->setChecked(false);
}

// Unlike the port, a speed needs no check: any of the four entries is ticked, kept and saved at
// once.
void TMainForm::SpeedItemClick(int index) {
  if (index < 0 || index > 3) return;
  TickSpeedItem(index);
  commSpeed_ = kSpeedNames[index];
  SaveSpeedSetting();
}

// Written at once on every accepted change, not when the program ends.
void TMainForm::SavePortSetting() {
  services_.settings->Write("CommPort", commPort_);
}

void TMainForm::SaveSpeedSetting() {
  services_.settings->Write("CommSpeed", commSpeed_);
}

}  // namespace orb
