#pragma once
// The program's help: its own HTML pages in a browser window with contents links.

#include <QDialog>

class QTextBrowser;

namespace orb {

class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  // Shows the contents page and brings the window to the front.
  void ShowTopics();
  QTextBrowser* Browser = nullptr;
};

}  // namespace orb
