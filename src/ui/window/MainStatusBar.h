#pragma once
// The four panels of the status bar, describing the current row of the active grid while the
// Memory page is shown.

#include <QString>
#include <array>

#include "channels/StatusBarTexts.h"

class QFont;
class QLabel;
class QStatusBar;

namespace orb {

class MainStatusBar {
 public:
  explicit MainStatusBar(QStatusBar* bar);

  void Show(const StatusPanelTexts& texts, char marketCode);
  void Clear();
  void SetFont(const QFont& font);
  QString PanelText(int panel) const;

 private:
  std::array<QLabel*, 4> panels_{};
};

}  // namespace orb
