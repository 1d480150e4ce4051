#include "window/MemoryPage.h"

#include <QMetaMethod>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "document/Document.h"
#include "fonts/ProgramFonts.h"
#include "image/MarketType.h"
#include "window/ScreenText.h"
#include "window/TStringGrid.h"

namespace orb {
namespace {

constexpr int kMarkColumnWidth = 14;

QGroupBox* Frame(const char* caption, const char* name, TStringGrid* grid, QWidget* parent) {
  auto* box = new QGroupBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(5, 2, 5, 4);
  layout->addWidget(grid);
  return box;
}

TStringGrid* NewGrid(int cols, int rows, const char* name, const QStringList& headers) {
  auto* grid = new TStringGrid(cols, rows);
  grid->setObjectName(QString::fromLatin1(name));
  for (int c = 0; c < headers.size(); ++c) grid->SetCell(c, 0, headers[c]);
  grid->SetColWidth(0, kMarkColumnWidth);
  return grid;
}

}  // namespace

MemoryPage::MemoryPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabSheet1"));
  CreateGrids();

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 2, 4, 2);
  row->setSpacing(6);
  MemoryGroup = Frame("Memory channel", "MemoryGroup", StringGrid1, this);
  VfoGroup = Frame("VFO", "VfoGroup", StringGrid2, this);
  CallGroup = Frame("CALL channel", "CallGroup", StringGrid3, this);
  DtmfGroup = Frame("DTMF memory", "DtmfGroup", StringGrid4, this);
  // A screen reader names each grid by its frame and reads the narrow first column by a header
  // of its own; only the memory grid marks anything there (the lock-out "*").
  for (QGroupBox* frame : {MemoryGroup, VfoGroup, CallGroup, DtmfGroup})
    frame->findChild<TStringGrid*>()->setAccessibleName(frame->title());
  StringGrid1->SetSpokenHeader(0, QStringLiteral("Lock out"));
  for (TStringGrid* grid : {StringGrid2, StringGrid3, StringGrid4})
    grid->SetSpokenHeader(0, QStringLiteral("Mark"));
  MemoryGroup->setFixedWidth(262);
  row->addWidget(MemoryGroup, 0, Qt::AlignTop);
  auto* right = new QVBoxLayout;
  right->setSpacing(2);
  right->addWidget(VfoGroup);
  right->addWidget(CallGroup);
  right->addWidget(DtmfGroup);
  right->addStretch(1);
  rightColumn_ = right;
  row->addLayout(right, 1);
  ActivateGrid(GridKind::Memory);
}

void MemoryPage::CreateGrids() {
  StringGrid1 = NewGrid(4, kMemoryGridRows + 1, "StringGrid1",
                        {QString(), QStringLiteral(" ch."), QStringLiteral(" RX Frequency"),
                         QStringLiteral(" Name")});
  StringGrid1->SetColWidth(1, 34);
  StringGrid1->SetColWidth(2, 96);
  StringGrid2 = NewGrid(3, 5, "StringGrid2",
                        {QString(), QStringLiteral("Band"), QStringLiteral("Rx Frequency")});
  StringGrid2->SetColWidth(1, 90);
  StringGrid3 = NewGrid(3, kCallGridRows + 1, "StringGrid3",
                        {QString(), QStringLiteral("Band"), QStringLiteral("Rx Frequency")});
  StringGrid3->SetColWidth(1, 90);
  StringGrid4 = NewGrid(3, kDtmfGridRows + 1, "StringGrid4",
                        {QString(), QStringLiteral("No."), QStringLiteral("DTMF Code")});
  StringGrid4->SetColWidth(1, 90);

  // Whole rows of about 18 pixels: 15 rows of the memory grid, 3 of the VFO and call grids and
  // 5 of the DTMF grid are in view, header row included.
  StringGrid1->FitRows(15, 15 * 18 + 2);
  StringGrid2->FitRows(3, 3 * 18 + 2);
  StringGrid3->FitRows(3, 3 * 18 + 2);
  StringGrid4->FitRows(5, 5 * 18 + 2);

  // Entering a grid makes it the active grid; a click on the memory or DTMF grid does the same,
  // a click on the VFO or call grid only describes the new row.
  const std::array<std::pair<TStringGrid*, GridKind>, 4> grids = {{
      {StringGrid1, GridKind::Memory},
      {StringGrid2, GridKind::Vfo},
      {StringGrid3, GridKind::Call},
      {StringGrid4, GridKind::Dtmf},
  }};
  // The memory grid works on many rows at once; the others on one.
  StringGrid1->SetMultiRowSelection(true);
  connect(StringGrid1, &TStringGrid::RowsSelected, this, [this] {
    if (activeGrid_ == GridKind::Memory) emit SelectionChanged();
  });
  connect(StringGrid1, &TStringGrid::RowsDropped, this, &MemoryPage::MemoryRowsDropped);
  for (const auto& [grid, kind] : grids) {
    grid->SetRow(1);
    connect(grid, &TStringGrid::Entered, this, [this, kind = kind] { ActivateGrid(kind); });
    connect(grid, &TStringGrid::Clicked, this, [this, kind = kind] {
      if (kind == GridKind::Memory || kind == GridKind::Dtmf)
        ActivateGrid(kind);
      else
        emit SelectionChanged();
    });
    connect(grid, &TStringGrid::DoubleClicked, this,
            [this, kind = kind] { emit EditorRequested(kind); });
    connect(grid, &TStringGrid::EnterPressed, this,
            [this, kind = kind] { emit EditorRequested(kind); });
  }
}

void MemoryPage::SetPopupMenus(QMenu* memoryAndDtmf, QMenu* vfoAndCall) {
  StringGrid1->SetPopupMenu(memoryAndDtmf);
  StringGrid4->SetPopupMenu(memoryAndDtmf);
  StringGrid2->SetPopupMenu(vfoAndCall);
  StringGrid3->SetPopupMenu(vfoAndCall);
}

TStringGrid* MemoryPage::Grid(GridKind grid) const {
  switch (grid) {
    case GridKind::Memory:
      return StringGrid1;
    case GridKind::Vfo:
      return StringGrid2;
    case GridKind::Call:
      return StringGrid3;
    case GridKind::Dtmf:
      return StringGrid4;
  }
  return StringGrid1;
}

int MemoryPage::CurrentSlot(GridKind grid) const {
  const TStringGrid* g = Grid(grid);
  int row = g->Row();
  // One selected memory row is the row the commands of one row work on, even when Ctrl+click
  // has left the focus frame on a row it took out of the selection.
  if (grid == GridKind::Memory)
    if (const std::vector<int> rows = g->SelectedRows(); rows.size() == 1) row = rows.front();
  return RecordSlotOfRow(grid, row, g->Cell(1, row).toStdString(), wideBand_);
}

std::vector<int> MemoryPage::SelectedMemorySlots() const {
  // Memory rows are the memory slots.
  return StringGrid1->SelectedRows();
}

void MemoryPage::SelectMemorySlots(const std::vector<int>& memorySlots) {
  StringGrid1->SelectRows(memorySlots);
}

void MemoryPage::ActivateGrid(GridKind grid) {
  activeGrid_ = grid;
  const std::array<std::pair<QGroupBox*, GridKind>, 4> frames = {{
      {MemoryGroup, GridKind::Memory},
      {VfoGroup, GridKind::Vfo},
      {CallGroup, GridKind::Call},
      {DtmfGroup, GridKind::Dtmf},
  }};
  for (const auto& [frame, kind] : frames) {
    if (!frame) continue;
    QFont font = frame->font();
    font.setBold(kind == grid);
    frame->setFont(font);
  }
  emit SelectionChanged();
}

void MemoryPage::ApplyMarketType(const Document& document) {
  market_ = document.MarketCode();
  wideBand_ = IsWideBand(document.Image());
  // Fonts and rows stay as they are for the same market type (New, Open): setting them again
  // costs a relayout of every grid.
  if (market_ == appliedMarket_ && wideBand_ == appliedWideBand_) return;
  appliedMarket_ = market_;
  appliedWideBand_ = wideBand_;
  const QFont font = DocumentFont(market_);
  for (TStringGrid* grid : {StringGrid1, StringGrid2, StringGrid3, StringGrid4}) {
    grid->setFont(font);
    grid->horizontalHeader()->setFont(font);
  }
  StringGrid2->SetRowCount(static_cast<int>(VfoGridBands(document.Image()).size()) + 1);
  LabelRows(document);
}

void MemoryPage::LabelRows(const Document& document) {
  const RadioImage& image = document.Image();
  StringGrid1->BeginUpdate();
  for (int row = 1; row <= kMemoryGridRows; ++row)
    StringGrid1->SetCell(1, row, QString::fromStdString(MemoryRowLabel(row)));
  StringGrid1->EndUpdate();
  const std::vector<int> bands = VfoGridBands(image);
  for (std::size_t i = 0; i < bands.size(); ++i)
    StringGrid2->SetCell(1, static_cast<int>(i) + 1,
                         QString::fromStdString(VfoRowLabel(bands[i], market_)));
  for (int row = 1; row <= kCallGridRows; ++row)
    StringGrid3->SetCell(1, row, QString::fromStdString(CallRowLabel(row, market_)));
  for (int row = 1; row <= kDtmfGridRows; ++row)
    StringGrid4->SetCell(1, row, QString::fromStdString(DtmfRowLabel(row)));
}

void MemoryPage::ShowDocument(const Document& document) {
  const RadioImage& image = document.Image();
  market_ = document.MarketCode();
  wideBand_ = IsWideBand(image);
  StringGrid1->BeginUpdate();
  for (int row = 1; row <= kMemoryGridRows; ++row) {
    const MemoryRowCells cells = MemoryRowTexts(image, row);
    StringGrid1->SetCell(0, row, QString::fromLatin1(cells.mark.c_str()));
    StringGrid1->SetCell(2, row, QString::fromLatin1(cells.frequency.c_str()));
    StringGrid1->SetCell(3, row, ToScreenText(cells.name, market_));
  }
  StringGrid1->EndUpdate();

  // Each shown band keeps its own row, so a band without a frequency leaves its row empty
  // instead of moving the next band's frequency up under the wrong label.
  const std::vector<int> bands = VfoGridBands(image);
  for (std::size_t i = 0; i < bands.size(); ++i)
    StringGrid2->SetCell(2, static_cast<int>(i) + 1,
                         QString::fromLatin1(VfoFrequencyText(image, bands[i]).c_str()));
  for (int slot = 0; slot < kCallSlotCount; ++slot)
    StringGrid3->SetCell(2, slot + 1, QString::fromLatin1(CallFrequencyText(image, slot).c_str()));
  for (int slot = 0; slot < kDtmfSlotCount; ++slot)
    StringGrid4->SetCell(2, slot + 1, ToScreenText(DtmfCodeText(image, slot), market_));
}

void MemoryPage::AddBelowGrids(QWidget* widget) {
  rightColumn_->addWidget(widget);
}

bool MemoryPage::HasEditors() const {
  return isSignalConnected(QMetaMethod::fromSignal(&MemoryPage::EditorRequested));
}

}  // namespace orb
