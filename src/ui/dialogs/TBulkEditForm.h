#pragma once
// "Edit Selected Channels": the memory editor's step, shift and offset, tone / CTCSS / DCS, AM and
// lock-out controls, each beside a "change" box. Only the checked controls are applied to the
// selected channels; the rules of applying them are BulkMemoryEdit's.

#include <QDialog>
#include <optional>

#include "editing/BulkMemoryEdit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orb {

class TBulkEditForm : public QDialog {
  Q_OBJECT
 public:
  explicit TBulkEditForm(QWidget* parent = nullptr);

  // Shows the dialog modally for `channels` selected rows; the change after OK, nothing after
  // Cancel. "-7.6MHz Shift" is offered only where the radio has it.
  std::optional<BulkMemoryChange> AskChange(std::size_t channels, bool minus76Offered);
  // The change the controls describe now.
  BulkMemoryChange Change() const;

  QLabel* Heading = nullptr;
  QCheckBox* ChangeStep = nullptr;
  QComboBox* StepList = nullptr;
  QCheckBox* ChangeShift = nullptr;
  QComboBox* ShiftList = nullptr;  // "Simplex", "Plus Shift", "Minus Shift", "-7.6MHz Shift"
  QCheckBox* ChangeOffset = nullptr;
  QLineEdit* OffsetEdit = nullptr;
  QCheckBox* ChangeSquelch = nullptr;
  QComboBox* SquelchList = nullptr;  // "Off", "Tone", "CTCSS", "DCS"
  QCheckBox* ChangeTone = nullptr;
  QComboBox* ToneList = nullptr;
  QCheckBox* ChangeCtcss = nullptr;
  QComboBox* CtcssList = nullptr;
  QCheckBox* ChangeDcs = nullptr;
  QComboBox* DcsList = nullptr;
  QCheckBox* ChangeAm = nullptr;
  QCheckBox* AmBox = nullptr;  // "AM Mode" on or off
  QCheckBox* ChangeLockout = nullptr;
  QCheckBox* LockoutBox = nullptr;  // "Lock Out" on or off
  QPushButton* OkButton = nullptr;
  QPushButton* CancelButton = nullptr;

 private:
  void UpdateOk();
};

}  // namespace orb
