/*
 * Runs the flow that the packet entry editors share. Begin clamps the number, lets the subclass
 * Prepare, sets the list quietly and loads. Moving, OK and Close go through Load and Save, which
 * call the subclass's LoadEntry and SaveEntry. changed_ is the one flag every path checks before
 * asking whether to keep edits, and each of those paths clears it afterwards. The filter installed
 * by WatchKeys turns Page Up, Page Down, Home, End and Escape from any control into moves or a
 * close. It also vets single characters typed into the name boxes registered with WatchNameKeys.
 */
#include "dialogs/PacketEntryDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "access/KeyboardAccess.h"
#include "dialogs/OkCloseButtons.h"
#include "document/Document.h"
#include "document/DocumentViews.h"
#include "menus/PacketRules.h"
#include "menus/TextRules.h"
#include "messages/UserTexts.h"
#include "services/MessageBoxes.h"
#include "window/ScreenText.h"

namespace orb {
namespace {

constexpr int kEntries = 5;

}  // namespace

PacketEntryDialog::PacketEntryDialog(DocumentViews& views, MessageBoxes& messages, int inUseItem,
                                     QWidget* parent)
    : QDialog(parent), views_(views), messages_(messages), inUseItem_(inUseItem) {
  setModal(true);
  auto* column = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* channelLabel = new QLabel(QStringLiteral("Channel"), this);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  for (int n = 1; n <= kEntries; ++n) ComboBox1->addItem(QString::number(n));
  channelLabel->setBuddy(ComboBox1);
  UseButton = new QRadioButton(QStringLiteral("&Use"), this);
  UseButton->setObjectName(QStringLiteral("UseButton"));
  top->addWidget(channelLabel);
  top->addWidget(ComboBox1);
  top->addStretch(1);
  top->addWidget(UseButton);
  column->addLayout(top);
  body_ = new QGridLayout;
  column->addLayout(body_);
  const OkCloseButtons buttons = AddOkCloseButtons(column, this);
  OkButton = buttons.ok;
  OkButton->setObjectName(QStringLiteral("OkButton"));
  CloseButton = buttons.close;
  CloseButton->setObjectName(QStringLiteral("CloseButton"));

  connect(ComboBox1, &QComboBox::activated, this, [this](int index) {
    // Picking the entry already shown does nothing, so no keep-changes question is asked.
    if (index + 1 != number_) MoveTo(index + 1);
  });
  connect(UseButton, &QRadioButton::clicked, this, &PacketEntryDialog::MarkChanged);
  connect(OkButton, &QPushButton::clicked, this, &PacketEntryDialog::OkClick);
  connect(CloseButton, &QPushButton::clicked, this, &PacketEntryDialog::reject);
}

Document& PacketEntryDialog::Doc() {
  return views_.Doc();
}

void PacketEntryDialog::MarkChanged() {
  changed_ = true;
}

int PacketEntryDialog::Open(int number) {
  Begin(number);
  return exec();
}

void PacketEntryDialog::Begin(int number) {
  // Numbers outside 1..5 fall back to 1: Begin(0) and Begin(6) both start on entry 1.
  number_ = number >= 1 && number <= kEntries ? number : 1;
  Prepare();
  {
    // The blocker keeps the list's signals quiet while code sets its index.
    const QSignalBlocker block(ComboBox1);
    ComboBox1->setCurrentIndex(number_ - 1);
  }
  Load();
  if (QWidget* first = FirstControl()) first->setFocus();
}

void PacketEntryDialog::Load() {
  LoadEntry();
  // Records each name box's loaded text as the baseline that NameEdited restores on a refused
  // paste. Without it, a refused change would bring back the previous entry's name.
  for (std::size_t i = 0; i < nameEdits_.size(); ++i) nameTexts_[i] = nameEdits_[i]->text();
  // The "&Use" button is checked only when the row named by the in-use menu item is this entry.
  UseButton->setChecked(InUseRow(Doc().Image().GetPacketMenuItem(inUseItem_)) == number_);
  changed_ = false;
}

void PacketEntryDialog::Save() {
  SaveEntry();
  // Only a checked "&Use" writes the entry number, as decimal text, into the in-use menu item. An
  // unchecked button writes nothing there.
  if (UseButton->isChecked()) Doc().Image().SetPacketMenuItem(inUseItem_, std::to_string(number_));
  views_.Edited();
  views_.RefreshAll();
  changed_ = false;
}

bool PacketEntryDialog::AskToKeep(const char* question) {
  return messages_.Show(MessageIcon::Question, MessageButtons::YesNo, question) ==
         MessageAnswer::Yes;
}

void PacketEntryDialog::OkClick() {
  Save();
  accept();
}

void PacketEntryDialog::reject() {
  // A "Yes" saves before closing and "No" drops the edits; either way the dialog closes.
  if (changed_ && AskToKeep(kClosePromptText)) Save();
  changed_ = false;
  QDialog::reject();
}

void PacketEntryDialog::MoveTo(int number) {
  // This is the same question as on closing: "Yes" saves the entry being left before Load replaces
  // its controls.
  if (changed_ && AskToKeep(kMovePromptText)) Save();
  changed_ = false;
  number_ = number;
  {
    const QSignalBlocker block(ComboBox1);
    ComboBox1->setCurrentIndex(number_ - 1);
  }
  Load();
}

void PacketEntryDialog::WatchNameKeys(QLineEdit* edit) {
  // The index is the box's slot in both nameEdits_ and nameTexts_, which grow together and stay
  // parallel.
  const std::size_t index = nameEdits_.size();
  nameEdits_.push_back(edit);
  nameTexts_.push_back(edit->text());
  connect(edit, &QLineEdit::textEdited, this,
          [this, index](const QString& text) { NameEdited(index, text); });
}

void PacketEntryDialog::NameEdited(std::size_t index, const QString& text) {
  QLineEdit* edit = nameEdits_[index];
  // An accepted change becomes the new baseline. A refused one is undone: the old text comes back
  // with the box's signals blocked, the cursor is kept but clamped to the restored length, and the
  // message is shown.
  if (InsertsDisplayTextOnly(nameTexts_[index].toStdString(), text.toStdString(),
                             Doc().MarketCode())) {
    nameTexts_[index] = text;
    return;
  }
  const int cursor = edit->cursorPosition();
  {
    const QSignalBlocker block(edit);
    edit->setText(nameTexts_[index]);
  }
  edit->setCursorPosition(std::min(cursor, static_cast<int>(nameTexts_[index].size())));
  messages_.Information(kInvalidCharacterText);
}

void PacketEntryDialog::WatchKeys() {
  // Only the children that exist now get the filter, so this must run after all controls are
  // built.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  // The entry's boxes were added after the buttons; Tab goes as the dialog reads.
  SetReadingTabOrder(this);
}

bool PacketEntryDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  switch (key->key()) {
    case Qt::Key_PageUp:
      // Page Up goes forward and wraps: 3 gives 4, and 5 gives 5 % 5 + 1 = 1.
      MoveTo(number_ % kEntries + 1);
      return true;
    case Qt::Key_PageDown:
      // Page Down goes back and wraps: 3 gives (3 + 3) % 5 + 1 = 2, and 1 gives (1 + 3) % 5 + 1 =
      // 5.
      MoveTo((number_ + kEntries - 2) % kEntries + 1);
      return true;
    case Qt::Key_Home:
      MoveTo(1);
      return true;
    case Qt::Key_End:
      MoveTo(kEntries);
      return true;
    case Qt::Key_Escape:
      reject();
      return true;
    default:
      break;
  }
  // Keys left over are checked only in the registered name boxes; other controls handle them as
  // usual.
  if (std::find(nameEdits_.begin(), nameEdits_.end(), watched) != nameEdits_.end()) {
    const QString text = key->text();
    // Delete and Tab bring the text of a control character from some keyboards; they type
    // nothing.
    if (text.isEmpty() || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Return ||
        key->key() == Qt::Key_Enter || key->key() == Qt::Key_Delete || key->key() == Qt::Key_Tab ||
        key->key() == Qt::Key_Backtab)
      return false;
    // Control shortcuts (copy, paste, select all, ...) are the box's own, as in the channel
    // editors' name boxes.
    if (text.size() == 1 && (text[0].unicode() < 32 || text[0].unicode() == 127)) return false;
    // Text that maps to anything other than exactly one record byte is judged as kNoByte.
    int byte = kNoByte;
    if (const std::optional<std::string> bytes = FromScreenText(text, Doc().MarketCode());
        bytes && bytes->size() == 1) {
      byte = static_cast<unsigned char>((*bytes)[0]);
    }
    const CharVerdict verdict = NameChar(byte, Doc().MarketCode());
    if (verdict.action == CharAction::Refuse) messages_.Information(kInvalidCharacterText);
    // Accepted characters go on to the box. Refused ones are reported and dropped, and any other
    // verdict is dropped silently.
    return verdict.action != CharAction::Accept;
  }
  return false;
}

}  // namespace orb
