#pragma once
// The main window's menus and commands. Each command is one action, shared by its menu item,
// its toolbar button and its grid popup items, so enabling it once enables it everywhere.

#include <array>
#include <vector>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;
class QToolBar;

namespace orb {

struct MainActions {
  // Builds the menu bar, the toolbar and the two grid popups of `window`.
  void Create(QMainWindow* window);

  QMenu* FileMenu = nullptr;
  QMenu* RadioMenu = nullptr;
  QMenu* ReadMenu = nullptr;
  QMenu* WriteMenu = nullptr;
  QMenu* PortSelectMenu = nullptr;
  QMenu* PortSpeedMenu = nullptr;
  QMenu* EditMenu = nullptr;
  QMenu* HelpMenu = nullptr;
  QToolBar* ToolBar1 = nullptr;
  // Grid popups: memory and DTMF grids (Cut, Copy, Paste, Delete); VFO and call grids (Copy,
  // Paste).
  QMenu* PopupMenu1 = nullptr;
  QMenu* PopupMenu2 = nullptr;

  QAction* New = nullptr;  // also the toolbar's "New"
  QAction* Open = nullptr;
  QAction* Save = nullptr;
  QAction* SaveAs = nullptr;
  QAction* Print = nullptr;
  QAction* Exit = nullptr;
  QAction* ReadAll = nullptr;  // also the toolbar's "Read"
  QAction* ReadMemory = nullptr;
  QAction* ReadMenuItems = nullptr;
  QAction* WriteAll = nullptr;  // also the toolbar's "Write"
  QAction* WriteMemory = nullptr;
  QAction* WriteMenuItems = nullptr;
  std::array<QAction*, 4> PortItems{};   // "Com&1" .. "Com&4"
  std::array<QAction*, 4> SpeedItems{};  // "&9600bps" .. "&57600bps"
  // One choice of four each: the items are drawn as choices and a tick moves between them.
  QActionGroup* PortGroup = nullptr;
  QActionGroup* SpeedGroup = nullptr;
  QAction* Cut = nullptr;
  QAction* Copy = nullptr;
  QAction* Paste = nullptr;
  QAction* Delete = nullptr;
  QAction* Sort = nullptr;
  // Commands that join later and follow the edit commands' rules: those on many memory channels
  // are enabled while the memory grid is the active grid, the find commands on the Memory page.
  std::vector<QAction*> ChannelListActions;
  std::vector<QAction*> FindActions;
  QAction* HelpTopics = nullptr;
  QAction* About = nullptr;
};

}  // namespace orb
