/*
 * Builds the fixed-size about dialog. The picture spans the left column, the bold long name,
 * version and notice are stacked to its right, and a centred OK button below accepts the dialog.
 */
#include "app/TAboutBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "ProgramVersion.h"
#include "app/AppTexts.h"

namespace orb {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(16, 14, 16, 12);
  grid->setHorizontalSpacing(14);
  auto* picture = new QLabel(this);
  picture->setPixmap(ProgramPicture(48));
  picture->setAlignment(Qt::AlignTop);
  // The picture takes rows 0 to 2 of column 0, and the OK row beneath spans both columns.
  grid->addWidget(picture, 0, 0, 3, 1);
  ProductName = new QLabel(QString::fromLatin1(kProgramLongName), this);
  QFont bold = ProductName->font();
  bold.setBold(true);
  ProductName->setFont(bold);
  // The minor version is padded with zeros to two digits, so major 1 and minor 0 read "Version
  // 1.00".
  Version = new QLabel(QStringLiteral("Version %1.%2")
                           .arg(kVersionMajor)
                           .arg(kVersionMinor, 2, 10, QLatin1Char('0')),
                       this);
  Copyright = new QLabel(QString::fromLatin1(kProgramNotice), this);
  grid->addWidget(ProductName, 0, 1);
  grid->addWidget(Version, 1, 1);
  grid->addWidget(Copyright, 2, 1);
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setDefault(true);
  grid->addWidget(OKButton, 3, 0, 1, 2, Qt::AlignHCenter);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  // Fixed to the layout's size hint only after every widget is added, so the dialog cannot be
  // resized and fits all labels.
  setFixedSize(sizeHint());
}

}  // namespace orb
