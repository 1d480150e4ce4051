/*
 * Builds the bulk-edit dialog as rows, each holding a "change" box, a caption and a control, and
 * reads back a BulkMemoryChange filled only from the checked rows. Each control stays disabled
 * until its box is checked, and every toggle re-evaluates OK, so OK is on only while Change() is
 * not Empty. AskChange sets the heading and whether "-7.6MHz Shift" is available for this run. It
 * then fixes the size and returns Change() only after OK.
 */
#include "dialogs/TBulkEditForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "image/RecordFormats.h"

namespace orb {
namespace {

// The index of "-7.6MHz Shift" in ShiftList, the fourth of the four shift items.
constexpr int kMinus76Item = 3;

// Makes a combo box owned by `parent` that holds `items` in order; the index chosen later is what
// Change() reads.
QComboBox* List(QWidget* parent, const QStringList& items) {
  auto* list = new QComboBox(parent);
  list->addItems(items);
  return list;
}

// The same captions fill both the tone list and the CTCSS list, one per code of kUsedToneCodes, so
// their indexes line up with that table.
QStringList ToneItems() {
  QStringList items;
  for (int code : kUsedToneCodes) items << QString::fromLatin1(ToneCaption(code));
  return items;
}

}  // namespace

TBulkEditForm::TBulkEditForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("BulkEditForm"));
  setWindowTitle(QStringLiteral("Edit Selected Channels"));
  // Gives a title bar with only a close button, plus the fixed-size hint on Windows.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  Heading = new QLabel(this);
  auto* grid = new QGridLayout;
  grid->setColumnStretch(1, 1);
  int row = 0;
  // One row: the "change" box, its caption as the control's label, and the control.
  auto add = [&](QCheckBox*& change, const char* caption, QWidget* control) {
    change = new QCheckBox(QStringLiteral("change"), this);
    // The object name is the caption without spaces plus "Change": "Offset (MHz)" gives
    // "Offset(MHz)Change".
    change->setObjectName(QString::fromLatin1(caption).remove(QLatin1Char(' ')) +
                          QStringLiteral("Change"));
    auto* label = new QLabel(QString::fromLatin1(caption), this);
    label->setBuddy(control);
    // The control is disabled until its "change" box is checked; the toggled connection below
    // keeps the two in step.
    control->setEnabled(false);
    grid->addWidget(change, row, 0);
    grid->addWidget(label, row, 1);
    grid->addWidget(control, row, 2);
    connect(change, &QCheckBox::toggled, control, &QWidget::setEnabled);
    connect(change, &QCheckBox::toggled, this, &TBulkEditForm::UpdateOk);
    ++row;
  };

  QStringList steps;
  for (const StepCode& step : kStepCodes) steps << QString::fromLatin1(step.caption);
  StepList = List(this, steps);
  add(ChangeStep, "Step", StepList);
  ShiftList = List(this, {QStringLiteral("Simplex"), QStringLiteral("Plus Shift"),
                          QStringLiteral("Minus Shift"), QStringLiteral("-7.6MHz Shift")});
  add(ChangeShift, "Shift", ShiftList);
  OffsetEdit = new QLineEdit(this);
  // The offset text is at most five characters of digits and dots, and it starts at "0.60".
  OffsetEdit->setMaxLength(5);
  OffsetEdit->setText(QStringLiteral("0.60"));
  OffsetEdit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), OffsetEdit));
  add(ChangeOffset, "Offset (MHz)", OffsetEdit);
  SquelchList = List(this, {QStringLiteral("Off"), QStringLiteral("Tone"), QStringLiteral("CTCSS"),
                            QStringLiteral("DCS")});
  add(ChangeSquelch, "Tone / CTCSS / DCS", SquelchList);
  ToneList = List(this, ToneItems());
  ToneList->setCurrentIndex(kDefaultToneIndex);
  add(ChangeTone, "Tone Frequency", ToneList);
  CtcssList = List(this, ToneItems());
  CtcssList->setCurrentIndex(kDefaultToneIndex);
  add(ChangeCtcss, "CTCSS Frequency", CtcssList);
  QStringList dcs;
  for (const char* code : kDcsCodes) dcs << QString::fromLatin1(code);
  DcsList = List(this, dcs);
  add(ChangeDcs, "DCS Code", DcsList);
  AmBox = new QCheckBox(QStringLiteral("on"), this);
  add(ChangeAm, "AM Mode", AmBox);
  LockoutBox = new QCheckBox(QStringLiteral("on"), this);
  add(ChangeLockout, "Lock Out", LockoutBox);

  OkButton = new QPushButton(QStringLiteral("&OK"), this);
  OkButton->setObjectName(QStringLiteral("OkButton"));
  // Unlike the entry editors' buttons, OK here is the default, so Enter accepts once OK is
  // enabled.
  OkButton->setDefault(true);
  CancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Heading);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  // Sets OK's starting state from rows that are all still unchecked.
  UpdateOk();
}

void TBulkEditForm::UpdateOk() {
  OkButton->setEnabled(!Change().Empty());
}

BulkMemoryChange TBulkEditForm::Change() const {
  BulkMemoryChange c;
  // The step is stored as the list index, which follows kStepCodes order.
  if (ChangeStep->isChecked()) c.step = StepList->currentIndex();
  if (ChangeShift->isChecked()) {
    static const ShiftChoice shifts[] = {ShiftChoice::Simplex, ShiftChoice::Plus,
                                         ShiftChoice::Minus, ShiftChoice::Minus76};
    // The clamp maps a missing selection (-1) to Simplex; the table follows ShiftList's item
    // order.
    c.shift = shifts[std::clamp(ShiftList->currentIndex(), 0, 3)];
  }
  if (ChangeOffset->isChecked()) c.offset = OffsetEdit->text().toStdString();
  if (ChangeSquelch->isChecked()) {
    static const SquelchChoice choices[] = {SquelchChoice::None, SquelchChoice::Tone,
                                            SquelchChoice::Ctcss, SquelchChoice::Dcs};
    // The squelch list uses the same clamp and order: "Off" maps to None, through to "DCS" mapping
    // to Dcs.
    c.squelch = choices[std::clamp(SquelchList->currentIndex(), 0, 3)];
  }
  if (ChangeTone->isChecked()) c.toneIndex = ToneList->currentIndex();
  if (ChangeCtcss->isChecked()) c.ctcssIndex = CtcssList->currentIndex();
  if (ChangeDcs->isChecked()) c.dcsIndex = DcsList->currentIndex();
  // For AM and lock-out, the value is the state of the "on" box, and it is written only when the
  // matching "change" box is checked.
  if (ChangeAm->isChecked()) c.am = AmBox->isChecked();
  if (ChangeLockout->isChecked()) c.lockout = LockoutBox->isChecked();
  return c;
}

std::optional<BulkMemoryChange> TBulkEditForm::AskChange(std::size_t channels,
                                                         bool minus76Offered) {
  // One channel reads "the selected channel"; three read "the 3 selected channels".
  Heading->setText(channels == 1
                       ? QStringLiteral("Change these settings of the selected channel:")
                       : QStringLiteral("Change these settings of the %1 selected channels:")
                             .arg(static_cast<qulonglong>(channels)));
  // The "-7.6MHz Shift" item is shown only where the radio has the shift.
  if (auto* model = qobject_cast<QStandardItemModel*>(ShiftList->model()))
    model->item(kMinus76Item)->setEnabled(minus76Offered);
  // The disabled item cannot stay selected from an earlier run, so the list falls back to
  // "Simplex".
  if (!minus76Offered && ShiftList->currentIndex() == kMinus76Item) ShiftList->setCurrentIndex(0);
  adjustSize();
  // Resizes to fit the new heading, then fixes that size so the user cannot resize the dialog.
  setFixedSize(sizeHint());
  // Any way of closing other than OK gives nullopt; OK returns the change the controls hold at
  // that moment.
  if (exec() != QDialog::Accepted) return std::nullopt;
  return Change();
}

}  // namespace orb
