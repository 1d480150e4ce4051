#pragma once
// "DTMF Memory": the editor of the ten DTMF memories, opened from the DTMF grid. The
// "Channel Number" list and the Page keys move between them; the rules live in DtmfEditorFlow.

#include <QDialog>
#include <QString>

#include "dialogs/DocumentEditorHost.h"
#include "editing/ListEditorFlows.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace orb {

class EditorKeyFilter;
class NameBox;

class TDtmfForm : public QDialog, private ListEntryView<DtmfEntry> {
  Q_OBJECT

 public:
  TDtmfForm(Document& document, DocumentViews& views, MessageBoxes& messages,
            QWidget* parent = nullptr);

  // Loads DTMF memory `channel` (0..9); Open also shows the dialog modally.
  void Prepare(int channel);
  int Open(int channel);
  DtmfEditorFlow& Flow() { return flow_; }

  QComboBox* ComboBox1 = nullptr;  // "Channel Number"
  QLineEdit* Edit1 = nullptr;      // "DTMF Code"
  NameBox* Edit2 = nullptr;        // "Name"
  QPushButton* Button1 = nullptr;  // "&OK"
  QPushButton* Button2 = nullptr;  // "&Close"

 public slots:
  void reject() override;

 private:
  DtmfEntry ReadEntry() const override;
  void ShowEntry(const DtmfEntry& entry) override;
  void ShowItems(const std::vector<std::string>& items) override;
  void SelectItem(int position) override;

  void Edit1Change(const QString& text);

  DocumentEditorHost host_;
  DtmfEditorFlow flow_;
  QString code_;  // the code as last accepted
  EditorKeyFilter* keys_ = nullptr;
};

}  // namespace orb
