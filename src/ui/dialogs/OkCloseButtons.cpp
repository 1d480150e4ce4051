/*
 * Builds the shared button row. A stretch pushes both buttons to the right, and neither button is
 * auto-default, so Enter in a focused box never triggers one.
 */
#include "dialogs/OkCloseButtons.h"

#include <QBoxLayout>
#include <QPushButton>

namespace orb {

OkCloseButtons AddOkCloseButtons(QBoxLayout* layout, QWidget* parent) {
  auto* row = new QHBoxLayout;
  OkCloseButtons buttons{new QPushButton(QStringLiteral("&OK"), parent),
                         new QPushButton(QStringLiteral("&Close"), parent)};
  row->addStretch(1);
  for (QPushButton* b : {buttons.ok, buttons.close}) {
    b->setAutoDefault(false);
    row->addWidget(b);
  }
  layout->addLayout(row);
  return buttons;
}

}  // namespace orb
