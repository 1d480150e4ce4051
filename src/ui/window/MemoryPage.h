#pragma once
// The "Memory" page: four read-only grids of the document's memory channels, VFOs, call
// channels and DTMF memories. One of them is the active grid, the one the edit commands, the
// status bar and the record editors work on.

#include <QWidget>
#include <vector>

#include "channels/GridTexts.h"
#include "document/DocumentView.h"

class QGroupBox;
class QMenu;
class QVBoxLayout;

namespace orb {

class TStringGrid;

class MemoryPage : public QWidget, public DocumentView {
  Q_OBJECT

 public:
  explicit MemoryPage(QWidget* parent = nullptr);

  void ShowDocument(const Document& document) override;
  // Fonts, the number of VFO rows and the row labels for the document's market type.
  void ApplyMarketType(const Document& document) override;

  void SetPopupMenus(QMenu* memoryAndDtmf, QMenu* vfoAndCall);

  GridKind ActiveGrid() const { return activeGrid_; }
  void ActivateGrid(GridKind grid);
  TStringGrid* Grid(GridKind grid) const;
  // The record slot the current row of `grid` stands for; -1 for none.
  int CurrentSlot(GridKind grid) const;
  int CurrentSlot() const { return CurrentSlot(activeGrid_); }
  // The memory slots of the rows selected in the memory grid, ascending (the current row alone
  // when no other is selected), and their selection by the program.
  std::vector<int> SelectedMemorySlots() const;
  void SelectMemorySlots(const std::vector<int>& memorySlots);

  TStringGrid* StringGrid1 = nullptr;  // memory channels
  TStringGrid* StringGrid2 = nullptr;  // VFO
  TStringGrid* StringGrid3 = nullptr;  // call channels
  TStringGrid* StringGrid4 = nullptr;  // DTMF memories
  QGroupBox* MemoryGroup = nullptr;
  QGroupBox* VfoGroup = nullptr;
  QGroupBox* CallGroup = nullptr;
  QGroupBox* DtmfGroup = nullptr;

  // A widget under the VFO, call and DTMF grids (the find bar).
  void AddBelowGrids(QWidget* widget);

  // Whether an editor answers EditorRequested (the help describes the editors only then).
  bool HasEditors() const;

 signals:
  // The active grid or its current row changed: the edit commands and the status bar follow.
  void SelectionChanged();
  // A double-click on a row or Enter in a grid: the editor of that grid opens on its current row.
  void EditorRequested(GridKind grid);
  // Selected memory rows were dragged to the memory slot `slot`.
  void MemoryRowsDropped(int slot);

 private:
  void CreateGrids();
  void LabelRows(const Document& document);

  QVBoxLayout* rightColumn_ = nullptr;
  GridKind activeGrid_ = GridKind::Memory;
  // The market code and band range the fonts and rows were last set for ('\0': not yet).
  char appliedMarket_ = '\0';
  bool appliedWideBand_ = false;
  bool wideBand_ = false;
  char market_ = '2';
};

}  // namespace orb
