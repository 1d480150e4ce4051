/*
 * Builds the memory channel editor from a three-character number box with up and down arrows, the
 * shared channel controls, the name box and "Lock Out". All of these are routed to flow_, which
 * reads and fills them through ReadEntry, ShowEntry, ChannelText and ShowChannelText. Typed number
 * keys go through flow_.ChannelKey, and every number box edit goes through ChannelTextEdited. The
 * arrows step the position only when the flow allows.
 */
#include "dialogs/TMemoryForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/ChannelControls.h"
#include "dialogs/EditorKeyFilter.h"
#include "dialogs/NameBox.h"
#include "dialogs/OkCloseButtons.h"
#include "messages/UserTexts.h"

namespace orb {

TMemoryForm::TMemoryForm(Document& document, DocumentViews& views, MessageBoxes& messages,
                         QWidget* parent)
    : QDialog(parent), host_(document, views, messages), flow_(host_, *this) {
  setWindowTitle(QStringLiteral("Memory Channel"));
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  auto* channelLabel = new QLabel(QStringLiteral("Memory Channel Number"), this);
  Edit1 = new QLineEdit(this);
  Edit1->setMaxLength(3);
  Edit1->setFixedWidth(Edit1->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 10);
  channelLabel->setBuddy(Edit1);
  auto* arrows = new QVBoxLayout;
  arrows->setSpacing(0);
  UpDownUp = new QToolButton(this);
  UpDownDown = new QToolButton(this);
  UpDownUp->setArrowType(Qt::UpArrow);
  UpDownDown->setArrowType(Qt::DownArrow);
  for (QToolButton* arrow : {UpDownUp, UpDownDown}) {
    arrow->setAutoRepeat(true);
    // Each arrow is half the number box's height, so the pair stands beside the box.
    arrow->setFixedSize(18, Edit1->sizeHint().height() / 2);
    // The arrows take no focus, so clicking one leaves the focus in the box being edited.
    arrow->setFocusPolicy(Qt::NoFocus);
    arrows->addWidget(arrow);
  }
  top->addWidget(channelLabel);
  top->addWidget(Edit1);
  top->addLayout(arrows);
  top->addStretch(1);
  layout->addLayout(top);

  Controls = new ChannelControls(/*withSplit=*/true, this);
  layout->addWidget(Controls);

  auto* bottom = new QHBoxLayout;
  auto* nameLabel = new QLabel(QStringLiteral("Memory Name"), this);
  Edit5 = new NameBox([this] { return host_.MarketCode(); },
                      [this] { host_.Tell(kInvalidCharacterText); }, this);
  Edit5->setFixedWidth(Edit5->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWW")) + 12);
  nameLabel->setBuddy(Edit5);
  CheckBox5 = new QCheckBox(QStringLiteral("Lock Out"), this);
  bottom->addWidget(nameLabel);
  bottom->addWidget(Edit5);
  bottom->addSpacing(16);
  bottom->addWidget(CheckBox5);
  bottom->addStretch(1);
  layout->addLayout(bottom);

  const OkCloseButtons buttons = AddOkCloseButtons(layout, this);
  Button1 = buttons.ok;
  Button2 = buttons.close;
  layout->setSizeConstraint(QLayout::SetFixedSize);

  keys_ = new EditorKeyFilter(this, [this](NavigationKey key) { flow_.NavigationKeyPressed(key); });
  keys_->WatchControls();
  keys_->SetCharFilter(Edit1, [this](char32_t c) {
    const auto put = flow_.ChannelKey(c);
    // If the flow returns no character, the key is dropped. If it returns the same character, the
    // key passes to the box; if it returns another, that one is inserted in its place.
    if (!put) return true;
    if (*put == c) return false;
    InsertTyped(Edit1, *put);  // reported as an edit like any typed key
    return true;
  });
  Controls->FilterKeys(*keys_);
  Edit5->FilterKeys(*keys_);

  connect(Edit1, &QLineEdit::textEdited, this,
          [this](const QString& text) { flow_.ChannelTextEdited(text.toStdString()); });
  connect(UpDownUp, &QToolButton::clicked, this, [this] { UpDownClick(UpDownUp, +1); });
  connect(UpDownDown, &QToolButton::clicked, this, [this] { UpDownClick(UpDownDown, -1); });
  connect(Controls, &ChannelControls::Edited, this, [this] { flow_.Edited(); });
  connect(Controls, &ChannelControls::EnterPressed, this, [this] { flow_.EnterPressed(); });
  connect(Edit5, &NameBox::Edited, this, [this] { flow_.Edited(); });
  // This uses clicked rather than toggled, so only the user's clicks count as edits and
  // ShowEntry's setChecked does not.
  connect(CheckBox5, &QCheckBox::clicked, this, [this] { flow_.Edited(); });
  connect(Button1, &QPushButton::clicked, this, &TMemoryForm::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TMemoryForm::reject);
}

void TMemoryForm::Prepare(int position) {
  Edit5->ApplyMarketFont();
  flow_.Open(position);
  // The focus starts in the channel controls' second edit box, not in the number box.
  Controls->Edit2->setFocus();
}

int TMemoryForm::Open(int position) {
  Prepare(position);
  return exec();
}

void TMemoryForm::reject() {
  if (flow_.CloseRequested()) QDialog::reject();
}

void TMemoryForm::Button1Click() {
  if (flow_.OkPressed()) accept();
}

void TMemoryForm::UpDownClick(QToolButton* arrow, int step) {
  // A question in the middle of a press: let go of the arrow before it comes up, or the
  // arrow's repeat would keep clicking (and asking again) while the message box is open and
  // after it.
  if (flow_.Changed()) arrow->setDown(false);
  // The move is passed on only when SpinnerMoving() allows it, as Position() + step: position 12
  // with the up arrow asks for 13.
  if (flow_.SpinnerMoving()) flow_.SpinnerMoved(flow_.Position() + step);
}

MemoryEntry TMemoryForm::ReadEntry() const {
  MemoryEntry e;
  // Assigns the ChannelEntry part of the entry from the shared controls; the name and lock-out
  // fields are filled afterwards.
  static_cast<ChannelEntry&>(e) = Controls->Read();
  e.name = Edit5->Bytes();
  e.lockout = CheckBox5->isChecked();
  // Whether "Lock Out" is enabled travels with the entry, so the flow gets back the enabled state
  // it set through ShowEntry.
  e.lockoutEnabled = CheckBox5->isEnabled();
  return e;
}

void TMemoryForm::ShowEntry(const MemoryEntry& e) {
  Controls->Show(e);
  Edit5->ShowBytes(e.name);
  CheckBox5->setChecked(e.lockout);
  CheckBox5->setEnabled(e.lockoutEnabled);
}

std::string TMemoryForm::ChannelText() const {
  return Edit1->text().toStdString();
}

void TMemoryForm::ShowChannelText(const std::string& text) {
  // setText raises no textEdited, so showing a number does not reach ChannelTextEdited.
  Edit1->setText(QString::fromStdString(text));
}

}  // namespace orb
