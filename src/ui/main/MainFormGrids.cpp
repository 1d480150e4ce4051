// The Memory page: four read-only grids of the document's channels.

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTabWidget>
#include <QVBoxLayout>

#include "image/MarketType.h"
#include "ui/main/TMainForm.h"
#include "ui/main/TStringGrid.h"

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

void TMainForm::CreateMemoryPage() {
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  PageControl1->addTab(TabSheet1, QStringLiteral("Memory"));
  CreateGrids();

  auto* row = new QHBoxLayout(TabSheet1);
  row->setContentsMargins(4, 2, 4, 2);
  row->setSpacing(6);
  MemoryGroup = Frame("Memory channel", "MemoryGroup", StringGrid1, TabSheet1);
  VfoGroup = Frame("VFO", "VfoGroup", StringGrid2, TabSheet1);
  CallGroup = Frame("CALL channel", "CallGroup", StringGrid3, TabSheet1);
  DtmfGroup = Frame("DTMF memory", "DtmfGroup", StringGrid4, TabSheet1);
  MemoryGroup->setFixedWidth(262);
  row->addWidget(MemoryGroup, 0, Qt::AlignTop);
  auto* right = new QVBoxLayout;
  right->setSpacing(2);
  right->addWidget(VfoGroup);
  right->addWidget(CallGroup);
  right->addWidget(DtmfGroup);
  right->addStretch(1);
  row->addLayout(right, 1);
}

void TMainForm::CreateGrids() {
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

  for (TStringGrid* grid : {StringGrid1, StringGrid2, StringGrid3, StringGrid4}) grid->SetRow(1);

  StringGrid1->SetPopupMenu(PopupMenu1);
  StringGrid4->SetPopupMenu(PopupMenu1);
  StringGrid2->SetPopupMenu(PopupMenu2);
  StringGrid3->SetPopupMenu(PopupMenu2);

  // Entering a grid makes it the active grid; a click on the memory or DTMF grid does the same,
  // a click on the VFO or call grid only describes the new row. Double-click and Enter are the
  // signals the record editors open on.
  const std::array<std::pair<TStringGrid*, GridKind>, 4> grids = {{
      {StringGrid1, GridKind::Memory},
      {StringGrid2, GridKind::Vfo},
      {StringGrid3, GridKind::Call},
      {StringGrid4, GridKind::Dtmf},
  }};
  for (const auto& [grid, kind] : grids) {
    connect(grid, &TStringGrid::Entered, this, [this, kind = kind] { ActivateGrid(kind); });
    connect(grid, &TStringGrid::Clicked, this, [this, kind = kind] {
      if (kind == GridKind::Memory || kind == GridKind::Dtmf) {
        ActivateGrid(kind);
      } else {
        UpdateEditCommands();
        UpdateStatusBar();
      }
    });
  }
}

void TMainForm::SetGridFonts(const QFont& font) {
  for (TStringGrid* grid : {StringGrid1, StringGrid2, StringGrid3, StringGrid4}) {
    grid->setFont(font);
    grid->horizontalHeader()->setFont(font);
  }
}

TStringGrid* TMainForm::Grid(GridKind grid) const {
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

int TMainForm::CurrentSlot(GridKind grid) const {
  const TStringGrid* g = Grid(grid);
  const int row = g->Row();
  return RecordSlotOfRow(grid, row, g->Cell(1, row).toStdString(), IsWideBand(image_));
}

void TMainForm::LabelRows() {
  const char market = MarketCode(image_);
  StringGrid1->BeginUpdate();
  for (int row = 1; row <= kMemoryGridRows; ++row)
    StringGrid1->SetCell(1, row, QString::fromStdString(MemoryRowLabel(row)));
  StringGrid1->EndUpdate();
  const std::vector<int> bands = VfoGridBands(image_);
  for (std::size_t i = 0; i < bands.size(); ++i)
    StringGrid2->SetCell(1, static_cast<int>(i) + 1,
                         QString::fromStdString(VfoRowLabel(bands[i], market)));
  for (int row = 1; row <= kCallGridRows; ++row)
    StringGrid3->SetCell(1, row, QString::fromStdString(CallRowLabel(row, market)));
  for (int row = 1; row <= kDtmfGridRows; ++row)
    StringGrid4->SetCell(1, row, QString::fromStdString(DtmfRowLabel(row)));
}

void TMainForm::FillGrids() {
  StringGrid1->BeginUpdate();
  for (int row = 1; row <= kMemoryGridRows; ++row) {
    const MemoryRowCells cells = MemoryRowTexts(image_, row);
    StringGrid1->SetCell(0, row, QString::fromLatin1(cells.mark.c_str()));
    StringGrid1->SetCell(2, row, QString::fromLatin1(cells.frequency.c_str()));
    StringGrid1->SetCell(3, row, ToScreenText(cells.name));
  }
  StringGrid1->EndUpdate();

  // Each shown band keeps its own row, so a band without a frequency leaves its row empty
  // instead of moving the next band's frequency up under the wrong label.
  const std::vector<int> bands = VfoGridBands(image_);
  for (std::size_t i = 0; i < bands.size(); ++i)
    StringGrid2->SetCell(2, static_cast<int>(i) + 1,
                         QString::fromLatin1(VfoFrequencyText(image_, bands[i]).c_str()));
  for (int slot = 0; slot < kCallSlotCount; ++slot)
    StringGrid3->SetCell(2, slot + 1, QString::fromLatin1(CallFrequencyText(image_, slot).c_str()));
  for (int slot = 0; slot < kDtmfSlotCount; ++slot)
    StringGrid4->SetCell(2, slot + 1, ToScreenText(DtmfCodeText(image_, slot)));
}

void TMainForm::RefreshImageViews() {
  // Showing the document is no edit of it: the flag is put back whatever a view reports.
  const bool modified = ModifiedFlag();
  refreshing_ = true;
  FillGrids();
  ShowComment();
  // The settings pages set their controls from the menu items here.
  refreshing_ = false;
  SetModifiedFlag(modified);
  UpdateStatusBar();
}

void TMainForm::ActivateGrid(GridKind grid) {
  activeGrid_ = grid;
  const std::array<std::pair<QGroupBox*, GridKind>, 4> frames = {{
      {MemoryGroup, GridKind::Memory},
      {VfoGroup, GridKind::Vfo},
      {CallGroup, GridKind::Call},
      {DtmfGroup, GridKind::Dtmf},
  }};
  for (const auto& [frame, kind] : frames) {
    QFont font = frame->font();
    font.setBold(kind == grid);
    frame->setFont(font);
  }
  UpdateEditCommands();
  UpdateStatusBar();
}

void TMainForm::UpdateEditCommands() {
  // Cut, Copy, Paste and Delete work through the clipboard commands; until those are part of
  // the window they stay disabled in the menu, the popups and the toolbar.
  for (QAction* a : {CutItem, CopyItem, PasteItem, DeleteItem, PopupCut1, PopupCopy1, PopupPaste1,
                     PopupDelete1, PopupCopy2, PopupPaste2, CutButton, CopyButton, PasteButton})
    a->setEnabled(false);
}

}  // namespace orb
