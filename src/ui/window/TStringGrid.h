#pragma once
// A read-only text grid addressed like the radio tools' string grids: Cell(col, row) with row 0
// the header row and data rows from 1. Column 0 is a narrow fixed column. Whole rows are
// selected, there are no grid lines, and the grid scrolls vertically only.

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <vector>

class QMenu;
class QMimeData;

namespace orb {

class StringGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  StringGridModel(int colCount, int rowCount, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // Rows can be dragged (where the grid allows it) but not edited.
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // `rows` counts the header row, as the grid does.
  void SetRowCount(int rows);
  const QString& Cell(int col, int row) const;
  // What a screen reader says for a column whose drawn header is empty (the narrow marks column).
  void SetSpokenHeader(int col, const QString& text);
  // Without a batch open, each change is shown at once; inside one, at EndUpdate.
  void SetCell(int col, int row, const QString& text);
  void BeginUpdate() { ++batch_; }
  void EndUpdate();

 private:
  int cols_;
  int dataRows_;
  std::vector<QString> cells_;  // data rows only, row-major
  QStringList headers_;
  QStringList spokenHeaders_;
  int batch_ = 0;
  bool changed_ = false;
};

class TStringGrid : public QTableView {
  Q_OBJECT
 public:
  TStringGrid(int colCount, int rowCount, QWidget* parent = nullptr);

  int RowCount() const;  // header row included
  int ColCount() const;
  void SetRowCount(int rows);
  QString Cell(int col, int row) const;  // row 0 is the header
  void SetCell(int col, int row, const QString& text);
  void SetSpokenHeader(int col, const QString& text) { model_->SetSpokenHeader(col, text); }
  void BeginUpdate() { model_->BeginUpdate(); }
  void EndUpdate() { model_->EndUpdate(); }

  // The current data row (1..), 0 when there is none.
  int Row() const;
  void SetRow(int row);
  // The first data row scrolled into view.
  int TopRow() const;
  int RowHeight() const { return rowHeight_; }

  void SetColWidth(int col, int width);
  // Sizes the grid for `visibleRows` rows (header included) in about `height` pixels: the row
  // height is the client height divided by the rows, and the grid is trimmed to a whole multiple
  // of it. The last column fills the rest of the client width.
  void FitRows(int visibleRows, int height);

  // The popup opened by the right mouse button, after the row under the pointer is selected.
  void SetPopupMenu(QMenu* menu) { popup_ = menu; }

  // Many rows at once: Shift and Ctrl with clicks and arrows, Ctrl+A, and dragging the selected
  // rows to another row (reported by RowsDropped; the grid itself moves nothing).
  void SetMultiRowSelection(bool on);
  // The selected data rows in ascending order; the current row alone when none is selected.
  std::vector<int> SelectedRows() const;
  // Selects `rows` (data rows), the first of them becoming the current row.
  void SelectRows(const std::vector<int>& rows);
  // What a drag of this grid's rows carries; a drop of anything else is refused.
  QMimeData* RowDragData() const;

 signals:
  void Entered();        // the grid got the keyboard focus
  void Clicked();        // a click, or the current row moved
  void DoubleClicked();  // a double-click on a data row
  void EnterPressed();   // the Enter key
  void RowsSelected();   // the set of selected rows changed
  // Selected rows were dragged and dropped on data row `row`.
  void RowsDropped(int row);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void updateGeometries() override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
  void startDrag(Qt::DropActions supportedActions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Right button: the row under the pointer becomes the current row; the header band selects
  // the first visible data row; a point below the last row changes nothing.
  void SelectRowAtPointer(int viewportY, bool onHeader);
  // True when model row `modelRow` is one of several selected rows.
  bool InManyRowSelection(int modelRow) const;
  // The last column is widened (or narrowed) to fill the client width.
  void FillLastColumn();

  // Makes `at` the current row and the row Shift selections start from; the selection stays.
  void PlaceAnchor(const QModelIndex& at);

  // The data row a drop at `event` lands on, 0 when the drop is not ours.
  int DropRow(const QDropEvent* event) const;

  StringGridModel* model_;
  QMenu* popup_ = nullptr;
  bool multiRow_ = false;
  QMetaObject::Connection rowsSelected_;
  bool settingAnchor_ = false;  // SelectRows is placing the anchor of Shift selections
  int dropRow_ = 0;             // drawn as a line above that row while a drag is over the grid
  int rowHeight_ = 18;
};

}  // namespace orb
