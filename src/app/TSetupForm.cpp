/*
 * Builds the market type dialog: four radio buttons captioned from the first four kMarketChoices
 * entries, the first one checked, and an OK button that accepts the dialog. TypeString afterwards
 * maps the checked button back to its choice's type string.
 */
#include "app/TSetupForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "image/MarketType.h"
#include "services/MessageBoxes.h"

namespace orb {

TSetupForm::TSetupForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SetupForm"));
  setWindowTitle(QString::fromLatin1(kProgramTitle));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 12, 16, 12);
  // RadioButtons has four slots, so kMarketChoices must hold at least four entries. The object
  // names count from 1: RadioButton1 to RadioButton4.
  for (std::size_t i = 0; i < RadioButtons.size(); ++i) {
    RadioButtons[i] = new QRadioButton(QString::fromLatin1(kMarketChoices[i].caption), this);
    RadioButtons[i]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
    column->addWidget(RadioButtons[i]);
  }
  // Radio buttons sharing a parent are auto-exclusive, so from here on exactly one of them stays
  // checked.
  RadioButtons[0]->setChecked(true);
  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Button1);
  buttons->addStretch(1);
  column->addSpacing(8);
  column->addLayout(buttons);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  setFixedSize(sizeHint());
}

std::string TSetupForm::TypeString() const {
  // Only the first three buttons are tested. The fourth choice is the fall-through, which matches
  // the fourth button being checked, since one always is.
  for (std::size_t i = 0; i < 3; ++i)
    if (RadioButtons[i]->isChecked()) return kMarketChoices[i].typeString;
  return kMarketChoices[3].typeString;
}

}  // namespace orb
