/*
 * Builds the splash dialog: white bold text on black, the program picture, then the title, long
 * name and notice in falling point sizes (20, 11, 9). A single-shot timer, started when the dialog
 * is shown, accepts it 2000 ms later.
 */
#include "app/TWelcomeForm.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "app/AppTexts.h"
#include "services/MessageBoxes.h"

namespace orb {

TWelcomeForm::TWelcomeForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("WelcomeForm"));
  setWindowTitle(QStringLiteral("Welcome"));
  // The flags leave out the close button hint, so the title bar offers no close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // Without auto fill, the black Window colour of the palette would not be painted behind the
  // labels.
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  black.setColor(QPalette::WindowText, Qt::white);
  setPalette(black);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(28, 20, 28, 20);
  column->setSpacing(8);
  auto* picture = new QLabel(this);
  picture->setPixmap(ProgramPicture(64));
  picture->setAlignment(Qt::AlignCenter);
  column->addWidget(picture);
  // Each call appends one centred bold label of the given point size below the previous widget in
  // the column.
  auto addLine = [&](const QString& text, int pointSize) {
    auto* label = new QLabel(text, this);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(pointSize);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
  };
  addLine(QString::fromLatin1(kProgramTitle), 20);
  addLine(QString::fromLatin1(kProgramLongName), 11);
  addLine(QString::fromLatin1(kProgramNotice), 9);

  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(2000);
  connect(Timer1, &QTimer::timeout, this, &QDialog::accept);
  setFixedSize(sizeHint());
}

// Starting the timer on show counts the 2000 ms from when the splash appears, not from
// construction. A later show restarts it.
void TWelcomeForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Timer1->start();
}

}  // namespace orb
