/*
 * Builds the main window's menu bar, two grid popups and toolbar into the MainActions fields. The
 * AddItem, AddMenu and AddSubmenu helpers give every item a caption, an object name and an
 * optional shortcut. Toolbar buttons and popup entries reuse the same menu actions, so one QAction
 * carries each command everywhere it appears.
 */
#include "window/MainActions.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <string>

#include "window/ToolbarIcons.h"

namespace orb {
namespace {

QAction* AddItem(QMenu* menu, const char* caption, const char* name,
                 QKeySequence shortcut = QKeySequence()) {
  QAction* action = menu->addAction(QString::fromLatin1(caption));
  action->setObjectName(QString::fromLatin1(name));
  // An empty sequence leaves the item without a shortcut.
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  return action;
}

QMenu* AddMenu(QMenuBar* bar, const char* caption, const char* name) {
  QMenu* menu = bar->addMenu(QString::fromLatin1(caption));
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

QMenu* AddSubmenu(QMenu* parent, const char* caption, const char* name) {
  QMenu* menu = parent->addMenu(QString::fromLatin1(caption));
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

// The toolbar button of a menu command: the same action, drawn with a glyph and its hint.
void AddButton(QToolBar* bar, QAction* action, ToolbarGlyph glyph, const char* hint) {
  action->setIcon(ToolbarIcon(glyph));
  // The glyph appears only on the toolbar, and the menu item stays text-only.
  action->setIconVisibleInMenu(false);
  action->setToolTip(QString::fromLatin1(hint));
  bar->addAction(action);
  // Named by its hint: the menu captions ("&All" under Read and under Write) say too little.
  bar->widgetForAction(action)->setAccessibleName(QString::fromLatin1(hint));
}

}  // namespace

void MainActions::Create(QMainWindow* window) {
  QMenuBar* bar = window->menuBar();

  FileMenu = AddMenu(bar, "&File", "FileMenu");
  New = AddItem(FileMenu, "&New", "NewItem", QKeySequence(Qt::CTRL | Qt::Key_N));
  Open = AddItem(FileMenu, "&Open...", "OpenItem", QKeySequence(Qt::CTRL | Qt::Key_O));
  Save = AddItem(FileMenu, "&Save", "SaveItem", QKeySequence(Qt::CTRL | Qt::Key_S));
  SaveAs = AddItem(FileMenu, "Save &As...", "SaveAsItem");
  FileMenu->addSeparator();
  Print = AddItem(FileMenu, "&Print...", "PrintItem");
  FileMenu->addSeparator();
  Exit = AddItem(FileMenu, "E&xit", "ExitItem");

  RadioMenu = AddMenu(bar, "&Radio", "RadioMenu");
  ReadMenu = AddSubmenu(RadioMenu, "&Read", "ReadMenu");
  ReadAll = AddItem(ReadMenu, "&All", "ReadAllItem");
  ReadMemory = AddItem(ReadMenu, "&Memory", "ReadMemoryItem");
  ReadMenuItems = AddItem(ReadMenu, "M&enu", "ReadMenuItem");
  WriteMenu = AddSubmenu(RadioMenu, "&Write", "WriteMenu");
  WriteAll = AddItem(WriteMenu, "&All", "WriteAllItem");
  WriteMemory = AddItem(WriteMenu, "&Memory", "WriteMemoryItem");
  WriteMenuItems = AddItem(WriteMenu, "M&enu", "WriteMenuItem");
  RadioMenu->addSeparator();
  PortSelectMenu = AddSubmenu(RadioMenu, "&Port Select", "PortSelectMenu");
  // A QActionGroup is exclusive by default, so checking one port unchecks the others.
  PortGroup = new QActionGroup(window);
  PortGroup->setObjectName(QStringLiteral("PortGroup"));
  static const char* const portCaptions[4] = {"Com&1", "Com&2", "Com&3", "Com&4"};
  for (int i = 0; i < 4; ++i) {
    PortItems[i] =
        AddItem(PortSelectMenu, portCaptions[i], ("PortItem" + std::to_string(i + 1)).c_str());
    PortItems[i]->setCheckable(true);
    PortGroup->addAction(PortItems[i]);
  }
  PortSpeedMenu = AddSubmenu(RadioMenu, "Port &Speed", "PortSpeedMenu");
  SpeedGroup = new QActionGroup(window);
  SpeedGroup->setObjectName(QStringLiteral("SpeedGroup"));
  static const char* const speedCaptions[4] = {"&9600bps", "&19200bps", "&38400bps", "&57600bps"};
  // Same pattern as the ports: "SpeedItem1" to "SpeedItem4", one checked at a time through
  // SpeedGroup.
  for (int i = 0; i < 4; ++i) {
    SpeedItems[i] =
        AddItem(PortSpeedMenu, speedCaptions[i], ("SpeedItem" + std::to_string(i + 1)).c_str());
    SpeedItems[i]->setCheckable(true);
    SpeedGroup->addAction(SpeedItems[i]);
  }

  EditMenu = AddMenu(bar, "&Edit", "EditMenu");
  Cut = AddItem(EditMenu, "Cu&t", "CutItem", QKeySequence(Qt::CTRL | Qt::Key_X));
  Copy = AddItem(EditMenu, "&Copy", "CopyItem", QKeySequence(Qt::CTRL | Qt::Key_C));
  Paste = AddItem(EditMenu, "&Paste", "PasteItem", QKeySequence(Qt::CTRL | Qt::Key_V));
  Delete = AddItem(EditMenu, "&Delete", "DeleteItem", QKeySequence(Qt::CTRL | Qt::Key_Delete));
  EditMenu->addSeparator();
  Sort = AddItem(EditMenu, "Memory channel &Sort...", "SortItem");

  HelpMenu = AddMenu(bar, "&Help", "HelpMenu");
  HelpTopics = AddItem(HelpMenu, "&Help Topics", "HelpTopicsItem");
  HelpMenu->addSeparator();
  About = AddItem(HelpMenu, "&About...", "AboutItem");

  // Both popups add the same action objects as the Edit menu, so enabling Copy once enables it in
  // every place.
  PopupMenu1 = new QMenu(window);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopupMenu1->addActions({Cut, Copy, Paste, Delete});
  PopupMenu2 = new QMenu(window);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  PopupMenu2->addActions({Copy, Paste});

  ToolBar1 = window->addToolBar(QStringLiteral("ToolBar1"));
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setIconSize(QSize(16, 16));
  // Disabling the toggle action, and turning off the window's context menu below, removes every
  // built-in way to hide the toolbar.
  ToolBar1->toggleViewAction()->setEnabled(false);
  window->setContextMenuPolicy(Qt::NoContextMenu);
  AddButton(ToolBar1, New, ToolbarGlyph::New, "New");
  AddButton(ToolBar1, Open, ToolbarGlyph::Open, "Open");
  AddButton(ToolBar1, Save, ToolbarGlyph::Save, "Save");
  ToolBar1->addSeparator();
  AddButton(ToolBar1, Print, ToolbarGlyph::Print, "Print");
  ToolBar1->addSeparator();
  // Only the "All" items appear on the toolbar, under the hints "Read" and "Write".
  AddButton(ToolBar1, ReadAll, ToolbarGlyph::Read, "Read");
  AddButton(ToolBar1, WriteAll, ToolbarGlyph::Write, "Write");
  ToolBar1->addSeparator();
  AddButton(ToolBar1, Cut, ToolbarGlyph::Cut, "Cut");
  AddButton(ToolBar1, Copy, ToolbarGlyph::Copy, "Copy");
  AddButton(ToolBar1, Paste, ToolbarGlyph::Paste, "Paste");
}

}  // namespace orb
