#include "app/HelpWindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace orb {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("ORB-Q480 Help"));
  setWindowFlags(Qt::Window);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 4);
  auto* buttons = new QHBoxLayout;
  auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
  auto* back = new QPushButton(QStringLiteral("&Back"), this);
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addStretch(1);
  column->addLayout(buttons);
  Browser = new QTextBrowser(this);
  Browser->setOpenExternalLinks(false);
  Browser->setSearchPaths({QStringLiteral(":/help")});
  column->addWidget(Browser, 1);
  connect(contents, &QPushButton::clicked, Browser, &QTextBrowser::home);
  connect(back, &QPushButton::clicked, Browser, &QTextBrowser::backward);
  connect(Browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  back->setEnabled(false);
  resize(620, 560);
}

void HelpWindow::ShowTopics() {
  if (Browser->source().isEmpty())
    Browser->setSource(QUrl(QStringLiteral("qrc:/help/orb-q480.html")));
  else
    Browser->home();
  show();
  raise();
  activateWindow();
}

}  // namespace orb
