/*
 * Builds undo steps from whole-document snapshots. EditRecorder keeps the last snapshot it saw;
 * Take compares that snapshot with the document now, returns the pair and moves its last state
 * forward. Applied resets the last state after an undo or redo, so the restored state is not taken
 * as a new edit.
 */
#include "document/EditHistory.h"

#include "document/Document.h"
#include "document/DocumentDiff.h"

namespace orb {

DocumentSnapshot TakeSnapshot(const Document& document) {
  DocumentSnapshot s{document.Image(), document.Comment()};
  // Clearing the flag lets two snapshots that differ only in the changed flag compare equal, so a
  // save alone makes no step.
  s.image.SetModifiedFlag(false);
  return s;
}

void RestoreSnapshot(Document& document, const DocumentSnapshot& snapshot) {
  // The changed flag is kept across the assignment, since the snapshot's image carries a cleared
  // flag.
  const bool modified = document.Modified();
  document.Image() = snapshot.image;
  document.SetComment(snapshot.comment);
  document.SetModified(modified);
}

EditRecorder::EditRecorder(const Document& document)
    : document_(document), last_(TakeSnapshot(document)) {}

void EditRecorder::Reset() {
  last_ = TakeSnapshot(document_);
}

std::optional<EditStep> EditRecorder::Take() {
  DocumentSnapshot now = TakeSnapshot(document_);
  if (now == last_) return std::nullopt;
  EditStep step{std::move(last_), now, {}};
  // A comment-only change gets "Comment". An image change that leaves the comment and every
  // channel record alone and alters exactly one menu item gets that item's name. Anything else
  // gets no key and never merges.
  if (step.before.image == step.after.image) {
    step.mergeKey = "Comment";
  } else if (step.before.comment == step.after.comment &&
             DiffImages(step.before.image, step.after.image, {true, false}).empty()) {
    const std::vector<DiffEntry> menus =
        DiffImages(step.before.image, step.after.image, {false, true});
    if (menus.size() == 1) step.mergeKey = menus.front().slot;
  }
  last_ = std::move(now);
  return step;
}

}  // namespace orb
