#pragma once
// A document and message boxes for the editor flows: it logs what the editor does to the
// document and the messages it shows, and answers questions from a script.

#include <deque>
#include <string>
#include <vector>

#include "editing/EditorHost.h"

namespace orb::test {

class FakeEditorHost : public EditorHost {
 public:
  explicit FakeEditorHost(RadioImage image) : image(std::move(image)) {}

  const RadioImage& Image() const override { return image; }
  void StoreRecord(RecordKind kind, int slot, const std::string& record) override {
    image.SetRecord(kind, slot, record);
    log.push_back("store " + std::to_string(slot) + " " + record);
  }
  void MarkModified() override {
    image.SetModifiedFlag(true);
    log.push_back("modified");
  }
  void RefreshViews() override { log.push_back("refresh"); }
  bool Ask(const std::string& question) override {
    log.push_back("ask " + question);
    if (answers.empty()) {
      log.push_back("unexpected question");
      return false;
    }
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  void Tell(const std::string& message) override { log.push_back("tell " + message); }

  // Log lines starting with `prefix`.
  std::vector<std::string> Lines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& line : log)
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
  }

  RadioImage image;
  std::deque<bool> answers;  // true = Yes
  std::vector<std::string> log;
};

template <class Entry>
class FakeListView : public ListEntryView<Entry> {
 public:
  Entry ReadEntry() const override { return entry; }
  void ShowEntry(const Entry& e) override { entry = e; }
  void ShowItems(const std::vector<std::string>& i) override { items = i; }
  void SelectItem(int position) override { selected = position; }

  Entry entry;
  std::vector<std::string> items;
  int selected = -1;
};

}  // namespace orb::test
