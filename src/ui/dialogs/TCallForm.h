#pragma once
// "CALL Channel": the editor of the two call channels, opened from the call grid. The "Band"
// list and the Page keys switch between them; the rules live in CallEditorFlow.

#include <QDialog>

#include "dialogs/DocumentEditorHost.h"
#include "editing/ListEditorFlows.h"

class QComboBox;
class QPushButton;

namespace orb {

class ChannelControls;
class EditorKeyFilter;

class TCallForm : public QDialog, private ListEntryView<ChannelEntry> {
  Q_OBJECT

 public:
  TCallForm(Document& document, DocumentViews& views, MessageBoxes& messages,
            QWidget* parent = nullptr);

  // Loads call channel `channel` (0 or 1); Open also shows the dialog modally.
  void Prepare(int channel);
  int Open(int channel);
  CallEditorFlow& Flow() { return flow_; }

  QComboBox* ComboBox6 = nullptr;  // "Band"
  ChannelControls* Controls = nullptr;
  QPushButton* Button1 = nullptr;  // "&OK"
  QPushButton* Button2 = nullptr;  // "&Close"

 public slots:
  void reject() override;

 private:
  ChannelEntry ReadEntry() const override;
  void ShowEntry(const ChannelEntry& entry) override;
  void ShowItems(const std::vector<std::string>& items) override;
  void SelectItem(int position) override;

  DocumentEditorHost host_;
  CallEditorFlow flow_;
  EditorKeyFilter* keys_ = nullptr;
};

}  // namespace orb
