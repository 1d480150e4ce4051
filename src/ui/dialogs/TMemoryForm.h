#pragma once
// "Memory Channel": the editor of one memory channel at a time, opened from the memory grid.
// The channel box, the spinner beside it and the Page keys move to other channels; the rules
// live in MemoryEditorFlow, this window only moves text between its controls and the flow.

#include <QDialog>

#include "dialogs/DocumentEditorHost.h"
#include "editing/MemoryEditorFlow.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace orb {

class ChannelControls;
class EditorKeyFilter;
class NameBox;

class TMemoryForm : public QDialog, private MemoryView {
  Q_OBJECT

 public:
  TMemoryForm(Document& document, DocumentViews& views, MessageBoxes& messages,
              QWidget* parent = nullptr);

  // Loads memory slot `position` (1..220) and focuses "Rx Frequency"; Open also shows the
  // dialog modally.
  void Prepare(int position);
  int Open(int position);
  MemoryEditorFlow& Flow() { return flow_; }

  QLineEdit* Edit1 = nullptr;       // "Memory Channel Number"
  QToolButton* UpDownUp = nullptr;  // the spinner's arrows
  QToolButton* UpDownDown = nullptr;
  ChannelControls* Controls = nullptr;
  NameBox* Edit5 = nullptr;        // "Memory Name"
  QCheckBox* CheckBox5 = nullptr;  // "Lock Out"
  QPushButton* Button1 = nullptr;  // "&OK"
  QPushButton* Button2 = nullptr;  // "&Close"

 public slots:
  void reject() override;

 private:
  MemoryEntry ReadEntry() const override;
  void ShowEntry(const MemoryEntry& entry) override;
  std::string ChannelText() const override;
  void ShowChannelText(const std::string& text) override;
  void ShowPosition(int position) override { spinner_ = position; }

  void UpDownClick(QToolButton* arrow, int step);
  void Button1Click();

  DocumentEditorHost host_;
  MemoryEditorFlow flow_;
  EditorKeyFilter* keys_ = nullptr;
  int spinner_ = 1;
};

}  // namespace orb
