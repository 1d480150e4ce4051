#pragma once
// The "Comment" box below the pages: the document's free comment, saved with the file. Every
// change of its text changes the document.

#include <QWidget>

#include "document/DocumentView.h"

class QLabel;
class QLineEdit;

namespace orb {

class DocumentViews;

class CommentBox : public QWidget, public DocumentView {
  Q_OBJECT

 public:
  explicit CommentBox(DocumentViews& views, QWidget* parent = nullptr);

  void ShowDocument(const Document& document) override;
  void ApplyMarketType(const Document& document) override;

  QLabel* CommentLabel = nullptr;
  QLineEdit* Edit1 = nullptr;

 signals:
  // A typed or pasted character the market's character set cannot hold was left out; the
  // box beeps.
  void CharacterRefused();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Edit1Change(const QString& text);

  DocumentViews& views_;
};

}  // namespace orb
