/*
 * Builds and fills the five-row grids of the packet pages. PacketGridPart's constructor makes the
 * grid with its headers and row numbers, plus a popup of checkable actions "&1" to "&5"; a
 * double-click or Enter hands the current row to the subclass's OpenEditor. The "*" mark and the
 * popup ticks both come from packet item inUseItem_ through InUseRow, and choosing a number stores
 * it through the page and then redraws all views. MessageGridPart shows packet items 10 to 14 as
 * screen text. PositionGridPart shows items 15 to 19 split into latitude and longitude in the
 * format held by item 26, and redraws its rows when that item is stored.
 */
#include "pages/PacketGridParts.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>

#include "document/Document.h"
#include "document/DocumentViews.h"
#include "fonts/ProgramFonts.h"
#include "menus/PacketRules.h"
#include "menus/PositionText.h"
#include "window/ScreenText.h"
#include "window/TStringGrid.h"

namespace orb {
namespace {

// Rows below the header: row r (1 to 5) shows packet item kFirstText + r - 1 or kFirstPosition + r
// - 1, so row 3 reads item 12 in the message grid and item 17 in the position grid.
constexpr int kRows = 5;
constexpr int kFirstText = 10;
constexpr int kFirstPosition = 15;
constexpr int kPositionFormat = 26;

}  // namespace

PacketGridPart::PacketGridPart(SettingsPage& page, QGroupBox* frame, const char* name,
                               int inUseItem, const QStringList& headers)
    : QObject(&page), page_(page), inUseItem_(inUseItem) {
  // One column per header and kRows + 1 rows: row 0 holds the headers and rows 1 to 5 the entries.
  grid_ = new TStringGrid(static_cast<int>(headers.size()), kRows + 1, frame);
  grid_->setObjectName(QString::fromLatin1(name));
  for (int c = 0; c < headers.size(); ++c) grid_->SetCell(c, 0, headers[c]);
  // The "*" of the first column marks the row in use.
  grid_->SetSpokenHeader(0, QStringLiteral("In use"));
  grid_->setAccessibleName(frame->title());
  for (int r = 1; r <= kRows; ++r) grid_->SetCell(1, r, QString::number(r));
  grid_->SetColWidth(0, 12);
  grid_->SetColWidth(1, 24);
  auto* layout = static_cast<QGridLayout*>(frame->layout());
  // Added on a new line under whatever the frame's layout already holds, spanning both of its
  // columns; the frame must carry a QGridLayout for the static_cast to hold.
  layout->addWidget(grid_, layout->rowCount(), 0, 1, 2);
  grid_->FitRows(kRows + 1, 6 * 17);

  popup_ = new QMenu(grid_);
  popup_->setObjectName(grid_->objectName() + QStringLiteral("Popup"));
  for (int n = 1; n <= kRows; ++n) {
    QAction* action = popup_->addAction(QStringLiteral("&%1").arg(n));
    action->setCheckable(true);
    // The captured number is what Choose stores, so popup action i stands for row i + 1.
    connect(action, &QAction::triggered, this, [this, n] { Choose(n); });
  }
  // The ticks are set each time the popup opens, so they follow the image without being kept in
  // step on every edit.
  connect(popup_, &QMenu::aboutToShow, this, &PacketGridPart::PopupShown);
  grid_->SetPopupMenu(popup_);
  // Row() is passed as it is; both OpenEditor overrides ignore row 0, the header row.
  connect(grid_, &TStringGrid::DoubleClicked, this, [this] { OpenEditor(grid_->Row()); });
  connect(grid_, &TStringGrid::EnterPressed, this, [this] { OpenEditor(grid_->Row()); });
}

void PacketGridPart::ApplyMarketType(const Document& document) {
  QFont font = DocumentFont(document.MarketCode(), 8);
  grid_->setFont(font);
}

void PacketGridPart::MarkInUse(const Document& document) {
  const int inUse = InUseRow(document.Image().GetPacketMenuItem(inUseItem_));
  for (int r = 1; r <= kRows; ++r)
    grid_->SetCell(0, r, r == inUse ? QStringLiteral("*") : QString());
}

void PacketGridPart::PopupShown() {
  // Action i stands for row i + 1, so when InUseRow gives 2 only the second action is ticked.
  const int inUse = InUseRow(page_.Doc().Image().GetPacketMenuItem(inUseItem_));
  const QList<QAction*> actions = popup_->actions();
  for (int i = 0; i < actions.size(); ++i) actions[i]->setChecked(i + 1 == inUse);
}

void PacketGridPart::Choose(int number) {
  // The row number is stored as text, so choosing "&3" stores "3"; StoreItem skips an unchanged
  // value and anything stored during a refresh.
  page_.StoreItem(MenuTable::Packet, inUseItem_, std::to_string(number));
  // Every view is redrawn, so this grid's "*" and any other control reading the item follow the
  // choice.
  page_.Services().views->RefreshAll();
}

MessageGridPart::MessageGridPart(SettingsPage& page, QGroupBox* frame, const char* name)
    : PacketGridPart(page, frame, name, 43,
                     {QString(), QStringLiteral("No."), QStringLiteral("Message")}) {}

void MessageGridPart::Show(const Document& document) {
  grid_->BeginUpdate();
  MarkInUse(document);
  for (int r = 1; r <= kRows; ++r)
    grid_->SetCell(2, r,
                   ToScreenText(document.Image().GetPacketMenuItem(kFirstText + r - 1),
                                document.MarketCode()));
  grid_->EndUpdate();
}

void MessageGridPart::OpenEditor(int row) {
  if (row >= 1 && page_.Services().openMessageEditor) page_.Services().openMessageEditor(row);
}

PositionGridPart::PositionGridPart(SettingsPage& page, QGroupBox* frame, const char* name)
    : PacketGridPart(page, frame, name, 44,
                     {QString(), QStringLiteral("No."), QStringLiteral("Latitude"),
                      QStringLiteral("Longitude")}) {
  grid_->SetColWidth(2, 92);
  // A new position format redraws the rows at once.
  connect(&page, &SettingsPage::ItemStored, this, [this](MenuTable table, int item) {
    // Only a change to the format item redraws the grid; stores of other items leave it as it is.
    if (table == MenuTable::Packet && item == kPositionFormat) Show(page_.Doc());
  });
}

void PositionGridPart::Show(const Document& document) {
  const RadioImage& image = document.Image();
  // Read once and used for all five rows.
  const std::string format = image.GetPacketMenuItem(kPositionFormat);
  grid_->BeginUpdate();
  MarkInUse(document);
  for (int r = 1; r <= kRows; ++r) {
    const PositionCells cells = PositionGridCells(image.GetPacketMenuItem(kFirstPosition + r - 1),
                                                  document.MarketCode(), format);
    grid_->SetCell(2, r, QString::fromStdString(cells.latitude));
    grid_->SetCell(3, r, QString::fromStdString(cells.longitude));
  }
  grid_->EndUpdate();
}

void PositionGridPart::OpenEditor(int row) {
  if (row >= 1 && page_.Services().openPositionEditor) page_.Services().openPositionEditor(row);
}

}  // namespace orb
