/*
 * Builds four sunken label panels on a Qt status bar once, keeps them in order in panels_, and
 * later fills, clears or re-fonts all four together. Show passes each text through ToScreenText
 * with the market code, so the panels follow the document's market type.
 */
#include "window/MainStatusBar.h"

#include <QLabel>
#include <QStatusBar>

#include "window/ScreenText.h"

namespace orb {

MainStatusBar::MainStatusBar(QStatusBar* bar) {
  bar->setSizeGripEnabled(false);
  // Widths in pixels: panels 0 to 2 are fixed at 170, 50 and 90. Panel 3 gets at least 50 and
  // stretch factor 1.
  static const int widths[4] = {170, 50, 90, 50};
  for (int i = 0; i < 4; ++i) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Only panel 1 is centred.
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
    panels_[i] = panel;
  }
}

void MainStatusBar::Show(const StatusPanelTexts& texts, char marketCode) {
  for (int i = 0; i < 4; ++i) panels_[i]->setText(ToScreenText(texts[i], marketCode));
}

void MainStatusBar::Clear() {
  for (QLabel* panel : panels_) panel->clear();
}

void MainStatusBar::SetFont(const QFont& font) {
  for (QLabel* panel : panels_) panel->setFont(font);
}

// An index outside 0 to 3, such as 4 or -1, returns an empty string instead of reading past the
// array.
QString MainStatusBar::PanelText(int panel) const {
  return panel >= 0 && panel < 4 ? panels_[panel]->text() : QString();
}

}  // namespace orb
