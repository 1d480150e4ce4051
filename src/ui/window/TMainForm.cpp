#include "window/TMainForm.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QProxyStyle>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "channels/ChannelBlocks.h"
#include "channels/StatusBarTexts.h"
#include "document/Document.h"
#include "document/StartupSettings.h"
#include "fonts/ProgramFonts.h"
#include "image/FactoryDefaults.h"
#include "window/CommentBox.h"
#include "window/MainStatusBar.h"
#include "window/MemoryPage.h"
#include "window/TStringGrid.h"

namespace orb {
namespace {

// The client area of the window, which cannot be resized.
constexpr int kClientWidth = 581;
constexpr int kClientHeight = 452;

// The platform's tab look with less space beside each caption.
class NarrowTabStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_TabBarTabHSpace) return 10;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

TMainForm::TMainForm(Document& document, WindowServices services, QWidget* parent)
    : QMainWindow(parent), document_(document), services_(std::move(services)), views_(document) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  actions_.Create(this);

  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(4, 2, 4, 2);
  column->setSpacing(3);
  pageControl1_ = new QTabWidget(central);
  pageControl1_->setObjectName(QStringLiteral("PageControl1"));
  pageControl1_->setFocusPolicy(Qt::StrongFocus);
  // Narrow tabs, so every page's tab is in view in the fixed-size window without scrolling.
  auto* tabStyle = new NarrowTabStyle;
  tabStyle->setParent(pageControl1_);
  pageControl1_->tabBar()->setStyle(tabStyle);
  column->addWidget(pageControl1_, 1);
  commentBox_ = new CommentBox(views_, central);
  column->addWidget(commentBox_);
  setCentralWidget(central);

  memoryPage_ = new MemoryPage;
  memoryPage_->SetPopupMenus(actions_.PopupMenu1, actions_.PopupMenu2);
  pageControl1_->addTab(memoryPage_, QStringLiteral("Memory"));
  KeepCommentLastInTabOrder();
  connect(memoryPage_, &MemoryPage::SelectionChanged, this, [this] {
    UpdateEditCommands();
    UpdateStatusBar();
  });
  connect(pageControl1_, &QTabWidget::currentChanged, this, &TMainForm::PageControl1Change);
  statusBar_ = std::make_unique<MainStatusBar>(statusBar());
  setFixedSize(kClientWidth, kClientHeight);

  views_.Add(memoryPage_);
  views_.Add(commentBox_);
  // The status bar describes what the other views show, so it comes last; pages go before it.
  views_.Add(this);
  ConnectCommands();

  UpdateCaption();
  LoadSettings();
  LoadFactoryDefaults(document_.Image());
  ApplyMarketType();
  RefreshImageViews();
  memoryPage_->ActivateGrid(GridKind::Memory);
  memoryPage_->StringGrid1->setFocus();
  document_.SetModified(false);
}

TMainForm::~TMainForm() {
  // The pages go first, while the window they belong to is still whole; nothing they signal on
  // the way out reaches it.
  pageControl1_->disconnect(this);
  memoryPage_->disconnect(this);
  delete takeCentralWidget();
}

WindowContext TMainForm::Context() {
  return WindowContext{.window = *this,
                       .document = document_,
                       .views = views_,
                       .services = services_,
                       .actions = actions_,
                       .memory = *memoryPage_,
                       .host = *this,
                       .files = *this,
                       .port = *this,
                       .events = events_};
}

int TMainForm::PageCount() const {
  return pageControl1_->count();
}

void TMainForm::FocusPageControl() {
  pageControl1_->setFocus();
}

void TMainForm::AddPage(QWidget* page, const QString& caption, DocumentView* view) {
  pageControl1_->addTab(page, caption);
  KeepCommentLastInTabOrder();
  if (!view) return;
  // Before the window's own view, which must stay last.
  views_.Remove(this);
  views_.Add(view);
  views_.Add(this);
  const bool modified = document_.Modified();
  view->ApplyMarketType(document_);
  view->ShowDocument(document_);
  document_.SetModified(modified);
}

void TMainForm::KeepCommentLastInTabOrder() {
  // The comment box is below the pages: Tab reaches it after the page's controls. A page added
  // later joins the end of the chain, so the box is moved behind it again.
  QWidget* last = previousInFocusChain();
  if (last != commentBox_->Edit1) QWidget::setTabOrder(last, commentBox_->Edit1);
}

void TMainForm::LoadSettings() {
  const StartupSettings settings = LoadStartupSettings(
      *services_.settings, document_.Image(), services_.currentFolder, services_.askMarketType);
  dialogFolder_ = settings.path;
  commPort_ = settings.commPort;
  commSpeed_ = settings.commSpeed;
  TickPortItem(PortMenuIndex(commPort_));
  TickSpeedItem(SpeedMenuIndex(commSpeed_));
}

void TMainForm::ApplyMarketType() {
  views_.ApplyMarketTypeAll();
}

void TMainForm::ApplyMarketType(const Document& document) {
  statusBar_->SetFont(DocumentFont(document.MarketCode()));
}

void TMainForm::ShowDocument(const Document& /*document*/) {
  UpdateStatusBar();
}

void TMainForm::RefreshImageViews() {
  views_.RefreshAll();
}

void TMainForm::UpdateCaption() {
  setWindowTitle(QString::fromStdString(document_.Caption()));
}

bool TMainForm::MemoryPageActive() const {
  return pageControl1_->currentWidget() == memoryPage_;
}

QString TMainForm::StatusPanelText(int panel) const {
  return statusBar_->PanelText(panel);
}

void TMainForm::UpdateStatusBar() {
  if (!MemoryPageActive()) return;
  const GridKind grid = memoryPage_->ActiveGrid();
  // Many memory rows: the panels name the selection instead of one channel.
  const std::size_t rows =
      grid == GridKind::Memory ? memoryPage_->SelectedMemorySlots().size() : std::size_t{1};
  statusBar_->Show(rows > 1
                       ? StatusPanelTexts{SelectionStatusText(rows), "", "", ""}
                       : StatusBarPanels(document_.Image(), grid, memoryPage_->CurrentSlot(grid)),
                   document_.MarketCode());
}

void TMainForm::PageControl1Change() {
  UpdateEditCommands();
  if (MemoryPageActive())
    UpdateStatusBar();
  else
    statusBar_->Clear();
}

void TMainForm::SetCommandAvailable(MainCommand command, bool available) {
  commandInputs_.available[static_cast<int>(command)] = available;
  UpdateEditCommands();
}

void TMainForm::UpdateEditCommands() {
  commandInputs_.memoryPageActive = MemoryPageActive();
  commandInputs_.activeGrid = memoryPage_->ActiveGrid();
  commandInputs_.pasteFits =
      commandInputs_.memoryPageActive && commandInputs_.Has(MainCommand::Clipboard) && pasteFits_
          ? pasteFits_()
          : false;
  const EditCommandState state = ComputeEditCommands(commandInputs_);
  // The described items belong to the Memory page; items the menu gained beside them (Undo and
  // Redo) work on every page, so the menu stays open to them.
  bool otherItems = false;
  for (QAction* a : actions_.EditMenu->actions())
    if (!a->isSeparator() && a != actions_.Cut && a != actions_.Copy && a != actions_.Paste &&
        a != actions_.Delete && a != actions_.Sort)
      otherItems = true;
  actions_.EditMenu->menuAction()->setEnabled(state.editMenu || otherItems);
  actions_.Cut->setEnabled(state.cut);
  actions_.Delete->setEnabled(state.cut);
  actions_.Copy->setEnabled(state.copy);
  actions_.Paste->setEnabled(state.paste);
  actions_.Sort->setEnabled(state.sort);
  for (QAction* a : actions_.ChannelListActions) a->setEnabled(state.channelList);
  for (QAction* a : actions_.FindActions) a->setEnabled(state.find);
  actions_.Print->setEnabled(state.print);
  for (QAction* a : {actions_.ReadAll, actions_.ReadMemory, actions_.ReadMenuItems})
    a->setEnabled(state.read);
  for (QAction* a : {actions_.WriteAll, actions_.WriteMemory, actions_.WriteMenuItems})
    a->setEnabled(state.write);
}

}  // namespace orb
