#include "window/TStringGrid.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace orb {
namespace {

constexpr const char* kRowDragFormat = "application/x-orb-q480-grid-rows";

}  // namespace

StringGridModel::StringGridModel(int colCount, int rowCount, QObject* parent)
    : QAbstractTableModel(parent), cols_(colCount), dataRows_(std::max(0, rowCount - 1)) {
  cells_.resize(static_cast<std::size_t>(cols_ * dataRows_));
  for (int c = 0; c < cols_; ++c) headers_.append(QString());
}

int StringGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : dataRows_;
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : cols_;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole) return Cell(index.column(), index.row() + 1);
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
  // Column 0 is the fixed column, drawn like the header.
  if (role == Qt::BackgroundRole && index.column() == 0)
    return QGuiApplication::palette().brush(QPalette::Button);
  return {};
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= cols_) return {};
  if (role == Qt::DisplayRole) return headers_[section];
  if (role == Qt::AccessibleTextRole) {
    const QString spoken = spokenHeaders_.value(section);
    return spoken.isEmpty() ? headers_[section].trimmed() : spoken;
  }
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
  return {};
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

void StringGridModel::SetSpokenHeader(int col, const QString& text) {
  if (col < 0 || col >= cols_) return;
  while (spokenHeaders_.size() <= col) spokenHeaders_.append(QString());
  spokenHeaders_[col] = text;
  emit headerDataChanged(Qt::Horizontal, col, col);
}

void StringGridModel::SetRowCount(int rows) {
  const int dataRows = std::max(0, rows - 1);
  if (dataRows == dataRows_) return;
  beginResetModel();
  dataRows_ = dataRows;
  cells_.assign(static_cast<std::size_t>(cols_ * dataRows_), QString());
  endResetModel();
}

const QString& StringGridModel::Cell(int col, int row) const {
  static const QString empty;
  if (col < 0 || col >= cols_) return empty;
  if (row == 0) return headers_[col];
  if (row < 1 || row > dataRows_) return empty;
  return cells_[static_cast<std::size_t>((row - 1) * cols_ + col)];
}

void StringGridModel::SetCell(int col, int row, const QString& text) {
  if (col < 0 || col >= cols_ || row < 0 || row > dataRows_) return;
  if (row == 0) {
    headers_[col] = text;
    emit headerDataChanged(Qt::Horizontal, col, col);
    return;
  }
  QString& cell = cells_[static_cast<std::size_t>((row - 1) * cols_ + col)];
  if (cell == text) return;
  cell = text;
  if (batch_ > 0) {
    changed_ = true;
  } else {
    const QModelIndex at = index(row - 1, col);
    emit dataChanged(at, at, {Qt::DisplayRole});
  }
}

void StringGridModel::EndUpdate() {
  if (batch_ > 0 && --batch_ == 0 && changed_) {
    changed_ = false;
    if (dataRows_ > 0)
      emit dataChanged(index(0, 0), index(dataRows_ - 1, cols_ - 1), {Qt::DisplayRole});
  }
}

TStringGrid::TStringGrid(int colCount, int rowCount, QWidget* parent)
    : QTableView(parent), model_(new StringGridModel(colCount, rowCount, this)) {
  setModel(model_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(false);
  setWordWrap(false);
  setTabKeyNavigation(false);
  setCornerButtonEnabled(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  verticalHeader()->hide();
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setMinimumSectionSize(4);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->viewport()->installEventFilter(this);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(1);
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex&, const QModelIndex&) {
            // Moving through the rows from the keyboard counts as a click; moves made by the
            // program do not.
            if (hasFocus() && !settingAnchor_) emit Clicked();
          });
}

int TStringGrid::RowCount() const {
  return model_->rowCount() + 1;
}
int TStringGrid::ColCount() const {
  return model_->columnCount();
}

void TStringGrid::SetRowCount(int rows) {
  const int keep = Row();
  model_->SetRowCount(rows);
  SetRow(keep >= 1 && keep < rows ? keep : 1);
}

QString TStringGrid::Cell(int col, int row) const {
  return model_->Cell(col, row);
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
  model_->SetCell(col, row, text);
}

int TStringGrid::Row() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.row() + 1 : 0;
}

void TStringGrid::SetRow(int row) {
  if (row < 1 || row >= RowCount()) return;
  const QModelIndex at = model_->index(row - 1, 0);
  selectionModel()->setCurrentIndex(
      at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // A Shift selection goes on from this row, not from where the user last started one.
  if (multiRow_) PlaceAnchor(at);
  scrollTo(at);
}

void TStringGrid::PlaceAnchor(const QModelIndex& at) {
  // The view takes the anchor of Shift selections from the current row it is given.
  // The view scrolls to it; the caller decides what is in view.
  const int top = verticalScrollBar()->value();
  settingAnchor_ = true;
  setCurrentIndex(at);
  settingAnchor_ = false;
  verticalScrollBar()->setValue(top);
}

int TStringGrid::TopRow() const {
  const int row = rowAt(0);
  return row < 0 ? 1 : row + 1;
}

void TStringGrid::SetColWidth(int col, int width) {
  setColumnWidth(col, width);
  FillLastColumn();
}

void TStringGrid::FillLastColumn() {
  const int last = ColCount() - 1;
  if (last < 1) return;
  int used = 0;
  for (int c = 0; c < last; ++c) used += columnWidth(c);
  const int width = std::max(horizontalHeader()->minimumSectionSize(), viewport()->width() - used);
  if (columnWidth(last) != width) setColumnWidth(last, width);
}

void TStringGrid::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  FillLastColumn();
}

void TStringGrid::updateGeometries() {
  QTableView::updateGeometries();
  // The vertical scroll bar coming or going changes the client width.
  FillLastColumn();
}

void TStringGrid::FitRows(int visibleRows, int height) {
  const int frame = 2 * frameWidth();
  rowHeight_ = std::max(1, (height - frame) / std::max(1, visibleRows));
  verticalHeader()->setDefaultSectionSize(rowHeight_);
  horizontalHeader()->setFixedHeight(rowHeight_);
  setFixedHeight(rowHeight_ * visibleRows + frame);
}

void TStringGrid::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  emit Entered();
}

void TStringGrid::SelectRowAtPointer(int viewportY, bool onHeader) {
  if (onHeader) {
    SetRow(TopRow());
    return;
  }
  const int row = rowAt(viewportY);
  if (row < 0) return;
  // The popup of a selection works on all of it: a row inside it only becomes the current row.
  if (InManyRowSelection(row)) {
    selectionModel()->setCurrentIndex(model_->index(row, 0), QItemSelectionModel::NoUpdate);
    return;
  }
  SetRow(row + 1);
}

bool TStringGrid::InManyRowSelection(int modelRow) const {
  return multiRow_ && modelRow >= 0 && selectionModel()->isRowSelected(modelRow, {}) &&
         selectionModel()->selectedRows().size() > 1;
}

void TStringGrid::SetMultiRowSelection(bool on) {
  multiRow_ = on;
  setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  setDragEnabled(on);
  setAcceptDrops(on);
  viewport()->setAcceptDrops(on);
  setDragDropMode(on ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
  // Only this grid's own report goes; the view's connection repaints the selected rows.
  disconnect(rowsSelected_);
  if (on)
    rowsSelected_ = connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
                            [this] { emit RowsSelected(); });
}

std::vector<int> TStringGrid::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row() + 1);
  std::sort(rows.begin(), rows.end());
  if (rows.empty() && Row() > 0) rows.push_back(Row());
  return rows;
}

void TStringGrid::SelectRows(const std::vector<int>& rows) {
  QItemSelection selection;
  for (int row : rows)
    if (row >= 1 && row < RowCount())
      selection.select(model_->index(row - 1, 0), model_->index(row - 1, ColCount() - 1));
  if (selection.isEmpty()) return;
  const auto [low, high] = std::minmax_element(rows.begin(), rows.end());
  const QModelIndex first = model_->index(*low - 1, 0);
  // Shift with the arrows or a click goes on from these rows as if the user had selected them
  // from the last one up.
  PlaceAnchor(model_->index(*high - 1, 0));
  selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  scrollTo(first);
  // A grid without the focus (the find bar has it) must show the new selection at once.
  viewport()->update();
}

QMimeData* TStringGrid::RowDragData() const {
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(kRowDragFormat),
                QByteArray::number(reinterpret_cast<quintptr>(this)));
  return data;
}

QItemSelectionModel::SelectionFlags TStringGrid::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const {
  // While the anchor is placed the selection stays, whatever keys are held.
  if (settingAnchor_) return QItemSelectionModel::NoUpdate;
  // Ctrl with a key that moves through the rows takes the selection along, as it does in a grid
  // of one row at a time; the view alone would move only the focus frame away from it.
  if (event && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool moves = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down ||
                       key->key() == Qt::Key_Home || key->key() == Qt::Key_End ||
                       key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown;
    if (moves && key->modifiers() == Qt::ControlModifier)
      return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
  }
  return QTableView::selectionCommand(index, event);
}

void TStringGrid::startDrag(Qt::DropActions /*supportedActions*/) {
  if (!multiRow_) return;
  auto* drag = new QDrag(this);
  drag->setMimeData(RowDragData());
  drag->exec(Qt::MoveAction);
}

int TStringGrid::DropRow(const QDropEvent* event) const {
  const QMimeData* data = event->mimeData();
  if (!multiRow_ || !data ||
      data->data(QString::fromLatin1(kRowDragFormat)) !=
          QByteArray::number(reinterpret_cast<quintptr>(this)))
    return 0;
  const int row = rowAt(event->position().toPoint().y());
  // Below the last row: the block goes to the end.
  return row < 0 ? RowCount() - 1 : row + 1;
}

void TStringGrid::dragEnterEvent(QDragEnterEvent* event) {
  if (DropRow(event) == 0) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
}

void TStringGrid::dragMoveEvent(QDragMoveEvent* event) {
  const int row = DropRow(event);
  if (row == 0) {
    event->ignore();
    return;
  }
  // Near the edges the grid scrolls, so a block can be dragged to any row.
  const int y = event->position().toPoint().y();
  if (y < rowHeight_) verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  if (y > viewport()->height() - rowHeight_)
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  if (row != dropRow_) {
    dropRow_ = row;
    viewport()->update();
  }
  event->acceptProposedAction();
}

void TStringGrid::dragLeaveEvent(QDragLeaveEvent* event) {
  dropRow_ = 0;
  viewport()->update();
  event->accept();
}

void TStringGrid::dropEvent(QDropEvent* event) {
  const int row = DropRow(event);
  dropRow_ = 0;
  viewport()->update();
  if (row == 0) {
    event->ignore();
    return;
  }
  // The grid's rows are the document's; the owner moves the records and redraws.
  event->acceptProposedAction();
  emit RowsDropped(row);
}

void TStringGrid::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  if (dropRow_ == 0) return;
  QPainter painter(viewport());
  painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
  const int y = rowViewportPosition(dropRow_ - 1);
  painter.drawLine(0, y, viewport()->width(), y);
}

void TStringGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    setFocus(Qt::MouseFocusReason);
    SelectRowAtPointer(event->position().toPoint().y(), false);
    event->accept();
    return;
  }
  // Entering the grid by mouse is what makes it the active grid, so the focus moves here
  // before the click is reported.
  if (event->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
  QTableView::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) emit Clicked();
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  QTableView::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
    emit DoubleClicked();
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit EnterPressed();
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

void TStringGrid::contextMenuEvent(QContextMenuEvent* event) {
  // From the keyboard the popup works on the current row, or on the whole selection it is in.
  if (event->reason() != QContextMenuEvent::Mouse && !InManyRowSelection(Row() - 1))
    SetRow(std::max(1, Row()));
  if (popup_) popup_->exec(event->globalPos());
  event->accept();
}

bool TStringGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == horizontalHeader()->viewport()) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
      setFocus(Qt::MouseFocusReason);
      SelectRowAtPointer(0, true);
    } else if (event->type() == QEvent::ContextMenu) {
      if (popup_) popup_->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    }
  }
  return QTableView::eventFilter(watched, event);
}

}  // namespace orb
