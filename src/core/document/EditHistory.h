#pragma once
// The steps of the undo history, without the toolkit. The radio image is a fixed block of a few
// tens of kilobytes, so a step simply keeps the document as it was before and after the edit;
// undoing puts the earlier state back whole, whatever kind of edit it was.
//
// Every user edit ends with DocumentViews::Edited(); the recorder then compares the document
// with the state it saw last and gives the step between them.

#include <optional>
#include <string>

#include "image/RadioImage.h"

namespace orb {

class Document;

// What a step restores: the image (the changed flag aside) and the comment.
struct DocumentSnapshot {
  RadioImage image;
  std::string comment;

  friend bool operator==(const DocumentSnapshot&, const DocumentSnapshot&) = default;
};

DocumentSnapshot TakeSnapshot(const Document& document);
// Puts the snapshot's image and comment into the document; the changed flag stays as it is.
void RestoreSnapshot(Document& document, const DocumentSnapshot& snapshot);

struct EditStep {
  DocumentSnapshot before;
  DocumentSnapshot after;
  // Set when the step changed one text only, the comment ("Comment") or one menu item ("Radio
  // menu 10"): consecutive steps with the same key are keystrokes in one box and merge into one.
  std::string mergeKey;
};

class EditRecorder {
 public:
  explicit EditRecorder(const Document& document);

  // The document as it is now is where the history starts (after New, Open or a read).
  void Reset();
  // The step from the last state seen to the document now; nullopt when nothing changed.
  std::optional<EditStep> Take();
  // An undo or redo put `snapshot` into the document.
  void Applied(const DocumentSnapshot& snapshot) { last_ = snapshot; }

 private:
  const Document& document_;
  DocumentSnapshot last_;
};

}  // namespace orb
