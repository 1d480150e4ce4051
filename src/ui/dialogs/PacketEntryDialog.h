#pragma once
// What the position and message editors share: five entries of the packet menu chosen with
// "Channel", "&Use" marking the entry in use, "&OK" and "&Close", the changed flag with its
// prompts, and Page Up / Page Down / Home / End moving between the entries from any control.

#include <QDialog>
#include <QString>
#include <vector>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orb {

class Document;
class DocumentViews;
class MessageBoxes;

class PacketEntryDialog : public QDialog {
  Q_OBJECT

 public:
  PacketEntryDialog(DocumentViews& views, MessageBoxes& messages, int inUseItem,
                    QWidget* parent = nullptr);

  // Shows the dialog modally on entry `number` (1..5).
  int Open(int number);
  // What showing does before the dialog runs: the controls for the market type, entry `number`
  // loaded, the focus on the first box.
  void Begin(int number);
  int Number() const { return number_; }
  bool Changed() const { return changed_; }

  QComboBox* ComboBox1 = nullptr;  // "Channel"
  QRadioButton* UseButton = nullptr;
  QPushButton* OkButton = nullptr;
  QPushButton* CloseButton = nullptr;

  // "&OK", "&Close" (and Escape), and a move to another entry, as the user does them.
  void OkClick();
  void reject() override;
  void MoveTo(int number);

 protected:
  // On show: caption, fonts and boxes by the market type.
  virtual void Prepare() = 0;
  // Controls from entry Number(), and back.
  virtual void LoadEntry() = 0;
  virtual void SaveEntry() = 0;
  // The control that gets the focus on show.
  virtual QWidget* FirstControl() = 0;

  Document& Doc();
  MessageBoxes& Messages() { return messages_; }
  QGridLayout* Body() { return body_; }
  void MarkChanged();
  // Name keys of the entries: the display character set of the market, refused ones reported.
  void WatchNameKeys(QLineEdit* edit);
  // Finishes building: every control forwards the moving keys.
  void WatchKeys();
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Load();
  void Save();
  // A name box changed by a paste or an input method: what it put in follows the name keys.
  void NameEdited(std::size_t index, const QString& text);
  bool AskToKeep(const char* question);

  DocumentViews& views_;
  MessageBoxes& messages_;
  int inUseItem_;
  int number_ = 1;
  bool changed_ = false;
  QGridLayout* body_ = nullptr;
  std::vector<QLineEdit*> nameEdits_;
  std::vector<QString> nameTexts_;  // the text each name box held after its last accepted change
};

}  // namespace orb
