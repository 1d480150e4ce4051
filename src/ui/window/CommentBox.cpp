#include "window/CommentBox.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "channels/EditedText.h"
#include "document/Document.h"
#include "document/DocumentViews.h"
#include "fonts/ProgramFonts.h"
#include "window/CodecValidator.h"
#include "window/ScreenText.h"

namespace orb {
namespace {

constexpr int kCommentLength = 50;

}  // namespace

CommentBox::CommentBox(DocumentViews& views, QWidget* parent) : QWidget(parent), views_(views) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  CommentLabel = new QLabel(QStringLiteral("Comment"), this);
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMaxLength(kCommentLength);
  Edit1->setValidator(new CodecValidator([this] { return views_.Doc().MarketCode(); },
                                         [this] { return views_.Doc().Comment(); }, Edit1));
  CommentLabel->setBuddy(Edit1);
  row->addWidget(CommentLabel);
  row->addWidget(Edit1, 1);
  Edit1->installEventFilter(this);
  // A character the document cannot hold is not taken; the beep says so.
  connect(Edit1, &QLineEdit::inputRejected, this, [this] {
    QApplication::beep();
    emit CharacterRefused();
  });
  // Every change of the text counts (typing, paste, undo); showing the document blocks it.
  connect(Edit1, &QLineEdit::textChanged, this, &CommentBox::Edit1Change);
}

bool CommentBox::eventFilter(QObject* watched, QEvent* event) {
  // Ctrl+Z and its partner go to the program's Undo and Redo, which know the comment's edits
  // as steps among the others; the box's own history would run beside them out of step.
  if (watched == Edit1 && event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
      event->ignore();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void CommentBox::ShowDocument(const Document& document) {
  const QString text = ToScreenText(document.Comment(), document.MarketCode());
  // A longer comment from a file is shown and kept whole; typing stays within the limit.
  Edit1->setMaxLength(std::max<int>(kCommentLength, static_cast<int>(text.size())));
  const QSignalBlocker block(Edit1);
  Edit1->setText(text);
}

void CommentBox::ApplyMarketType(const Document& document) {
  Edit1->setFont(DocumentFont(document.MarketCode()));
}

void CommentBox::Edit1Change(const QString& text) {
  Document& document = views_.Doc();
  std::optional<std::string> bytes =
      EditedBytes(document.Comment(), text.toStdString(), document.MarketCode());
  if (!bytes) {
    // A change the validator did not see (an undo, say) that the document cannot hold: the box
    // goes back to the document's comment.
    ShowDocument(document);
    return;
  }
  document.SetComment(std::move(*bytes));
  views_.Edited();
}

}  // namespace orb
