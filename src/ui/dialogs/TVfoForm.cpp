/*
 * Builds the VFO editor window and connects each control to a VfoEditorFlow, which holds the
 * editing rules. The form only copies values between its widgets and a VfoEntry. The flow is
 * handed this form as its ListEntryView and reaches it through the private overrides: ShowItems
 * and SelectItem fill the "Band" list and pick an item in it, while ShowEntry and ReadEntry move a
 * whole entry in and out. Prepare has the flow load a band and must run before the window is used.
 * The edge boxes report each keystroke to the flow, and its answer is written back.
 */
#include "dialogs/TVfoForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "dialogs/ChannelControls.h"
#include "dialogs/EditorKeyFilter.h"
#include "dialogs/OkCloseButtons.h"
#include "editing/EntryKeys.h"

namespace orb {
namespace {

// The most characters each Program VFO box takes; with the validator below only digits and '.' get
// in, so "14.5" fills a box.
constexpr int kEdgeLength = 4;

}  // namespace

// host_ is declared before flow_, so it is built first and flow_ can take it by reference;
// swapping the two members would hand the flow a host not yet constructed.
TVfoForm::TVfoForm(Document& document, DocumentViews& views, MessageBoxes& messages,
                   QWidget* parent)
    : QDialog(parent), host_(document, views, messages), flow_(host_, *this) {
  setWindowTitle(QStringLiteral("VFO"));
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  auto* bandLabel = new QLabel(QStringLiteral("Band"), this);
  ComboBox6 = new QComboBox(this);
  // Keeps the list wide enough for eight characters even while it is still empty, before ShowItems
  // fills it.
  ComboBox6->setMinimumContentsLength(8);
  bandLabel->setBuddy(ComboBox6);
  auto* powerLabel = new QLabel(QStringLiteral("Output Power"), this);
  ComboBox7 = new QComboBox(this);
  ComboBox7->addItems({QStringLiteral("High"), QStringLiteral("Mid"), QStringLiteral("Low")});
  powerLabel->setBuddy(ComboBox7);
  top->addWidget(bandLabel);
  top->addWidget(ComboBox6);
  top->addSpacing(16);
  top->addWidget(powerLabel);
  top->addWidget(ComboBox7);
  top->addStretch(1);
  layout->addLayout(top);

  Controls = new ChannelControls(/*withSplit=*/false, this);
  layout->addWidget(Controls);

  auto* bottom = new QHBoxLayout;
  auto* vfoLabel = new QLabel(QStringLiteral("Program VFO"), this);
  Edit6 = new QLineEdit(this);
  Edit7 = new QLineEdit(this);
  // Both edges get the same limits; each validator is parented to its box and goes with it. The
  // fixed width fits six zeros plus 8 pixels, so the boxes don't stretch with the layout.
  for (QLineEdit* edge : {Edit6, Edit7}) {
    edge->setMaxLength(kEdgeLength);
    edge->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), edge));
    edge->setFixedWidth(edge->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 8);
  }
  vfoLabel->setBuddy(Edit6);
  // Two boxes behind one label: each says which edge it holds.
  Edit6->setAccessibleName(QStringLiteral("Program VFO lower edge"));
  Edit7->setAccessibleName(QStringLiteral("Program VFO upper edge"));
  CheckBox7 = new QCheckBox(QStringLiteral("Narrow"), this);
  bottom->addWidget(vfoLabel);
  bottom->addWidget(Edit6);
  bottom->addWidget(new QLabel(QStringLiteral("-"), this));
  bottom->addWidget(Edit7);
  bottom->addWidget(new QLabel(QStringLiteral("MHz"), this));
  bottom->addSpacing(16);
  bottom->addWidget(CheckBox7);
  bottom->addStretch(1);
  layout->addLayout(bottom);

  const OkCloseButtons buttons = AddOkCloseButtons(layout, this);
  Button1 = buttons.ok;
  Button2 = buttons.close;
  // With SetFixedSize the window always takes the layout's size hint and can't be resized, so
  // hiding "Narrow" shrinks it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Navigation keys from the watched controls go to the flow. Each edge box's character predicate
  // is true for every character whose ProgramVfoKey verdict is not Pass.
  keys_ = new EditorKeyFilter(this, [this](NavigationKey key) { flow_.NavigationKeyPressed(key); });
  keys_->WatchControls();
  Controls->FilterKeys(*keys_);
  for (QLineEdit* edge : {Edit6, Edit7})
    keys_->SetCharFilter(edge, [](char32_t c) { return ProgramVfoKey(c) != KeyVerdict::Pass; });

  // activated fires only on a user's choice, not on setCurrentIndex, so SelectItem never sends the
  // flow an ItemPicked back.
  connect(ComboBox6, &QComboBox::activated, this, [this](int index) { flow_.ItemPicked(index); });
  connect(ComboBox7, &QComboBox::activated, this, [this] { flow_.Edited(); });
  connect(Controls, &ChannelControls::Edited, this, [this] { flow_.Edited(); });
  // Enter normalises in "Rx Frequency" and "Offset"; this editor has no transmit box.
  connect(Controls, &ChannelControls::EnterPressed, this, [this] { flow_.EnterPressed(); });
  // textEdited fires only on typing, not on setText, so ShowEdges rewriting a box doesn't call
  // EdgeEdited again.
  connect(Edit6, &QLineEdit::textEdited, this, [this] { EdgeEdited(true); });
  connect(Edit7, &QLineEdit::textEdited, this, [this] { EdgeEdited(false); });
  connect(CheckBox7, &QCheckBox::clicked, this, [this] { flow_.Edited(); });
  // OK closes only when the flow's OkPressed agrees; otherwise the dialog stays open.
  connect(Button1, &QPushButton::clicked, this, [this] {
    if (flow_.OkPressed()) accept();
  });
  // Close goes through the reject override, as do Escape and the title bar's close box, so the
  // flow's CloseRequested can keep the dialog open.
  connect(Button2, &QPushButton::clicked, this, &TVfoForm::reject);
}

void TVfoForm::Prepare(const std::string& bandName) {
  flow_.Open(bandName);
  Controls->Edit2->setFocus();
}

// Prepare alone loads the band without showing the window; Open adds the modal run and returns
// exec's result code.
int TVfoForm::Open(const std::string& bandName) {
  Prepare(bandName);
  return exec();
}

void TVfoForm::reject() {
  if (flow_.CloseRequested()) QDialog::reject();
}

void TVfoForm::EdgeEdited(bool lower) {
  // Both boxes' texts go to the flow, whichever was typed in; the flow's answer may change either
  // box.
  const ProgramVfoBoxes typed{Edit6->text().toStdString(), Edit7->text().toStdString()};
  ShowEdges(lower ? flow_.LowerEdgeEdited(typed) : flow_.UpperEdgeEdited(typed));
}

void TVfoForm::ShowEdges(const ProgramVfoBoxes& edges) {
  // Only a box whose text the checks changed is rewritten, so the cursor stays where it was.
  const QString lower = QString::fromStdString(edges.lower);
  const QString upper = QString::fromStdString(edges.upper);
  if (Edit6->text() != lower) Edit6->setText(lower);
  if (Edit7->text() != upper) Edit7->setText(upper);
}

VfoEntry TVfoForm::ReadEntry() const {
  VfoEntry e;
  // Copies the ChannelEntry part from the shared controls; the VFO-only fields follow.
  static_cast<ChannelEntry&>(e) = Controls->Read();
  // The index is -1 when ShowEntry found no item for the code; for example, with the three items
  // High, Mid and Low, code 3 shows as no choice and is read back as 3 from shownPower_, not lost.
  e.power = ComboBox7->currentIndex() >= 0 ? ComboBox7->currentIndex() : shownPower_;
  e.powerEnabled = ComboBox7->isEnabled();
  e.edges = {Edit6->text().toStdString(), Edit7->text().toStdString()};
  e.narrow = CheckBox7->isChecked();
  // isHidden tells whether ShowEntry hid the box, even while the dialog itself is closed;
  // isVisible would report false whenever the window isn't shown.
  e.narrowVisible = !CheckBox7->isHidden();
  return e;
}

void TVfoForm::ShowEntry(const VfoEntry& e) {
  Controls->Show(e);
  shownPower_ = e.power;
  // A code the list does not hold is shown as no choice.
  ComboBox7->setCurrentIndex(e.power < ComboBox7->count() ? e.power : -1);
  ComboBox7->setEnabled(e.powerEnabled);
  ShowEdges(e.edges);
  CheckBox7->setChecked(e.narrow);
  CheckBox7->setVisible(e.narrowVisible);
}

void TVfoForm::ShowItems(const std::vector<std::string>& items) {
  // clear leaves the list with no current item until SelectItem picks one.
  ComboBox6->clear();
  for (const std::string& item : items) ComboBox6->addItem(QString::fromStdString(item));
}

void TVfoForm::SelectItem(int position) {
  ComboBox6->setCurrentIndex(position);
}

}  // namespace orb
