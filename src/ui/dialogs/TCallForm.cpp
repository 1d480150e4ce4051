/*
 * Builds the call channel editor and hands every user action to the flow, which reads and fills
 * the controls through this class's ListEntryView overrides. host_ is declared before flow_, so it
 * is constructed first and flow_ can take it by reference. OK and Close end the dialog only when
 * the flow agrees.
 */
#include "dialogs/TCallForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/ChannelControls.h"
#include "dialogs/EditorKeyFilter.h"
#include "dialogs/OkCloseButtons.h"

namespace orb {

TCallForm::TCallForm(Document& document, DocumentViews& views, MessageBoxes& messages,
                     QWidget* parent)
    : QDialog(parent), host_(document, views, messages), flow_(host_, *this) {
  setWindowTitle(QStringLiteral("CALL Channel"));
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  auto* bandLabel = new QLabel(QStringLiteral("Band"), this);
  ComboBox6 = new QComboBox(this);
  ComboBox6->setMinimumContentsLength(8);
  bandLabel->setBuddy(ComboBox6);
  top->addWidget(bandLabel);
  top->addWidget(ComboBox6);
  top->addStretch(1);
  layout->addLayout(top);

  Controls = new ChannelControls(/*withSplit=*/true, this);
  layout->addWidget(Controls);

  const OkCloseButtons buttons = AddOkCloseButtons(layout, this);
  Button1 = buttons.ok;
  Button2 = buttons.close;
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The key filter forwards navigation keys from every control to the flow; the channel controls
  // add their own character rules through it.
  keys_ = new EditorKeyFilter(this, [this](NavigationKey key) { flow_.NavigationKeyPressed(key); });
  keys_->WatchControls();
  Controls->FilterKeys(*keys_);

  connect(ComboBox6, &QComboBox::activated, this, [this](int index) { flow_.ItemPicked(index); });
  connect(Controls, &ChannelControls::Edited, this, [this] { flow_.Edited(); });
  connect(Controls, &ChannelControls::EnterPressed, this, [this] { flow_.EnterPressed(); });
  connect(Button1, &QPushButton::clicked, this, [this] {
    // The dialog ends only if the flow reports the OK as done.
    if (flow_.OkPressed()) accept();
  });
  connect(Button2, &QPushButton::clicked, this, &TCallForm::reject);
}

void TCallForm::Prepare(int channel) {
  // The flow loads the channel before the focus goes to the controls' second edit box.
  flow_.Open(channel);
  Controls->Edit2->setFocus();
}

int TCallForm::Open(int channel) {
  Prepare(channel);
  return exec();
}

void TCallForm::reject() {
  // Close and the title-bar close both land here, and the flow may keep the dialog open.
  if (flow_.CloseRequested()) QDialog::reject();
}

ChannelEntry TCallForm::ReadEntry() const {
  return Controls->Read();
}

void TCallForm::ShowEntry(const ChannelEntry& entry) {
  Controls->Show(entry);
}

void TCallForm::ShowItems(const std::vector<std::string>& items) {
  // Replaces the whole list, so no items from an earlier show remain.
  ComboBox6->clear();
  for (const std::string& item : items) ComboBox6->addItem(QString::fromStdString(item));
}

void TCallForm::SelectItem(int position) {
  ComboBox6->setCurrentIndex(position);
}

}  // namespace orb
