#pragma once
// The views of one document, refreshed together. A view changes the document and then calls
// Edited(); a control that reports a change while the views are being refreshed is no user edit
// and leaves the changed flag alone.

#include <functional>
#include <vector>

#include "document/DocumentView.h"

namespace orb {

class Document;

class DocumentViews {
 public:
  explicit DocumentViews(Document& document) : document_(document) {}
  DocumentViews(const DocumentViews&) = delete;
  DocumentViews& operator=(const DocumentViews&) = delete;

  Document& Doc() { return document_; }
  const Document& Doc() const { return document_; }

  // Views are shown in the order they were added; a view is not owned and must be removed
  // before it goes away.
  void Add(DocumentView* view);
  void Remove(DocumentView* view);

  // Shows the document in every view without changing it (the changed flag included).
  void RefreshAll();
  void ApplyMarketTypeAll();
  bool Refreshing() const { return refreshing_; }

  // The user changed the document through a view: it counts as changed, and the edit observer
  // (the undo history) sees it.
  void Edited();
  void SetEditObserver(std::function<void()> observer) { editObserver_ = std::move(observer); }

 private:
  // Runs `step` on every view with the changed flag kept and edits ignored.
  template <class Step>
  void Guarded(Step step);

  Document& document_;
  std::vector<DocumentView*> views_;
  bool refreshing_ = false;
  std::function<void()> editObserver_;
};

}  // namespace orb
