#include "ui/main/TMainForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/DocumentNames.h"
#include "app/StartupSettings.h"
#include "image/FactoryDefaults.h"
#include "image/MarketType.h"
#include "image/TextCodec.h"
#include "ui/main/CodecValidator.h"
#include "ui/main/EditedText.h"
#include "ui/main/ProgramFonts.h"
#include "ui/main/TStringGrid.h"

namespace orb {
namespace {

// The client area of the window, which cannot be resized.
constexpr int kClientWidth = 581;
constexpr int kClientHeight = 452;
constexpr int kCommentLength = 50;

}  // namespace

TMainForm::TMainForm(MainFormServices services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  CreateMenus();
  CreateToolBar();

  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(4, 2, 4, 2);
  column->setSpacing(3);
  PageControl1 = new QTabWidget(central);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setFocusPolicy(Qt::StrongFocus);
  column->addWidget(PageControl1, 1);
  auto* commentRow = new QHBoxLayout;
  CommentLabel = new QLabel(QStringLiteral("Comment"), central);
  Edit1 = new QLineEdit(central);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMaxLength(kCommentLength);
  Edit1->setValidator(new CodecValidator([this] { return MarketCode(image_); },
                                         [this] { return comment_; }, Edit1));
  CommentLabel->setBuddy(Edit1);
  commentRow->addWidget(CommentLabel);
  commentRow->addWidget(Edit1, 1);
  column->addLayout(commentRow);
  setCentralWidget(central);
  // Every change of the text counts (typing, paste, undo); the refresh blocks the signal.
  connect(Edit1, &QLineEdit::textChanged, this, &TMainForm::Edit1Change);

  CreateMemoryPage();
  // The settings pages ("Radio menu 1", "Radio menu 2", the packet pages, "SSTV menu") are
  // added to PageControl1 after the Memory page.
  connect(PageControl1, &QTabWidget::currentChanged, this, &TMainForm::PageControl1Change);
  CreateStatusBar();
  setFixedSize(kClientWidth, kClientHeight);

  documentName_ = kUntitled;
  UpdateCaption();
  LoadSettings();
  LoadFactoryDefaults(image_);
  ApplyMarketType();
  LabelRows();
  RefreshImageViews();
  ActivateGrid(GridKind::Memory);
  StringGrid1->setFocus();
  SetModifiedFlag(false);
}

TMainForm::~TMainForm() = default;

void TMainForm::LoadSettings() {
  const StartupSettings settings = LoadStartupSettings(
      *services_.settings, image_, services_.currentFolder, services_.askMarketType);
  dialogFolder_ = settings.path;
  commPort_ = settings.commPort;
  commSpeed_ = settings.commSpeed;
  TickPortItem(PortMenuIndex(commPort_));
  TickSpeedItem(SpeedMenuIndex(commSpeed_));
}

void TMainForm::ApplyMarketType() {
  const char market = MarketCode(image_);
  const QFont font = DocumentFont(market);
  SetGridFonts(font);
  for (QLabel* panel : StatusPanels) panel->setFont(font);
  Edit1->setFont(font);
  StringGrid2->SetRowCount(static_cast<int>(VfoGridBands(image_).size()) + 1);
  // The settings pages show, hide and fill their market-dependent controls here as well.
}

void TMainForm::UpdateCaption(bool fromRadio) {
  setWindowTitle(QString::fromStdString(WindowCaption(documentName_, fromRadio)));
}

QString TMainForm::ToScreenText(std::string_view bytes) const {
  return QString::fromStdString(BytesToUtf8(bytes, MarketCode(image_)));
}

std::optional<std::string> TMainForm::FromScreenText(const QString& text) const {
  return Utf8ToBytes(text.toStdString(), MarketCode(image_));
}

void TMainForm::ShowComment() {
  const QString text = ToScreenText(comment_);
  // A longer comment from a file is shown and kept whole; typing stays within the limit.
  Edit1->setMaxLength(std::max<int>(kCommentLength, static_cast<int>(text.size())));
  const QSignalBlocker block(Edit1);
  Edit1->setText(text);
}

void TMainForm::Edit1Change(const QString& text) {
  if (std::optional<std::string> bytes =
          EditedBytes(comment_, text.toStdString(), MarketCode(image_))) {
    comment_ = std::move(*bytes);
  } else {
    // A change the validator did not see (an undo, say) that the document cannot hold: the box
    // goes back to the document's comment.
    ShowComment();
    return;
  }
  SetModifiedFlag(true);
}

}  // namespace orb
