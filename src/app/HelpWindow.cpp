/*
 * A help dialog whose browser reads the program's HTML pages from the Qt resources and passes each
 * page through HelpPageFor with the availability test, so a page describes only the commands the
 * window carries. The test lives in the window, and the browser holds a reference to that member,
 * so a SetAvailable call made after construction still counts at the next page load. The Contents
 * and Back buttons drive the browser's home and backward history, and ShowTopics reloads the
 * contents page each time it opens.
 */
#include "app/HelpWindow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "help/HelpPage.h"

namespace orb {
namespace {

// The browser of the help: the program's pages come through HelpPageFor on their way in.
class HelpBrowser : public QTextBrowser {
 public:
  // Keeps a reference to the window's own member rather than a copy; the browser is a Qt child of
  // that window, so the member outlives it.
  HelpBrowser(std::function<bool(std::string_view)>& available, QWidget* parent)
      : QTextBrowser(parent), available_(available) {}

  QVariant loadResource(int type, const QUrl& name) override {
    // Only pages whose path ends in ".html" are rewritten; images, style sheets and other
    // resources take the default loader unchanged.
    if (type != QTextDocument::HtmlResource || !name.path().endsWith(QStringLiteral(".html")))
      return QTextBrowser::loadResource(type, name);
    // For "qrc:/help/orb-q480.html" the path is "/help/orb-q480.html", and the ":" prefix makes
    // ":/help/orb-q480.html", the resource path QFile opens.
    QFile file(QStringLiteral(":") + name.path());
    if (!file.open(QIODevice::ReadOnly)) return QTextBrowser::loadResource(type, name);
    const QByteArray html = file.readAll();
    // An empty function counts as "not available", so until SetAvailable is called every marked
    // command is left out.
    const auto available = [this](std::string_view c) { return available_ && available_(c); };
    return QString::fromStdString(HelpPageFor(
        std::string_view(html.constData(), static_cast<std::size_t>(html.size())), available));
  }

 private:
  std::function<bool(std::string_view)>& available_;
};

}  // namespace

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
  Browser = new HelpBrowser(available_, this);
  Browser->setOpenExternalLinks(false);
  // Lets relative links in the pages resolve under the help resources.
  Browser->setSearchPaths({QStringLiteral(":/help")});
  column->addWidget(Browser, 1);
  connect(contents, &QPushButton::clicked, Browser, &QTextBrowser::home);
  connect(back, &QPushButton::clicked, Browser, &QTextBrowser::backward);
  // Back is enabled only while the browser has somewhere to go back to; it starts disabled.
  connect(Browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  back->setEnabled(false);
  resize(620, 560);
}

void HelpWindow::SetAvailable(std::function<bool(std::string_view command)> available) {
  available_ = std::move(available);
}

void HelpWindow::ShowTopics() {
  // Loaded again each time: commands may have joined the window since the last time.
  Browser->setSource(QUrl(QStringLiteral("qrc:/help/orb-q480.html")));
  Browser->reload();
  // Clears the history, so Back cannot return to pages from an earlier showing.
  Browser->clearHistory();
  show();
  raise();
  activateWindow();
}

}  // namespace orb
