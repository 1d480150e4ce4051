#pragma once
// "Memory Channel Sort": asks whether the memory channels are sorted by frequency or by name.
// Created once and kept, so it offers the user's last choice again. It has no title-bar buttons;
// it closes through "&Sort" or "&Cancel" only.

#include <QDialog>
#include <optional>

#include "channels/MemorySort.h"

class QPushButton;
class QRadioButton;

namespace orb {

class TSortForm : public QDialog {
  Q_OBJECT
 public:
  explicit TSortForm(QWidget* parent = nullptr);

  // Shows the dialog modally; the chosen key after "&Sort", nothing after "&Cancel".
  std::optional<SortKey> AskSortKey();
  // The key the radio buttons show now.
  SortKey ChosenKey() const;

  QRadioButton* RadioButton1 = nullptr;  // "Frequency"
  QRadioButton* RadioButton2 = nullptr;  // "Memory Name"
  QPushButton* Button1 = nullptr;        // "&Sort"
  QPushButton* Button2 = nullptr;        // "&Cancel"
};

}  // namespace orb
