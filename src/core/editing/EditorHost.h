#pragma once
// What a record editor needs from the program around it, and what it needs from its window.
// The editors' flows (load, Enter, save, prompts, moving between entries) are written against
// these two small interfaces, so they run the same in the program and in tests without a window.

#include <string>
#include <vector>

#include "image/RadioImage.h"

namespace orb {

class EditorHost {
 public:
  virtual ~EditorHost() = default;
  virtual const RadioImage& Image() const = 0;
  // Stores a whole record in its slot.
  virtual void StoreRecord(RecordKind kind, int slot, const std::string& record) = 0;
  // Sets the document's changed flag.
  virtual void MarkModified() = 0;
  // Redraws the grids and pages from the document.
  virtual void RefreshViews() = 0;
  // A Yes/No question; true for Yes.
  virtual bool Ask(const std::string& question) = 0;
  // An information message with an OK button.
  virtual void Tell(const std::string& message) = 0;
};

// The controls of an editor as one entry value. Showing an entry is never a user edit.
template <class Entry>
class EntryView {
 public:
  virtual ~EntryView() = default;
  virtual Entry ReadEntry() const = 0;
  virtual void ShowEntry(const Entry& entry) = 0;
};

// An editor that moves between its entries with a drop-down list ("Band", "Channel Number").
template <class Entry>
class ListEntryView : public EntryView<Entry> {
 public:
  virtual void ShowItems(const std::vector<std::string>& items) = 0;
  virtual void SelectItem(int position) = 0;
};

}  // namespace orb
