#pragma once
// The program's help: its own HTML pages in a browser window with contents links.

#include <QDialog>
#include <functional>
#include <string_view>

class QTextBrowser;

namespace orb {

class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  // Which commands the window carries ("Print", "Read", "Editors", ...; see HelpPage.h): the
  // page describes only those. Without it the page describes none of the marked commands.
  void SetAvailable(std::function<bool(std::string_view command)> available);
  // Shows the contents page, as this build of the program has it, in front.
  void ShowTopics();
  QTextBrowser* Browser = nullptr;

 private:
  std::function<bool(std::string_view)> available_;
};

}  // namespace orb
