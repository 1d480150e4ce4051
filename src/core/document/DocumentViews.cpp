/*
 * Keeps an unowned list of the views of one document and shows the document in all of them as a
 * group. While doing so it marks itself refreshing, so Edited calls raised by controls are
 * ignored. Afterwards it restores the document's changed flag.
 */
#include "document/DocumentViews.h"

#include <algorithm>

#include "document/Document.h"

namespace orb {

void DocumentViews::Add(DocumentView* view) {
  // Null and duplicate views are ignored, so each view is shown once per refresh.
  if (view && std::find(views_.begin(), views_.end(), view) == views_.end()) views_.push_back(view);
}

void DocumentViews::Remove(DocumentView* view) {
  views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
}

template <class Step>
void DocumentViews::Guarded(Step step) {
  // The flag is put back whatever a view does while it is shown.
  const bool modified = document_.Modified();
  // Keeping the earlier value lets a refresh begun inside another refresh end without clearing the
  // outer one's flag.
  const bool nested = refreshing_;
  refreshing_ = true;
  for (DocumentView* view : views_) step(*view);
  refreshing_ = nested;
  document_.SetModified(modified);
}

void DocumentViews::RefreshAll() {
  Guarded([this](DocumentView& view) { view.ShowDocument(document_); });
}

void DocumentViews::ApplyMarketTypeAll() {
  Guarded([this](DocumentView& view) { view.ApplyMarketType(document_); });
}

void DocumentViews::Edited() {
  if (refreshing_) return;
  document_.SetModified(true);
  // The observer runs after the flag is set, so it sees a changed document.
  if (editObserver_) editObserver_();
}

}  // namespace orb
