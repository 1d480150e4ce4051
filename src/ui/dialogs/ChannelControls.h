#pragma once
// The frequency, step, shift, offset, tone and AM controls that the memory channel, VFO and call
// channel editors share. They show a ChannelEntry and give it back; the shift buttons switch
// between the offset row and the transmit row, and the tone, CTCSS and DCS boxes exclude each
// other. Showing an entry is never a user edit.

#include <QWidget>

#include "editing/ChannelEntry.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedLayout;

namespace orb {

class EditorKeyFilter;

class ChannelControls : public QWidget {
  Q_OBJECT

 public:
  // `withSplit`: the memory and call editors offer "Split Channel"; the VFO editor does not.
  ChannelControls(bool withSplit, QWidget* parent);

  ChannelEntry Read() const;
  void Show(const ChannelEntry& entry);
  // Installs the frequency and offset key rules; Enter in these boxes emits EnterPressed.
  void FilterKeys(EditorKeyFilter& keys);

  QLineEdit* Edit2 = nullptr;            // "Rx Frequency"
  QComboBox* ComboBox1 = nullptr;        // receive "Step"
  QRadioButton* RadioButton1 = nullptr;  // "Split Channel"
  QRadioButton* RadioButton2 = nullptr;  // "Simplex"
  QRadioButton* RadioButton3 = nullptr;  // "Plus Shift"
  QRadioButton* RadioButton4 = nullptr;  // "Minus Shift"
  QRadioButton* RadioButton5 = nullptr;  // "-7.6MHz Shift"
  QCheckBox* CheckBox1 = nullptr;        // "Reverse"
  QWidget* OffsetRow = nullptr;
  QLineEdit* Edit3 = nullptr;  // "Offset"
  QWidget* TxRow = nullptr;
  QLineEdit* Edit4 = nullptr;      // "Tx Frequency"
  QComboBox* ComboBox2 = nullptr;  // transmit "Step"
  QCheckBox* CheckBox2 = nullptr;  // "Tone"
  QCheckBox* CheckBox3 = nullptr;  // "CTCSS"
  QCheckBox* CheckBox4 = nullptr;  // "DCS"
  QComboBox* ComboBox3 = nullptr;  // "Tone Frequency"
  QComboBox* ComboBox4 = nullptr;  // "CTCSS Frequency"
  QComboBox* ComboBox5 = nullptr;  // "DCS Code"
  QCheckBox* CheckBox6 = nullptr;  // "AM Mode"

 signals:
  void Edited();
  void EnterPressed();

 private:
  void ShiftClicked();
  void ShowShiftRows(bool split);
  void SquelchClicked(QCheckBox* box);

  bool withSplit_;
  QButtonGroup* shiftGroup_ = nullptr;
  QStackedLayout* rows_ = nullptr;
};

}  // namespace orb
