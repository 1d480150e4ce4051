/*
 * Asks which key to sort the memory channels by, in a fixed-size modal dialog with two radio
 * buttons. Sort accepts and Cancel rejects. AskSortKey turns the result into a SortKey or into
 * nothing.
 */
#include "dialogs/TSortForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orb {

TSortForm::TSortForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SortForm"));
  setWindowTitle(QStringLiteral("Memory Channel Sort"));
  // A caption without system menu or close button, and no resizing.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::MSWindowsFixedSizeDialogHint);

  auto* keys = new QGroupBox(this);
  RadioButton1 = new QRadioButton(QStringLiteral("Frequency"), keys);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton2 = new QRadioButton(QStringLiteral("Memory Name"), keys);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  // Frequency starts out checked, so one key is always selected.
  RadioButton1->setChecked(true);
  auto* keyLayout = new QVBoxLayout(keys);
  keyLayout->addWidget(RadioButton1);
  keyLayout->addWidget(RadioButton2);

  Button1 = new QPushButton(QStringLiteral("&Sort"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  // As the default button, Sort is what Enter presses in the dialog.
  Button1->setDefault(true);
  Button2 = new QPushButton(QStringLiteral("&Cancel"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(keys);
  layout->addLayout(buttons);
  // The dialog is fixed to the layout's own size, widened to at least 240 pixels.
  setFixedSize(sizeHint().expandedTo(QSize(240, 0)));
}

SortKey TSortForm::ChosenKey() const {
  return RadioButton2->isChecked() ? SortKey::Name : SortKey::Frequency;
}

// Cancel, or any other rejection, gives no key. On Sort the checked button decides: Memory Name
// gives SortKey::Name, and otherwise the key is Frequency.
std::optional<SortKey> TSortForm::AskSortKey() {
  if (exec() != QDialog::Accepted) return std::nullopt;
  return ChosenKey();
}

}  // namespace orb
