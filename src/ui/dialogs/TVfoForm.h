#pragma once
// "VFO": the editor of one band's VFO together with its programmable-VFO range and narrow flag,
// opened from the VFO grid. The "Band" list and the Page keys move to other bands; the rules
// live in VfoEditorFlow, this window only moves text between its controls and the flow.

#include <QDialog>

#include "dialogs/DocumentEditorHost.h"
#include "editing/ListEditorFlows.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace orb {

class ChannelControls;
class EditorKeyFilter;

class TVfoForm : public QDialog, private ListEntryView<VfoEntry> {
  Q_OBJECT

 public:
  TVfoForm(Document& document, DocumentViews& views, MessageBoxes& messages,
           QWidget* parent = nullptr);

  // Loads the band named `bandName` (column 1 of the VFO grid's row); Open also shows the
  // dialog modally.
  void Prepare(const std::string& bandName);
  int Open(const std::string& bandName);
  VfoEditorFlow& Flow() { return flow_; }

  QComboBox* ComboBox6 = nullptr;  // "Band"
  QComboBox* ComboBox7 = nullptr;  // "Output Power"
  ChannelControls* Controls = nullptr;
  QLineEdit* Edit6 = nullptr;      // "Program VFO", lower edge
  QLineEdit* Edit7 = nullptr;      // "Program VFO", upper edge
  QCheckBox* CheckBox7 = nullptr;  // "Narrow"
  QPushButton* Button1 = nullptr;  // "&OK"
  QPushButton* Button2 = nullptr;  // "&Close"

 public slots:
  void reject() override;

 private:
  VfoEntry ReadEntry() const override;
  void ShowEntry(const VfoEntry& entry) override;
  void ShowItems(const std::vector<std::string>& items) override;
  void SelectItem(int position) override;

  void EdgeEdited(bool lower);
  void ShowEdges(const ProgramVfoBoxes& edges);

  DocumentEditorHost host_;
  VfoEditorFlow flow_;
  EditorKeyFilter* keys_ = nullptr;
  int shownPower_ = 0;  // the power code shown; the list holds no item for some codes
};

}  // namespace orb
