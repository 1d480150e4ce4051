/*
 * Lays out the channel controls top to bottom: the receive row with its step list, a frame of five
 * shift buttons and Reverse, one place that shows either the offset row or the transmit row, a
 * frame of three squelch boxes each beside a labelled list, and the AM box. User actions reach
 * Edited through clicked, activated and textEdited, which setText, setChecked and setCurrentIndex
 * do not emit. Show also blocks this widget's own signals while it fills the controls, and Read
 * turns the controls back into a ChannelEntry. FilterKeys must be given the dialog's
 * EditorKeyFilter for the three number boxes to follow the frequency key rules.
 */
#include "dialogs/ChannelControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "access/KeyboardAccess.h"
#include "dialogs/EditorKeyFilter.h"
#include "editing/EntryKeys.h"
#include "image/RecordFormats.h"

namespace orb {
namespace {

// Most characters a frequency box holds; NumberBox also sets the box's width from it.
constexpr int kFrequencyLength = 9;
constexpr int kOffsetLength = 5;

QComboBox* StepList(QWidget* parent) {
  auto* list = new QComboBox(parent);
  for (const StepCode& step : kStepCodes) list->addItem(QString::fromLatin1(step.caption));
  return list;
}

QComboBox* ToneList(QWidget* parent) {
  auto* list = new QComboBox(parent);
  for (int code : kUsedToneCodes) list->addItem(QString::fromLatin1(ToneCaption(code)));
  return list;
}

QLineEdit* NumberBox(int length, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setMaxLength(length);
  // Typed keys are filtered one by one; this keeps pasted text to digits and points as well.
  box->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), box));
  // Leaves room for two digits more than the length, plus 8 pixels: with a digit 7 pixels wide, a
  // frequency box is 7 * 11 + 8 = 85 pixels and an offset box 7 * 7 + 8 = 57.
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (length + 2) + 8);
  return box;
}

// A frequency row: caption, box, "MHz".
QWidget* Row(QWidget* parent, const QString& caption, QLineEdit* box, QComboBox* step) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(caption, row);
  // Every row's caption is at least as wide as "Tx Frequency", so with captions no wider than
  // that, the boxes of all rows start at the same place.
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("Tx Frequency")) +
                         6);
  // The link lets BuddyLabel find this caption, so NameByFrame leaves the box alone.
  label->setBuddy(box);
  // The box and the list come in with another parent; here they become the row's own, so they are
  // hidden and shown with the row in the stacked layout.
  box->setParent(row);
  layout->addWidget(label);
  layout->addWidget(box);
  layout->addWidget(new QLabel(QStringLiteral("MHz"), row));
  if (step) {
    step->setParent(row);
    layout->addSpacing(12);
    auto* stepLabel = new QLabel(QStringLiteral("Step"), row);
    stepLabel->setBuddy(step);
    layout->addWidget(stepLabel);
    layout->addWidget(step);
  }
  layout->addStretch(1);
  return row;
}

}  // namespace

ChannelControls::ChannelControls(bool withSplit, QWidget* parent)
    : QWidget(parent), withSplit_(withSplit) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  Edit2 = NumberBox(kFrequencyLength, this);
  Edit2->setText(QStringLiteral("144.000"));
  ComboBox1 = StepList(this);
  layout->addWidget(Row(this, QStringLiteral("Rx Frequency"), Edit2, ComboBox1));

  auto* shiftBox = new QGroupBox(this);
  auto* shiftLayout = new QGridLayout(shiftBox);
  RadioButton1 = new QRadioButton(QStringLiteral("Split Channel"), shiftBox);
  RadioButton2 = new QRadioButton(QStringLiteral("Simplex"), shiftBox);
  RadioButton3 = new QRadioButton(QStringLiteral("Plus Shift"), shiftBox);
  RadioButton4 = new QRadioButton(QStringLiteral("Minus Shift"), shiftBox);
  RadioButton5 = new QRadioButton(QStringLiteral("-7.6MHz Shift"), shiftBox);
  CheckBox1 = new QCheckBox(QStringLiteral("Reverse"), shiftBox);
  shiftGroup_ = new QButtonGroup(this);
  // clicked comes only from the user, so checking a button in Show does not reach ShiftClicked.
  for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5}) {
    shiftGroup_->addButton(b);
    connect(b, &QRadioButton::clicked, this, &ChannelControls::ShiftClicked);
  }
  // Simplex, Plus and Minus fill the first line, and Split, -7.6MHz and Reverse fill the second;
  // SetReadingTabOrder reads a grid in this order.
  shiftLayout->addWidget(RadioButton2, 0, 0);
  shiftLayout->addWidget(RadioButton3, 0, 1);
  shiftLayout->addWidget(RadioButton4, 0, 2);
  shiftLayout->addWidget(RadioButton1, 1, 0);
  shiftLayout->addWidget(RadioButton5, 1, 1);
  shiftLayout->addWidget(CheckBox1, 1, 2);
  RadioButton1->setVisible(withSplit_);
  // Checked before KeepOneTabStop, so its first UpdateTabStop puts the stop on Simplex.
  RadioButton2->setChecked(true);
  // The shift is one Tab stop, on the checked button; the arrow keys choose another.
  KeepOneTabStop(shiftGroup_);
  layout->addWidget(shiftBox);

  // The offset row and the transmit row share one place: only one of them is shown.
  auto* rows = new QWidget(this);
  // The first row added, OffsetRow, is the one shown until ShowShiftRows picks another.
  rows_ = new QStackedLayout(rows);
  Edit3 = NumberBox(kOffsetLength, this);
  OffsetRow = Row(rows, QStringLiteral("Offset"), Edit3, nullptr);
  Edit4 = NumberBox(kFrequencyLength, this);
  ComboBox2 = StepList(this);
  TxRow = Row(rows, QStringLiteral("Tx Frequency"), Edit4, ComboBox2);
  rows_->addWidget(OffsetRow);
  rows_->addWidget(TxRow);
  layout->addWidget(rows);

  auto* toneBox = new QGroupBox(this);
  auto* toneLayout = new QGridLayout(toneBox);
  CheckBox2 = new QCheckBox(QStringLiteral("Tone"), toneBox);
  CheckBox3 = new QCheckBox(QStringLiteral("CTCSS"), toneBox);
  CheckBox4 = new QCheckBox(QStringLiteral("DCS"), toneBox);
  ComboBox3 = ToneList(toneBox);
  ComboBox4 = ToneList(toneBox);
  ComboBox5 = new QComboBox(toneBox);
  for (const char* code : kDcsCodes) ComboBox5->addItem(QString::fromLatin1(code));
  const std::array<std::tuple<QCheckBox*, const char*, QComboBox*>, 3> tones = {{
      {CheckBox2, "Tone Frequency", ComboBox3},
      {CheckBox3, "CTCSS Frequency", ComboBox4},
      {CheckBox4, "DCS Code", ComboBox5},
  }};
  int r = 0;
  for (const auto& [check, caption, list] : tones) {
    toneLayout->addWidget(check, r, 0);
    auto* label = new QLabel(QString::fromLatin1(caption), toneBox);
    label->setBuddy(list);
    toneLayout->addWidget(label, r, 1);
    toneLayout->addWidget(list, r, 2);
    // The init-capture copies the pointer, because a structured binding cannot be captured by name
    // before C++20.
    connect(check, &QCheckBox::clicked, this, [this, check = check] { SquelchClicked(check); });
    connect(list, &QComboBox::activated, this, &ChannelControls::Edited);
    ++r;
  }
  // An empty fourth column takes the spare width, so the three columns keep their natural size on
  // the left.
  toneLayout->setColumnStretch(3, 1);
  layout->addWidget(toneBox);

  CheckBox6 = new QCheckBox(QStringLiteral("AM Mode"), this);
  // Hidden for some frequencies; its room stays, so the controls below do not move under the
  // pointer while a frequency is typed.
  QSizePolicy keepRoom = CheckBox6->sizePolicy();
  keepRoom.setRetainSizeWhenHidden(true);
  CheckBox6->setSizePolicy(keepRoom);
  layout->addWidget(CheckBox6);

  // textEdited, activated and clicked come from the user only, so filling the controls in Show
  // emits no Edited through them.
  for (QLineEdit* box : {Edit2, Edit3, Edit4})
    connect(box, &QLineEdit::textEdited, this, &ChannelControls::Edited);
  for (QComboBox* list : {ComboBox1, ComboBox2})
    connect(list, &QComboBox::activated, this, &ChannelControls::Edited);
  for (QCheckBox* box : {CheckBox1, CheckBox6})
    connect(box, &QCheckBox::clicked, this, &ChannelControls::Edited);
}

// A Pass verdict lets the box take the key, an Enter verdict emits EnterPressed and swallows the
// key, and every other verdict drops it. The offset box follows the same frequency rules as the
// two frequency boxes.
void ChannelControls::FilterKeys(EditorKeyFilter& keys) {
  for (QLineEdit* box : {Edit2, Edit3, Edit4}) {
    keys.SetCharFilter(box, [this](char32_t c) {
      switch (FrequencyKey(c)) {
        case KeyVerdict::Pass:
          return false;
        case KeyVerdict::Enter:
          emit EnterPressed();
          return true;
        default:
          return true;
      }
    });
  }
}

// A split channel has its own transmit frequency, so Reverse is cleared and disabled; any other
// shift shows the offset row and enables Reverse again.
void ChannelControls::ShowShiftRows(bool split) {
  rows_->setCurrentWidget(split ? TxRow : OffsetRow);
  if (split) CheckBox1->setChecked(false);
  CheckBox1->setEnabled(!split);
}

void ChannelControls::ShiftClicked() {
  ShowShiftRows(RadioButton1->isChecked());
  emit Edited();
}

// Checking one box clears the other two; unchecking a box leaves all three clear, which Read gives
// back as SquelchChoice::None.
void ChannelControls::SquelchClicked(QCheckBox* box) {
  if (box->isChecked())
    for (QCheckBox* other : {CheckBox2, CheckBox3, CheckBox4})
      if (other != box) other->setChecked(false);
  emit Edited();
}

ChannelEntry ChannelControls::Read() const {
  ChannelEntry e;
  e.rxText = Edit2->text().toStdString();
  e.rxStep = ComboBox1->currentIndex();
  // The answer is Simplex both for the Simplex button and for no checked button at all.
  e.shift = RadioButton1->isChecked()   ? ShiftChoice::Split
            : RadioButton3->isChecked() ? ShiftChoice::Plus
            : RadioButton4->isChecked() ? ShiftChoice::Minus
            : RadioButton5->isChecked() ? ShiftChoice::Minus76
                                        : ShiftChoice::Simplex;
  e.reverse = CheckBox1->isChecked();
  e.reverseEnabled = CheckBox1->isEnabled();
  e.offsetText = Edit3->text().toStdString();
  e.txText = Edit4->text().toStdString();
  e.txStep = ComboBox2->currentIndex();
  // isHidden gives the button's own hidden state, which holds even while the dialog itself is not
  // shown, when isVisible would be false.
  e.minus76Visible = !RadioButton5->isHidden();
  e.minus76Enabled = RadioButton5->isEnabled();
  // DCS is tested first, then CTCSS, then Tone, should more than one box be checked.
  e.squelch = CheckBox4->isChecked()   ? SquelchChoice::Dcs
              : CheckBox3->isChecked() ? SquelchChoice::Ctcss
              : CheckBox2->isChecked() ? SquelchChoice::Tone
                                       : SquelchChoice::None;
  e.toneIndex = ComboBox3->currentIndex();
  e.ctcssIndex = ComboBox4->currentIndex();
  e.dcsIndex = ComboBox5->currentIndex();
  e.am = CheckBox6->isChecked();
  e.amVisible = !CheckBox6->isHidden();
  return e;
}

void ChannelControls::Show(const ChannelEntry& e) {
  // This blocks only this widget's signals, Edited among them; the toggled signals of the shift
  // buttons still run UpdateTabStop.
  const QSignalBlocker block(this);
  Edit2->setText(QString::fromStdString(e.rxText));
  ComboBox1->setCurrentIndex(e.rxStep);
  QRadioButton* shift = RadioButton2;
  switch (e.shift) {
    case ShiftChoice::Split:
      // Without the Split button, a split entry is shown as Simplex.
      shift = withSplit_ ? RadioButton1 : RadioButton2;
      break;
    case ShiftChoice::Plus:
      shift = RadioButton3;
      break;
    case ShiftChoice::Minus:
      shift = RadioButton4;
      break;
    case ShiftChoice::Minus76:
      shift = RadioButton5;
      break;
    case ShiftChoice::Simplex:
      break;
  }
  shift->setChecked(true);
  // This runs before Reverse is set: for a split entry it clears and disables Reverse, and the
  // next two lines then give Reverse the entry's own state.
  ShowShiftRows(shift == RadioButton1);
  CheckBox1->setChecked(e.reverse);
  CheckBox1->setEnabled(e.reverseEnabled);
  Edit3->setText(QString::fromStdString(e.offsetText));
  Edit4->setText(QString::fromStdString(e.txText));
  ComboBox2->setCurrentIndex(e.txStep);
  RadioButton5->setVisible(e.minus76Visible);
  RadioButton5->setEnabled(e.minus76Enabled);
  // At most one box ends up checked, and SquelchChoice::None clears all three.
  CheckBox2->setChecked(e.squelch == SquelchChoice::Tone);
  CheckBox3->setChecked(e.squelch == SquelchChoice::Ctcss);
  CheckBox4->setChecked(e.squelch == SquelchChoice::Dcs);
  ComboBox3->setCurrentIndex(e.toneIndex);
  ComboBox4->setCurrentIndex(e.ctcssIndex);
  ComboBox5->setCurrentIndex(e.dcsIndex);
  CheckBox6->setChecked(e.am);
  CheckBox6->setVisible(e.amVisible);
  // The -7.6MHz button may have been shown, hidden or disabled above, after its toggled signal
  // last moved the Tab stop.
  UpdateTabStop(shiftGroup_);
}

}  // namespace orb
