/*
 * Shows and edits the station icon held in packet menu item 7: a picture stepped by arrow buttons
 * or Page Up/Down, and for APRS a name plus symbol and table lists for an own symbol. Show parses
 * the stored code into position_, which Step and the two lists change before StoreCode writes the
 * code back through the page. kFreeIconPosition marks an own symbol, which only the APRS part
 * shows as lists. Signals are blocked wherever the part sets its own controls, so only user
 * actions store.
 */
#include "pages/StationIconPart.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "document/Document.h"
#include "menus/MenuChoices.h"
#include "menus/PacketRules.h"
#include "pages/StationIcons.h"

namespace orb {
namespace {

// Auto-repeat lets holding an arrow keep stepping through the icons.
QToolButton* Arrow(Qt::ArrowType type, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setArrowType(type);
  b->setAutoRepeat(true);
  b->setFixedSize(16, 14);
  return b;
}

// The combos hold one-character texts, so both filling and findText go through this conversion.
QString OneCharacter(char c) {
  return QString(QChar(static_cast<char16_t>(c)));
}

}  // namespace

StationIconPart::StationIconPart(SettingsPage& page, QGroupBox* frame, bool aprs)
    : QObject(&page), page_(page), aprs_(aprs) {
  // The cast is unchecked: the frame must carry a QGridLayout. The part's controls take the two
  // grid lines after the rows already there.
  auto* grid = static_cast<QGridLayout*>(frame->layout());
  const int line = grid->rowCount();

  upDown_ = new QWidget(frame);
  upDown_->setObjectName(QString::fromLatin1(aprs ? "UpDown1" : "UpDown2"));
  auto* arrows = new QVBoxLayout(upDown_);
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(0);
  QToolButton* up = Arrow(Qt::UpArrow, upDown_);
  QToolButton* down = Arrow(Qt::DownArrow, upDown_);
  up->setObjectName(upDown_->objectName() + QStringLiteral("Up"));
  up->setAccessibleName(QStringLiteral("Next station icon"));
  down->setAccessibleName(QStringLiteral("Previous station icon"));
  down->setObjectName(upDown_->objectName() + QStringLiteral("Down"));
  arrows->addWidget(up);
  arrows->addWidget(down);
  connect(up, &QToolButton::clicked, this, [this] { Step(+1); });
  connect(down, &QToolButton::clicked, this, [this] { Step(-1); });

  picture_ = new QLabel(frame);
  picture_->setObjectName(QString::fromLatin1(aprs ? "IconPicture1" : "IconPicture2"));
  picture_->setFixedSize(kIconPictureSize, kIconPictureSize);
  grid->addWidget(upDown_, line, 0, 2, 1);
  grid->addWidget(picture_, line, 1, 2, 1);

  if (aprs) {
    name_ = new QLabel(frame);
    name_->setObjectName(QStringLiteral("IconName"));
    others_ = new QLabel(QStringLiteral("Others"), frame);
    symbolLabel_ = new QLabel(QStringLiteral("Symbol"), frame);
    tableLabel_ = new QLabel(QStringLiteral("Table"), frame);
    symbols_ = new QComboBox(frame);
    symbols_->setObjectName(QStringLiteral("ComboBox6"));
    // The list order follows IconSymbols(), so an index in the list equals a position in
    // IconSymbols(); Show relies on this.
    for (char c : IconSymbols()) symbols_->addItem(OneCharacter(c));
    symbols_->setMaxVisibleItems(16);
    symbols_->setFixedWidth(46);
    tables_ = new QComboBox(frame);
    tables_->setObjectName(QStringLiteral("ComboBox7"));
    tables_->setMaxVisibleItems(16);
    tables_->setFixedWidth(46);
    symbolLabel_->setBuddy(symbols_);
    tableLabel_->setBuddy(tables_);
    // The own-symbol controls keep their room while a built-in icon is shown, so the page
    // does not re-flow when the icon reaches "Others".
    for (QWidget* w : {static_cast<QWidget*>(picture_), static_cast<QWidget*>(name_),
                       static_cast<QWidget*>(others_), static_cast<QWidget*>(symbolLabel_),
                       static_cast<QWidget*>(tableLabel_), static_cast<QWidget*>(symbols_),
                       static_cast<QWidget*>(tables_)}) {
      QSizePolicy policy = w->sizePolicy();
      policy.setRetainSizeWhenHidden(true);
      w->setSizePolicy(policy);
    }
    // The name shares cells with "Others", "Symbol" and the symbol list; ShowPosition keeps only
    // one set visible at a time.
    grid->addWidget(name_, line, 2, 1, 3);
    grid->addWidget(others_, line, 2);
    grid->addWidget(symbolLabel_, line, 3);
    grid->addWidget(symbols_, line, 4);
    grid->addWidget(tableLabel_, line + 1, 3);
    grid->addWidget(tables_, line + 1, 4);
    grid->setColumnStretch(2, 1);
    // activated fires only on a user choice, not on setCurrentIndex, so showing a document never
    // stores.
    connect(symbols_, &QComboBox::activated, this, &StationIconPart::SymbolChosen);
    connect(tables_, &QComboBox::activated, this, [this] { StoreCode(); });
  }

  // Page Up and Page Down step the icon from any control of the page; the key goes no further.
  for (auto [key, step] : {std::pair{Qt::Key_PageUp, +1}, std::pair{Qt::Key_PageDown, -1}}) {
    // With this context the shortcut fires while the focus is anywhere inside the page, not just
    // in this frame.
    auto* shortcut = new QShortcut(QKeySequence(key), &page);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, step] { Step(step); });
  }
}

void StationIconPart::Show(const Document& document) {
  const IconCode code = ParseIconCode(document.Image().GetPacketMenuItem(7));
  if (code.position == kFreeIconPosition) {
    // An own symbol: the APRS control moves to it; the POSIRAY pictures stay where they are.
    if (!aprs_) return;
    position_ = kFreeIconPosition;
    // A symbol missing from IconSymbols() gives the list's size, which the check below turns into
    // -1 (no selection).
    const int symbol = static_cast<int>(
        std::find(IconSymbols().begin(), IconSymbols().end(), code.symbol) - IconSymbols().begin());
    const QSignalBlocker a(symbols_), b(tables_);
    symbols_->setCurrentIndex(symbol < symbols_->count() ? symbol : -1);
    FillTables(code.symbol);
    // findText gives -1 when the table is not offered for this symbol, leaving the table list
    // empty of a choice.
    tables_->setCurrentIndex(tables_->findText(OneCharacter(code.table)));
  } else {
    position_ = code.position;  // -1: a code naming no icon shows none
  }
  ShowPosition();
}

void StationIconPart::ShowPosition() {
  const bool own = aprs_ && position_ == kFreeIconPosition;
  // Any other position, such as -1, shows an empty picture.
  const bool builtIn = position_ >= 0 && position_ < kBuiltInIconCount;
  picture_->setPixmap(
      builtIn ? StationIconPicture(aprs_ ? IconFlavour::Aprs : IconFlavour::Posiray, position_)
              : QPixmap());
  picture_->setVisible(!own);
  if (!aprs_) return;
  name_->setText(QString::fromStdString(CaptionAt(AprsIconNames(), position_)));
  name_->setVisible(!own);
  for (QWidget* w : {static_cast<QWidget*>(others_), static_cast<QWidget*>(symbolLabel_),
                     static_cast<QWidget*>(tableLabel_), static_cast<QWidget*>(symbols_),
                     static_cast<QWidget*>(tables_)})
    w->setVisible(own);
}

void StationIconPart::FillTables(char symbol) {
  const QSignalBlocker block(tables_);
  tables_->clear();
  for (char c : IconTables(symbol)) tables_->addItem(OneCharacter(c));
}

char StationIconPart::SelectedTable() const {
  const QString t = tables_->currentText();
  // With nothing chosen the table falls back to '/'.
  return t.isEmpty() ? '/' : static_cast<char>(t[0].unicode());
}

char StationIconPart::SelectedSymbol() const {
  const QString s = symbols_->currentText();
  // With nothing chosen the symbol falls back to '>'.
  return s.isEmpty() ? '>' : static_cast<char>(s[0].unicode());
}

void StationIconPart::SymbolChosen(int /*index*/) {
  const char symbol = SelectedSymbol();
  // The tables are refilled only when the new symbol offers a different number of them; with the
  // same count the current table choice is kept.
  if (IconTables(symbol).size() != static_cast<std::size_t>(tables_->count())) {
    FillTables(symbol);
    tables_->setCurrentIndex(0);  // "/"
  }
  StoreCode();
}

void StationIconPart::StoreCode() {
  if (aprs_ && position_ == kFreeIconPosition) {
    // An own symbol with nothing chosen yet starts from "/" and ">".
    if (symbols_->currentIndex() < 0) {
      const QSignalBlocker block(symbols_);
      symbols_->setCurrentIndex(symbols_->findText(QStringLiteral(">")));
    }
    // Reached when stepping lands on the own symbol before any table was chosen: the tables for
    // the selected symbol are filled and the first one taken.
    if (tables_->count() == 0 || tables_->currentIndex() < 0) {
      FillTables(SelectedSymbol());
      const QSignalBlocker block(tables_);
      tables_->setCurrentIndex(0);
    }
    // Stored through the page, so the document counts as edited only when the code differs.
    page_.StoreItem(MenuTable::Packet, 7, OwnIconCode(SelectedTable(), SelectedSymbol()));
  } else {
    page_.StoreItem(MenuTable::Packet, 7, BuiltInIconCode(position_));
  }
}

void StationIconPart::Step(int step) {
  // ShowPosition runs before StoreCode so that, on reaching the own symbol, the lists are visible
  // when StoreCode fills their defaults and stores the code built from them.
  position_ = StepIconPosition(position_, step, aprs_ ? kAprsIconPositions : kPosirayIconPositions);
  ShowPosition();
  StoreCode();
}

}  // namespace orb
