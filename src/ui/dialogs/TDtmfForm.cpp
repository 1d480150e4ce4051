/*
 * Builds the DTMF memory editor and routes its events to the flow, which reads and fills the
 * controls through the ListEntryView overrides. The code box is checked twice. Typed characters
 * are checked one by one through the key filter. Pasted text is checked in Edit1Change against
 * code_, the last accepted code, which is also what ReadEntry returns. The name box keeps its own
 * record bytes.
 */
#include "dialogs/TDtmfForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/EditorKeyFilter.h"
#include "dialogs/NameBox.h"
#include "dialogs/OkCloseButtons.h"
#include "editing/EntryKeys.h"
#include "messages/UserTexts.h"

namespace orb {

TDtmfForm::TDtmfForm(Document& document, DocumentViews& views, MessageBoxes& messages,
                     QWidget* parent)
    : QDialog(parent), host_(document, views, messages), flow_(host_, *this) {
  setWindowTitle(QStringLiteral("DTMF Memory"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;

  ComboBox1 = new QComboBox(this);
  Edit1 = new QLineEdit(this);
  Edit1->setMaxLength(kDtmfCodeLength);
  // Pasted text keeps to the code alphabet too (typed keys are checked one by one).
  Edit1->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-D*# ]*")), Edit1));
  // The width fits sixteen zeros in the box's font plus 12 pixels of margin.
  Edit1->setFixedWidth(Edit1->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000000")) +
                       12);
  Edit2 = new NameBox([this] { return host_.MarketCode(); },
                      [this] { host_.Tell(kInvalidCharacterText); }, this);
  Edit2->setFixedWidth(Edit2->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWW")) + 12);
  const std::array<std::pair<const char*, QWidget*>, 3> rows = {{
      {"Channel Number", ComboBox1},
      {"DTMF Code", Edit1},
      {"Name", Edit2},
  }};
  int r = 0;
  for (const auto& [caption, control] : rows) {
    auto* label = new QLabel(QString::fromLatin1(caption), this);
    label->setBuddy(control);
    grid->addWidget(label, r, 0);
    grid->addWidget(control, r, 1, Qt::AlignLeft);
    ++r;
  }
  layout->addLayout(grid);

  const OkCloseButtons buttons = AddOkCloseButtons(layout, this);
  Button1 = buttons.ok;
  Button2 = buttons.close;
  layout->setSizeConstraint(QLayout::SetFixedSize);

  keys_ = new EditorKeyFilter(this, [this](NavigationKey key) { flow_.NavigationKeyPressed(key); });
  keys_->WatchControls();
  keys_->SetCharFilter(Edit1, [this](char32_t c) {
    const DtmfKeyResult r = DtmfCodeKey(c);
    switch (r.verdict) {
      case KeyVerdict::Pass:
      case KeyVerdict::Enter:
        // A key the rule leaves as typed passes to the box. A key the rule maps to another
        // character is inserted as that character instead, and the original key is consumed.
        if (r.key == c) return false;
        InsertTyped(Edit1, r.key);
        return true;
      case KeyVerdict::Swallow:
        // Swallowed keys vanish silently and refused keys are reported; neither reaches the box.
        return true;
      case KeyVerdict::Refuse:
        host_.Tell(kInvalidCharacterText);
        return true;
    }
    return true;
  });
  Edit2->FilterKeys(*keys_);

  connect(ComboBox1, &QComboBox::activated, this, [this](int index) { flow_.ItemPicked(index); });
  connect(Edit1, &QLineEdit::textEdited, this, &TDtmfForm::Edit1Change);
  connect(Edit2, &NameBox::Edited, this, [this] { flow_.Edited(); });
  connect(Button1, &QPushButton::clicked, this, [this] {
    if (flow_.OkPressed()) accept();
  });
  connect(Button2, &QPushButton::clicked, this, &TDtmfForm::reject);
}

void TDtmfForm::Edit1Change(const QString& text) {
  // Typed keys are checked one by one; what a paste puts in is checked here. Only the part the
  // edit changed is looked at, so a code a file brought in stays editable.
  qsizetype head = 0;
  while (head < code_.size() && head < text.size() && code_[head] == text[head]) ++head;
  // head counts the common prefix and tail the common suffix, bounded so that they never overlap.
  // For example, code_ "12" and text "1A2" give head 1, tail 1 and the inserted part "A".
  qsizetype tail = 0;
  while (tail < code_.size() - head && tail < text.size() - head &&
         code_[code_.size() - 1 - tail] == text[text.size() - 1 - tail])
    ++tail;
  // The inserted part is upper-cased before checking, so a pasted "a" is judged as "A".
  QString inserted = text.mid(head, text.size() - head - tail).toUpper();
  for (const QChar c : inserted) {
    // One failing character rejects the whole change. The box goes back to code_ with the cursor
    // clamped to its length, and the message is shown.
    if (DtmfCodeKey(c.unicode()).verdict != KeyVerdict::Pass || c.unicode() < 32) {
      const int cursor = Edit1->cursorPosition();
      Edit1->setText(code_);
      Edit1->setCursorPosition(std::min<int>(cursor, static_cast<int>(code_.size())));
      host_.Tell(kInvalidCharacterText);
      return;
    }
  }
  // The untouched prefix and suffix are kept as they were, so stored characters outside the
  // alphabet are not re-checked.
  code_ = text.left(head) + inserted + text.right(tail);
  // The text is rewritten only when upper-casing changed something, and the cursor stays where the
  // edit left it.
  if (code_ != text) {
    const int cursor = Edit1->cursorPosition();
    Edit1->setText(code_);
    Edit1->setCursorPosition(cursor);
  }
  flow_.Edited();
}

void TDtmfForm::Prepare(int channel) {
  // The market font is applied before the flow loads and shows the entry.
  Edit2->ApplyMarketFont();
  flow_.Open(channel);
  Edit1->setFocus();
}

int TDtmfForm::Open(int channel) {
  Prepare(channel);
  return exec();
}

void TDtmfForm::reject() {
  if (flow_.CloseRequested()) QDialog::reject();
}

DtmfEntry TDtmfForm::ReadEntry() const {
  // The code comes from code_, not from the box's text, so it is always the last accepted code.
  return {code_.toStdString(), Edit2->Bytes()};
}

void TDtmfForm::ShowEntry(const DtmfEntry& entry) {
  // A stored code is shown whole, even one a file brought in beyond the alphabet.
  code_ = QString::fromStdString(entry.code);
  Edit1->setText(code_);
  Edit2->ShowBytes(entry.name);
}

void TDtmfForm::ShowItems(const std::vector<std::string>& items) {
  ComboBox1->clear();
  for (const std::string& item : items) ComboBox1->addItem(QString::fromStdString(item));
}

void TDtmfForm::SelectItem(int position) {
  ComboBox1->setCurrentIndex(position);
}

}  // namespace orb
