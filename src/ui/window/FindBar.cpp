/*
 * Builds the one-row find bar and turns its input into signals. Enter and the next button emit
 * FindRequested(true), and the previous button emits FindRequested(false). The close button and
 * Escape both hide the bar and emit Closed. The bar starts hidden until Open shows it.
 */
#include "window/FindBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace orb {

FindBar::FindBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FindBar"));
  auto* label = new QLabel(QStringLiteral("&Find:"), this);
  FindEdit = new QLineEdit(this);
  FindEdit->setObjectName(QStringLiteral("FindEdit"));
  FindEdit->setPlaceholderText(QStringLiteral("name or frequency"));
  // Input is capped at 16 characters.
  FindEdit->setMaxLength(16);
  label->setBuddy(FindEdit);
  // Each button's tooltip also serves as its accessible name, since the caption is only a glyph.
  auto button = [this](const char* caption, const char* name, const char* tip) {
    auto* b = new QToolButton(this);
    b->setText(QString::fromLatin1(caption));
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromLatin1(tip));
    b->setAccessibleName(QString::fromLatin1(tip));
    b->setAutoRaise(true);
    return b;
  };
  // The caption is set again with setText because fromLatin1 cannot carry characters beyond
  // Latin-1, such as these arrows.
  PreviousButton = button("", "FindPreviousButton", "Find previous (Shift+F3)");
  PreviousButton->setText(QStringLiteral("\u25B2"));
  NextButton = button("", "FindNextButton", "Find next (F3)");
  NextButton->setText(QStringLiteral("\u25BC"));
  CloseButton = button("", "FindCloseButton", "Close the find bar (Esc)");
  CloseButton->setText(QStringLiteral("\u2715"));
  Note = new QLabel(this);
  Note->setObjectName(QStringLiteral("FindNote"));

  // One row, so it fits under the DTMF grid of the fixed-size window.
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(5, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(label);
  layout->addWidget(FindEdit, 1);
  layout->addWidget(Note);
  layout->addWidget(PreviousButton);
  layout->addWidget(NextButton);
  layout->addWidget(CloseButton);

  connect(FindEdit, &QLineEdit::returnPressed, this, [this] { emit FindRequested(true); });
  // textEdited fires only on user edits, so typing clears an earlier "not found" note, but
  // programmatic text changes leave it.
  connect(FindEdit, &QLineEdit::textEdited, this, [this] { ShowNote({}); });
  connect(NextButton, &QToolButton::clicked, this, [this] { emit FindRequested(true); });
  connect(PreviousButton, &QToolButton::clicked, this, [this] { emit FindRequested(false); });
  connect(CloseButton, &QToolButton::clicked, this, [this] {
    hide();
    emit Closed();
  });
  hide();
}

void FindBar::Open() {
  show();
  FindEdit->setFocus(Qt::ShortcutFocusReason);
  FindEdit->selectAll();
}

QString FindBar::Text() const {
  // Surrounding spaces are ignored, so "  145.5 " searches for "145.5".
  return FindEdit->text().trimmed();
}

void FindBar::ShowNote(const QString& note) {
  Note->setText(note);
  // The box itself shows that nothing matched, as find bars do.
  FindEdit->setStyleSheet(note.isEmpty() ? QString()
                                         : QStringLiteral("QLineEdit { background: #ffd8d8; }"));
}

void FindBar::keyPressEvent(QKeyEvent* event) {
  // Escape is handled here only when the key reaches the bar itself.
  if (event->key() == Qt::Key_Escape) {
    hide();
    emit Closed();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace orb
