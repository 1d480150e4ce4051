// The status bar describing the current row, and what a change of page does to it.

#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>

#include "ui/main/StatusBarTexts.h"
#include "ui/main/TMainForm.h"

namespace orb {

// Makes four sunken panels. The first three are fixed at 170, 50 and 90 pixels; the last is at
// least 50 and takes the remaining width. Only panel 1 is centred.
void TMainForm::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setSizeGripEnabled(false);
  static const int widths[4] = {170, 50, 90, 50};
  for (int i = 0; i < 4; ++i) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment((i == 1 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    panel->setContentsMargins(2, 0, 2, 0);
    panel->setMinimumHeight(20);
    // The last panel takes the rest of the bar, which the programmable VFO range needs.
    if (i < 3) {
      panel->setFixedWidth(widths[i]);
      bar->addWidget(panel);
    } else {
      panel->setMinimumWidth(widths[i]);
      bar->addWidget(panel, 1);
    }
    StatusPanels[i] = panel;
  }
}

// An out-of-range panel number gives an empty string instead of an index fault.
QString TMainForm::StatusPanelText(int panel) const {
  return panel >= 0 && panel < 4 ? StatusPanels[panel]->text() : QString();
}

bool TMainForm::MemoryPageActive() const {
  return PageControl1->currentWidget() == TabSheet1;
}

// Does nothing off the Memory page, so the panels stay as PageControl1Change cleared them.
// Otherwise it describes the active grid's current slot.
void TMainForm::UpdateStatusBar() {
  if (!MemoryPageActive()) return;
  const StatusPanelTexts panels = StatusBarPanels(image_, activeGrid_, CurrentSlot(activeGrid_));
  for (int i = 0; i < 4; ++i) StatusPanels[i]->setText(ToScreenText(panels[i]));
}

// Coming back to the Memory page re-enables the Edit menu and the Cut and Copy buttons.
// UpdateEditCommands then has the final say on every edit action. Leaving the page disables all of
// them and blanks the panels.
void TMainForm::PageControl1Change() {
  if (MemoryPageActive()) {
    EditMenu->menuAction()->setEnabled(true);
    CutButton->setEnabled(true);
    CopyButton->setEnabled(true);
    UpdateEditCommands();
    UpdateStatusBar();
    return;
  }
  EditMenu->menuAction()->setEnabled(false);
  for (QAction* button : {CutButton, CopyButton, PasteButton}) button->setEnabled(false);
  for (QLabel* panel : StatusPanels) panel->clear();
}

}  // namespace orb
