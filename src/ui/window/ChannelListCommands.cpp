/*
 * Builds the channel-list and find actions and places them in the Edit menu, the memory grid's
 * popup, the toolbar and the grid itself. Every command starts from Selection and does nothing
 * when the memory grid is not active or has no selection. Block commands pass their BlockResult to
 * Finish, which marks the edit, refreshes the views and reselects rows. Bulk edit first asks
 * TBulkEditForm for a change, then applies it. Find converts the FindBar's text into the radio's
 * screen bytes and searches from the current slot.
 */
#include "window/ChannelListCommands.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

#include "channels/ChannelBlocks.h"
#include "channels/ChannelFind.h"
#include "dialogs/TBulkEditForm.h"
#include "document/Document.h"
#include "document/DocumentViews.h"
#include "image/MarketType.h"
#include "services/MessageBoxes.h"
#include "window/FindBar.h"
#include "window/MainActions.h"
#include "window/MemoryPage.h"
#include "window/ScreenText.h"
#include "window/TStringGrid.h"
#include "window/ToolbarIcons.h"

namespace orb {
namespace {

QAction* NewAction(QObject* parent, const char* caption, const char* name,
                   const QKeySequence& shortcut = {}) {
  auto* action = new QAction(QString::fromLatin1(caption), parent);
  action->setObjectName(QString::fromLatin1(name));
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  // Every action starts disabled; none is enabled here.
  action->setEnabled(false);
  return action;
}

}  // namespace

ChannelListCommands::ChannelListCommands(const WindowContext& window)
    : QObject(&window.window), window_(window) {
  setObjectName(QStringLiteral("ChannelListCommands"));
  QObject* owner = &window.window;
  InsertAction =
      NewAction(owner, "&Insert Empty Channel", "InsertChannelItem", QKeySequence(Qt::Key_Insert));
  DeleteGapAction = NewAction(owner, "Delete and C&lose Gap", "DeleteCloseGapItem",
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete));
  MoveUpAction =
      NewAction(owner, "Move &Up", "MoveUpItem", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up));
  MoveDownAction = NewAction(owner, "Move Do&wn", "MoveDownItem",
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down));
  EditSelectedAction = NewAction(owner, "&Edit Selected Channels...", "EditSelectedItem",
                                 QKeySequence(Qt::CTRL | Qt::Key_E));
  FindAction = NewAction(owner, "&Find...", "FindItem", QKeySequence::Find);
  FindNextAction = NewAction(owner, "Find &Next", "FindNextItem", QKeySequence::FindNext);
  FindPreviousAction =
      NewAction(owner, "Find Pre&vious", "FindPreviousItem", QKeySequence::FindPrevious);
  MoveUpAction->setIcon(ToolbarIcon(ToolbarGlyph::MoveUp));
  MoveUpAction->setToolTip(QStringLiteral("Move Up"));
  MoveDownAction->setIcon(ToolbarIcon(ToolbarGlyph::MoveDown));
  MoveDownAction->setToolTip(QStringLiteral("Move Down"));
  FindAction->setIcon(ToolbarIcon(ToolbarGlyph::Find));
  FindAction->setToolTip(QStringLiteral("Find"));
  // These three show their icons on the toolbar but not in the menus.
  for (QAction* a : {MoveUpAction, MoveDownAction, FindAction}) a->setIconVisibleInMenu(false);

  MainActions& actions = window.actions;
  // The Edit menu: after Delete, before the sort.
  QMenu* edit = actions.EditMenu;
  const QList<QAction*> items = edit->actions();
  const qsizetype del = items.indexOf(actions.Delete);
  // The insertion point is the item after Delete. If Delete is missing or is the last item, next
  // is null, and Qt appends the separators and actions at the end of the menu.
  QAction* next = del >= 0 && del + 1 < items.size() ? items[del + 1] : nullptr;
  edit->insertSeparator(next);
  edit->insertActions(
      next, {InsertAction, DeleteGapAction, MoveUpAction, MoveDownAction, EditSelectedAction});
  edit->insertSeparator(next);
  edit->insertActions(next, {FindAction, FindNextAction, FindPreviousAction});
  // The memory grid's popup (shared with the DTMF grid, where these are disabled).
  actions.PopupMenu1->addSeparator();
  actions.PopupMenu1->addActions(
      {InsertAction, DeleteGapAction, MoveUpAction, MoveDownAction, EditSelectedAction});
  actions.ToolBar1->addSeparator();
  actions.ToolBar1->addActions({MoveUpAction, MoveDownAction, FindAction});

  actions.ChannelListActions = {InsertAction, DeleteGapAction, MoveUpAction, MoveDownAction,
                                EditSelectedAction};
  // Their keys belong to the memory grid: Ins typed in the comment box inserts no channel.
  for (QAction* a : actions.ChannelListActions) {
    // A widget shortcut fires only while the grid has focus, and only for actions added to that
    // grid, so the addAction below is needed.
    a->setShortcutContext(Qt::WidgetShortcut);
    window.memory.StringGrid1->addAction(a);
  }
  actions.FindActions = {FindAction, FindNextAction, FindPreviousAction};
  connect(InsertAction, &QAction::triggered, this, &ChannelListCommands::InsertEmptyChannel);
  connect(DeleteGapAction, &QAction::triggered, this, &ChannelListCommands::DeleteAndCloseGap);
  connect(MoveUpAction, &QAction::triggered, this, [this] { MoveSelection(-1); });
  connect(MoveDownAction, &QAction::triggered, this, [this] { MoveSelection(1); });
  connect(EditSelectedAction, &QAction::triggered, this,
          &ChannelListCommands::EditSelectedChannels);
  connect(FindAction, &QAction::triggered, this, &ChannelListCommands::OpenFind);
  connect(FindNextAction, &QAction::triggered, this, [this] { FindChannel(true); });
  connect(FindPreviousAction, &QAction::triggered, this, [this] { FindChannel(false); });
  // A drop of rows onto the memory grid moves the selection to the slot it was dropped on.
  connect(&window.memory, &MemoryPage::MemoryRowsDropped, this,
          &ChannelListCommands::MoveSelectionTo);

  findBar_ = new FindBar;
  window.memory.AddBelowGrids(findBar_);
  connect(findBar_, &FindBar::FindRequested, this, &ChannelListCommands::FindChannel);
  connect(findBar_, &FindBar::Closed, this,
          [this] { window_.memory.StringGrid1->setFocus(Qt::OtherFocusReason); });
  bulkForm_ = new TBulkEditForm(&window.window);

  // Tells the host that this command set exists.
  window.host.SetCommandAvailable(MainCommand::ChannelList, true);
}

std::vector<int> ChannelListCommands::Selection() const {
  // Another active grid, such as the DTMF grid, gives an empty selection, so the commands do
  // nothing there.
  if (window_.memory.ActiveGrid() != GridKind::Memory) return {};
  return window_.memory.SelectedMemorySlots();
}

void ChannelListCommands::Finish(const BlockResult& result) {
  // Only a changed document records an edit and refreshes. The selection is applied and the edit
  // commands are updated even without a change, and the message comes last.
  if (result.changed) {
    window_.views.Edited();
    window_.host.RefreshImageViews();
  }
  if (!result.selection.empty()) window_.memory.SelectMemorySlots(result.selection);
  window_.host.UpdateEditCommands();
  if (!result.message.empty()) window_.services.messages->Information(result.message);
}

void ChannelListCommands::InsertEmptyChannel() {
  // At the first selected row (the current row when only one is selected).
  const std::vector<int> selection = Selection();
  if (selection.empty()) return;
  // Only the first slot is used; the rest of a multi-row selection is ignored.
  Finish(orb::InsertEmptyChannel(window_.document.Image(), selection.front()));
}

void ChannelListCommands::DeleteAndCloseGap() {
  const std::vector<int> selection = Selection();
  if (selection.empty()) return;
  Finish(orb::DeleteAndCloseGap(window_.document.Image(), selection));
}

void ChannelListCommands::MoveSelection(int step) {
  const std::vector<int> selection = Selection();
  if (selection.empty()) return;
  Finish(MoveChannels(window_.document.Image(), selection, step));
}

void ChannelListCommands::MoveSelectionTo(int slot) {
  const std::vector<int> selection = Selection();
  if (selection.empty()) return;
  Finish(MoveChannelsTo(window_.document.Image(), selection, slot));
}

void ChannelListCommands::EditSelectedChannels() {
  const std::vector<int> selection = Selection();
  if (selection.empty()) return;
  RadioImage& image = window_.document.Image();
  // The flag given to the form is true for Europe-market images whose variant code is anything but
  // "06".
  const bool minus76 = MarketCode(image) == kMarketEurope && VariantCode(image) != "06";
  const std::optional<BulkMemoryChange> change = bulkForm_->AskChange(selection.size(), minus76);
  if (!change) return;
  const BulkEditResult result = ApplyBulkMemoryChange(image, selection, *change);
  // Only when at least one channel changed: record the edit, refresh the views and reselect the
  // same slots. The report below is shown whenever it has text, even if nothing changed.
  if (result.changed > 0) {
    window_.views.Edited();
    window_.host.RefreshImageViews();
    window_.memory.SelectMemorySlots(selection);
  }
  const std::string report = BulkEditReport(result);
  if (!report.empty()) window_.services.messages->Information(report);
}

void ChannelListCommands::OpenFind() {
  findBar_->Open();
}

void ChannelListCommands::FindChannel(bool forward) {
  // An empty search text opens the bar instead of searching.
  if (findBar_->Text().isEmpty()) {
    OpenFind();
    return;
  }
  findBar_->show();
  const RadioImage& image = window_.document.Image();
  // The text is converted for the document's market. If it cannot be converted, nothing is
  // searched and the result is "not found".
  const std::optional<std::string> bytes =
      FromScreenText(findBar_->Text(), window_.document.MarketCode());
  std::optional<int> found;
  if (bytes) {
    MemoryPage& memory = window_.memory;
    // The search starts at the current memory slot when the memory grid is active, and at slot 0
    // otherwise.
    const int from =
        memory.ActiveGrid() == GridKind::Memory ? memory.CurrentSlot(GridKind::Memory) : 0;
    found = orb::FindChannel(image, ChannelQuery(*bytes), from, forward);
  }
  if (!found) {
    findBar_->ShowNote(QStringLiteral("not found"));
    return;
  }
  findBar_->ShowNote({});
  // A hit switches to the memory grid and selects only the found slot, clearing any earlier note
  // first.
  window_.memory.ActivateGrid(GridKind::Memory);
  window_.memory.SelectMemorySlots({*found});
}

}  // namespace orb
