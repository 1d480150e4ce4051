#pragma once
// How the VFO, call channel and DTMF memory editors run. Each moves between its entries with a
// drop-down list and the Page keys; before a move it asks about unsaved changes. The window
// turns its events into these calls.

#include <string>
#include <vector>

#include "editing/CallEditing.h"
#include "editing/DtmfEditing.h"
#include "editing/EditorHost.h"
#include "editing/Navigation.h"
#include "editing/VfoEditing.h"

namespace orb {

// What the three editors share: the changed flag, the prompts and the list moves. Each editor
// supplies loading, saving and the mapping between list items and slots.
class ListEditorFlow {
 public:
  virtual ~ListEditorFlow() = default;

  bool Changed() const { return changed_; }
  void Edited() { changed_ = true; }
  int Slot() const { return slot_; }
  const std::vector<std::string>& Items() const { return items_; }

  // The user picked list item `position`.
  void ItemPicked(int position);
  // Page Up / Page Down / Home / End from any control.
  void NavigationKeyPressed(NavigationKey key);
  // "&OK": true when the dialog may close.
  bool OkPressed() { return Save(); }
  // "&Close" or Escape: true when the dialog may close.
  virtual bool CloseRequested();
  // OK and a Yes to a prompt run it; true on success.
  virtual bool Save() = 0;

 protected:
  explicit ListEditorFlow(EditorHost& host) : host_(host) {}
  // Asks about unsaved changes before leaving the entry; false when a save failed and the
  // editor stays where it is.
  virtual bool MayLeave();
  virtual void Load(int slot) = 0;
  virtual int SlotOfItem(int position) const = 0;
  virtual int ItemOfSlot(int slot) const = 0;
  virtual void SelectItem(int position) = 0;

  EditorHost& host_;
  std::vector<std::string> items_;
  int slot_ = 0;
  bool changed_ = false;
};

class VfoEditorFlow : public ListEditorFlow {
 public:
  VfoEditorFlow(EditorHost& host, ListEntryView<VfoEntry>& view)
      : ListEditorFlow(host), view_(view) {}
  // Opening on a row of the VFO grid, by the band name in its column 1.
  void Open(const std::string& bandName);
  // Enter in "Rx Frequency" or "Offset".
  void EnterPressed();
  // The program-VFO boxes after the user changed one of them (the checks may change both).
  ProgramVfoBoxes LowerEdgeEdited(const ProgramVfoBoxes& boxes);
  ProgramVfoBoxes UpperEdgeEdited(const ProgramVfoBoxes& boxes);
  bool Save() override;

 private:
  void Load(int band) override;
  int SlotOfItem(int position) const override;
  int ItemOfSlot(int band) const override;
  void SelectItem(int position) override { view_.SelectItem(position); }
  void StoreProgramVfo(const std::string& record);

  ListEntryView<VfoEntry>& view_;
};

class CallEditorFlow : public ListEditorFlow {
 public:
  CallEditorFlow(EditorHost& host, ListEntryView<ChannelEntry>& view)
      : ListEditorFlow(host), view_(view) {}
  // Opening on call grid row `channel` + 1.
  void Open(int channel);
  void EnterPressed();
  bool Save() override;

 private:
  void Load(int channel) override;
  int SlotOfItem(int position) const override { return position; }
  int ItemOfSlot(int channel) const override { return channel; }
  void SelectItem(int position) override { view_.SelectItem(position); }

  ListEntryView<ChannelEntry>& view_;
};

class DtmfEditorFlow : public ListEditorFlow {
 public:
  DtmfEditorFlow(EditorHost& host, ListEntryView<DtmfEntry>& view)
      : ListEditorFlow(host), view_(view) {}
  // Opening on DTMF grid row `channel` + 1.
  void Open(int channel);
  // A DTMF save never fails.
  bool Save() override;
  // Yes saves, No drops the changes; the dialog closes either way.
  bool CloseRequested() override;

 private:
  bool MayLeave() override;
  void Load(int channel) override;
  int SlotOfItem(int position) const override { return position; }
  int ItemOfSlot(int channel) const override { return channel; }
  void SelectItem(int position) override { view_.SelectItem(position); }

  ListEntryView<DtmfEntry>& view_;
};

}  // namespace orb
