#pragma once
// "My position": the five stored positions of the packet controller (packet items 15..19), their
// names (20..24) and the one in use (44), in degrees and minutes or, for the Japanese market
// with the "dd mm ss.s" format, in degrees, minutes and seconds.

#include "dialogs/PacketEntryDialog.h"
#include "menus/PositionText.h"

class QLineEdit;
class QRadioButton;
class QWidget;

namespace orb {

class TPositionForm : public PacketEntryDialog {
  Q_OBJECT

 public:
  TPositionForm(DocumentViews& views, MessageBoxes& messages, QWidget* parent = nullptr);

  // One set of coordinate boxes: without seconds the seconds boxes are missing.
  struct BoxSet {
    QWidget* holder = nullptr;
    QLineEdit* latDegrees = nullptr;
    QLineEdit* latMinutes = nullptr;
    QLineEdit* latSeconds = nullptr;
    QRadioButton* north = nullptr;
    QRadioButton* south = nullptr;
    QLineEdit* lonDegrees = nullptr;
    QLineEdit* lonMinutes = nullptr;
    QLineEdit* lonSeconds = nullptr;
    QRadioButton* east = nullptr;
    QRadioButton* west = nullptr;
  };
  BoxSet Minutes;  // degrees and minutes with fraction
  BoxSet Seconds;  // degrees, minutes and seconds
  QLineEdit* NameEdit = nullptr;
  bool SecondsShown() const { return seconds_; }
  const BoxSet& Shown() const { return seconds_ ? Seconds : Minutes; }

 protected:
  void Prepare() override;
  void LoadEntry() override;
  void SaveEntry() override;
  QWidget* FirstControl() override;

 private:
  BoxSet MakeSet(bool seconds, const QString& prefix);
  QLineEdit* Box(QWidget* parent, const QString& name, const QString& pattern, int width,
                 PositionBox kind);
  void FillSet(const BoxSet& set, const PositionBoxes& boxes);

  bool seconds_ = false;
  char market_ = '2';
};

}  // namespace orb
