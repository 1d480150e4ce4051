#pragma once
// The commands on many memory channels: "Insert Empty Channel", "Delete and Close Gap", "Move Up"
// and "Move Down", a drag of the selection in the memory grid, "Edit Selected Channels..." and
// find (Ctrl+F, F3, Shift+F3). Each change is one step of the undo history and one refresh of
// the views; the rules are ChannelBlocks', ChannelFind's and BulkMemoryEdit's. The commands join
// the Edit menu after Delete, the memory grid's popup and the toolbar.

#include <QObject>
#include <vector>

#include "window/WindowContext.h"

class QAction;

namespace orb {

struct BlockResult;
class FindBar;
class TBulkEditForm;

class ChannelListCommands : public QObject {
  Q_OBJECT
 public:
  explicit ChannelListCommands(const WindowContext& window);

  QAction* InsertAction = nullptr;
  QAction* DeleteGapAction = nullptr;
  QAction* MoveUpAction = nullptr;
  QAction* MoveDownAction = nullptr;
  QAction* EditSelectedAction = nullptr;
  QAction* FindAction = nullptr;
  QAction* FindNextAction = nullptr;
  QAction* FindPreviousAction = nullptr;

  FindBar& Finder() const { return *findBar_; }
  TBulkEditForm& BulkForm() const { return *bulkForm_; }

  void InsertEmptyChannel();
  void DeleteAndCloseGap();
  void MoveSelection(int step);
  void MoveSelectionTo(int slot);
  void EditSelectedChannels();
  void OpenFind();
  void FindChannel(bool forward);

 private:
  std::vector<int> Selection() const;
  // After a block command: one undo step and one refresh when the document changed, the rows
  // to select, and the message when there is one.
  void Finish(const BlockResult& result);

  WindowContext window_;
  FindBar* findBar_ = nullptr;
  TBulkEditForm* bulkForm_ = nullptr;
};

}  // namespace orb
