/*
 * Keeps the views of one document and tells each to show it or apply its market type, without
 * those refreshes marking the document modified.
 */
#include "document/DocumentViews.h"

#include <algorithm>

#include "document/Document.h"

namespace orb {

void DocumentViews::Add(DocumentView* view) {
  // Null and already-listed views are ignored.
  if (view && std::find(views_.begin(), views_.end(), view) == views_.end()) views_.push_back(view);
}

void DocumentViews::Remove(DocumentView* view) {
  views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
}

void DocumentViews::RefreshAll() {
  // The flag is put back whatever a view does while it is shown.
  const bool modified = document_.Modified();
  // Restoring the earlier flag lets a nested refresh leave the outer one still refreshing.
  const bool nested = refreshing_;
  refreshing_ = true;
  for (DocumentView* view : views_) view->ShowDocument(document_);
  refreshing_ = nested;
  document_.SetModified(modified);
}

void DocumentViews::ApplyMarketTypeAll() {
  const bool modified = document_.Modified();
  const bool nested = refreshing_;
  refreshing_ = true;
  for (DocumentView* view : views_) view->ApplyMarketType(document_);
  refreshing_ = nested;
  document_.SetModified(modified);
}

void DocumentViews::Edited() {
  if (!refreshing_) document_.SetModified(true);
}

}  // namespace orb
