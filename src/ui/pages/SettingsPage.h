#pragma once
// One settings page, built from its rows of the page tables: a frame per frame name, in the
// page's columns, and one control per row bound to its menu item. Showing the document sets each
// control from its item with the control's signals blocked; a user change stores the item at
// once and counts as an edit of the document. Items with rules of their own are parts
// (PagePart) the page creates beside the table-driven controls.

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/DocumentView.h"
#include "menus/PageTables.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace orb {

class Document;
class DocumentViews;
class MessageBoxes;
class PagePart;

// What the pages use of the program.
struct PageServices {
  DocumentViews* views = nullptr;
  MessageBoxes* messages = nullptr;
  std::function<void()> beep;
  // The grids open the message and position editors on a row (1..5).
  std::function<void(int row)> openMessageEditor;
  std::function<void(int row)> openPositionEditor;
};

class SettingsPage : public QWidget, public DocumentView {
  Q_OBJECT

 public:
  SettingsPage(PageId id, PageServices services, QWidget* parent = nullptr);
  ~SettingsPage() override;

  PageId Id() const { return id_; }
  void ShowDocument(const Document& document) override;
  void ApplyMarketType(const Document& document) override;

  // ---- For the parts and the tests
  Document& Doc();
  const PageServices& Services() const { return services_; }
  // Stores an item as the user's edit: the document counts as changed when the item changes.
  void StoreItem(MenuTable table, int item, const std::string& value);
  void ShowInvalidCharacter();
  void ShowInvalidData();
  void Beep();
  QGroupBox* Frame(const QString& caption) const;
  QButtonGroup* Group(const char* control) const;
  // Frames whose caption turns bold while one of their controls has the focus.
  void WatchFocus(QGroupBox* frame);

 signals:
  // An item was stored by a control of this page.
  void ItemStored(MenuTable table, int item);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Bound {
    const PageRow* row = nullptr;
    QWidget* widget = nullptr;  // the control (a group box for a group)
    QLabel* label = nullptr;    // the label beside a list or edit
    QButtonGroup* group = nullptr;
    std::string lastValid;  // edits checked as a whole
  };

  void Build();
  QGroupBox* FrameFor(const PageRow& row);
  void BuildRow(const PageRow& row);
  void ShowRow(Bound& bound, const Document& document);
  void StoreRow(const Bound& bound, const std::string& value);
  void EditChanged(Bound& bound, const QString& text);
  bool EditKey(Bound& bound, QObject* edit, int qtKey, Qt::KeyboardModifiers modifiers,
               const QString& text);
  void ApplyShown(const Document& document);
  // The page's tab: captioned for the market, and on the tab bar only for a market that has it.
  void ShowTab(QTabWidget& tabs, char market);

  PageId id_;
  PageServices services_;
  std::vector<Bound> bound_;
  std::vector<std::pair<QString, QGroupBox*>> frames_;
  std::vector<std::pair<QGroupBox*, int>> frameWidths_;  // about the width a frame gets
  std::vector<std::unique_ptr<PagePart>> parts_;
  std::vector<QGroupBox*> focusFrames_;
};

// A group of controls with rules of their own, shown after the table-driven controls.
class PagePart {
 public:
  virtual ~PagePart() = default;
  virtual void Show(const Document& document) = 0;
  virtual void ApplyMarketType(const Document& /*document*/) {}
};

// The parts of a row of kind Special (nullptr when an earlier row made the part already).
std::unique_ptr<PagePart> MakePagePart(SettingsPage& page, const PageRow& row, QGroupBox* frame);

}  // namespace orb
