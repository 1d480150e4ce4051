#pragma once
// "Station icon" (packet item 7): an up-down control stepping through the built-in icons with
// their pictures (and names, on the APRS page), and on the APRS page a 16th position for a
// symbol and table of one's own. Page Up and Page Down anywhere on the page step it too.

#include <QObject>

#include "pages/SettingsPage.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QToolButton;

namespace orb {

class StationIconPart : public QObject, public PagePart {
  Q_OBJECT
 public:
  StationIconPart(SettingsPage& page, QGroupBox* frame, bool aprs);
  void Show(const Document& document) override;

  int Position() const { return position_; }
  // One step up (+1) or down (-1) with wrap-around, stored at once.
  void Step(int step);

 private:
  void ShowPosition();
  void FillTables(char symbol);
  void SymbolChosen(int index);
  void StoreCode();
  char SelectedTable() const;
  char SelectedSymbol() const;

  SettingsPage& page_;
  bool aprs_;
  int position_ = 0;
  QWidget* upDown_;
  QLabel* picture_;
  QLabel* name_ = nullptr;
  QLabel* others_ = nullptr;
  QLabel* symbolLabel_ = nullptr;
  QLabel* tableLabel_ = nullptr;
  QComboBox* symbols_ = nullptr;
  QComboBox* tables_ = nullptr;
};

}  // namespace orb
