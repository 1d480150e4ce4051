/*
 * Builds one settings page from the page tables and keeps its controls in step with the radio
 * image. Build lays out the frame columns from PageColumns, then turns each PageRow of this page
 * into a bound control (check box, combo box, radio group, line edit or memo) or into a special
 * part. Each Bound keeps its row, widget, label, group and last valid text, and handlers find it
 * again by its index in bound_. ShowDocument writes item values into the controls with signals
 * blocked; user changes flow back through StoreRow or EditChanged into StoreItem, which writes the
 * image, tells the views and emits ItemStored. Key presses reach EditKey before the edit sees
 * them, and focus makes watched frame captions bold.
 */
#include "pages/SettingsPage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "access/KeyboardAccess.h"
#include "channels/EditedText.h"
#include "document/Document.h"
#include "document/DocumentViews.h"
#include "fonts/ProgramFonts.h"
#include "menus/CallSignRules.h"
#include "menus/PageLayout.h"
#include "menus/TextRules.h"
#include "messages/UserTexts.h"
#include "services/MessageBoxes.h"
#include "window/ScreenText.h"

namespace orb {
namespace {

// Point size of the page font, also used for the market font of display text rows.
constexpr int kPagePointSize = 8;
// The width a page has in the main window, and what a radio button takes beside its caption.
constexpr int kPageWidth = 570;
constexpr int kRadioIndicator = 28;

QString Text(const char* s) {
  return QString::fromUtf8(s);
}

// Radio buttons of a row: a comma list names the buttons themselves, a single name the group.
QStringList ButtonNames(const PageRow& row, int count) {
  // A comma list names the buttons directly; otherwise "RadioGroup8" with three choices gives
  // RadioGroup8_0 to RadioGroup8_2.
  const QString names = QString::fromLatin1(row.control);
  if (names.contains(QLatin1Char(','))) return names.split(QLatin1Char(','));
  QStringList list;
  for (int i = 0; i < count; ++i) list << names + QLatin1Char('_') + QString::number(i);
  return list;
}

bool IsCallSignRule(TextRule rule) {
  // These four rules are checked through CheckCallSign and CallSignChar, and CallUse picks the use
  // each one stands for.
  return rule == TextRule::MyCallSign || rule == TextRule::Alias || rule == TextRule::Unprotocol ||
         rule == TextRule::AerolinkCall;
}

CallSignUse CallUse(TextRule rule) {
  switch (rule) {
    case TextRule::Alias:
      return CallSignUse::Alias;
    case TextRule::Unprotocol:
      return CallSignUse::Unprotocol;
    case TextRule::AerolinkCall:
      return CallSignUse::Aerolink;
    default:
      // MyCallSign and every other rule land here; callers pass only rules that IsCallSignRule
      // accepts.
      return CallSignUse::MyCall;
  }
}

// The byte of a typed character in the market's set, an editing key as 8, 13 or 27, or -2 for
// a key that types nothing (cursor keys and the like).
constexpr int kNoCharacter = -2;
int TypedKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text, char market) {
  // Checked before the Ctrl test, so Ctrl+Backspace also counts as a backspace.
  if (qtKey == Qt::Key_Backspace) return kBackspaceChar;
  // Ctrl+A, Ctrl+C, Ctrl+V and the other editing shortcuts are the box's own; what they paste
  // is checked as a whole when the text changes.
  // (AltGr arrives as Ctrl+Alt on some systems and does type a character.)
  if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) return kNoCharacter;
  if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) return kEnterChar;
  if (qtKey == Qt::Key_Escape) return kEscapeChar;
  // Delete and Tab bring the text of a control character from some keyboards, but they edit
  // and move the focus; they type nothing.
  if (qtKey == Qt::Key_Delete || qtKey == Qt::Key_Tab || qtKey == Qt::Key_Backtab)
    return kNoCharacter;
  if (text.isEmpty()) return kNoCharacter;
  // A lone character below 32 is returned as its own code without conversion.
  if (text.size() == 1 && text[0].unicode() < 32) return text[0].unicode();
  const std::optional<std::string> bytes = FromScreenText(text, market);
  // A character outside the market's set, or one taking more than one byte in it, gives kNoByte
  // for the rule checks to judge.
  if (!bytes || bytes->size() != 1) return kNoByte;
  // Through unsigned char, so bytes of 128 and above come out as 128 to 255 rather than negative.
  return static_cast<unsigned char>((*bytes)[0]);
}

QString EditText(QWidget* w) {
  // Both EditChanged and the length count in EditKey read the text through here.
  if (auto* e = qobject_cast<QLineEdit*>(w))
    return e->inputMask().isEmpty() ? e->text() : e->displayText();
  if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
  return {};
}

void SetEditText(QWidget* w, const QString& text) {
  // Signals are blocked so a corrected text written back is not taken for another user edit.
  const QSignalBlocker block(w);
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    const int cursor = e->cursorPosition();
    e->setText(text);
    // The cursor stays where it was, cut to the new length when the text got shorter: cursor 7 in
    // a text cut to 5 lands at 5.
    e->setCursorPosition(std::min<int>(cursor, static_cast<int>(text.size())));
  } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
    m->setPlainText(text);
    // The memo's old cursor position is not kept; the cursor goes to the end.
    m->moveCursor(QTextCursor::End);
  }
}

}  // namespace

SettingsPage::SettingsPage(PageId id, PageServices services, QWidget* parent)
    : QWidget(parent), id_(id), services_(std::move(services)) {
  // Indexed by PageId, so the id's value must be 0 to 5, giving TabSheet2 to TabSheet7.
  static const char* const kNames[] = {"TabSheet2", "TabSheet3", "TabSheet4",
                                       "TabSheet5", "TabSheet6", "TabSheet7"};
  setObjectName(QString::fromLatin1(kNames[static_cast<int>(id)]));
  QFont f = font();
  f.setPointSize(kPagePointSize);
  setFont(f);
  // Built after the font is set, because the radio groups measure their choices with the page
  // font.
  Build();
}

SettingsPage::~SettingsPage() {
  // Unregisters the page so the views no longer reach it once it is destroyed.
  if (services_.views) services_.views->Remove(this);
}

Document& SettingsPage::Doc() {
  return services_.views->Doc();
}

void SettingsPage::Build() {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 2, 4, 2);
  row->setSpacing(4);
  int stretches = 0;
  // Columns share kPageWidth by stretch: two columns with stretches 1 and 2 get (570 - 12) * 1 / 3
  // = 186 and (570 - 12) * 2 / 3 = 372.
  for (const FrameColumn& frameColumn : PageColumns(id_)) stretches += frameColumn.stretch;
  const int columnCount = static_cast<int>(PageColumns(id_).size());
  for (const FrameColumn& frameColumn : PageColumns(id_)) {
    const int columnWidth = (kPageWidth - 4 * (columnCount + 1)) * frameColumn.stretch / stretches;
    auto* column = new QVBoxLayout;
    column->setSpacing(1);
    for (const char* entry : frameColumn.frames) {
      // "A|B": two frames side by side.
      const QStringList names = Text(entry).split(QLatin1Char('|'));
      auto* line = new QHBoxLayout;
      line->setSpacing(4);
      for (const QString& name : names) {
        auto* frame = new QGroupBox(name, this);
        frame->setObjectName(QStringLiteral("Frame_") + name);
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(4, 1, 4, 2);
        grid->setHorizontalSpacing(4);
        grid->setVerticalSpacing(1);
        frames_.push_back({name, frame});
        // Each of n frames on a line takes an equal share of the column less the 4-pixel gaps
        // between them; the radio groups read this width.
        frameWidths_.push_back({frame, (columnWidth - 4 * (static_cast<int>(names.size()) - 1)) /
                                           static_cast<int>(names.size())});
        line->addWidget(frame);
        // Only recorded here; WatchFocus runs once all rows are built, so the frame's children
        // exist by then.
        if (CaptionShowsFocus(name.toLatin1().constData())) focusFrames_.push_back(frame);
      }
      column->addLayout(line);
    }
    column->addStretch(1);
    row->addLayout(column, frameColumn.stretch);
  }
  for (const PageRow& r : PageRows())
    if (r.page == id_) BuildRow(r);
  for (QGroupBox* frame : focusFrames_) WatchFocus(frame);
  NameByFrame(this);
  SetReadingTabOrder(this);
}

QGroupBox* SettingsPage::Frame(const QString& caption) const {
  // The first frame with that caption is returned.
  for (const auto& [name, frame] : frames_)
    if (name == caption) return frame;
  return nullptr;
}

QButtonGroup* SettingsPage::Group(const char* control) const {
  // Found by the row's control name; only radio group rows have a group, so any other row gives
  // nullptr.
  for (const Bound& b : bound_)
    if (std::strcmp(b.row->control, control) == 0) return b.group;
  return nullptr;
}

QGroupBox* SettingsPage::FrameFor(const PageRow& row) {
  const QString name = Text(row.frame);
  if (QGroupBox* frame = Frame(name)) return frame;
  // A frame inside another one, or one no column names.
  QGroupBox* outer = OuterFrame(row.frame) ? Frame(Text(OuterFrame(row.frame))) : nullptr;
  auto* frame = new QGroupBox(name, outer ? static_cast<QWidget*>(outer) : this);
  frame->setObjectName(QStringLiteral("Frame_") + name);
  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(4, 1, 4, 2);
  grid->setVerticalSpacing(1);
  if (outer) {
    auto* outerGrid = static_cast<QGridLayout*>(outer->layout());
    outerGrid->addWidget(frame, outerGrid->rowCount(), 0, 1, 2);
  } else {
    // Without an outer frame it joins the last column, just before that column's closing stretch.
    auto* last = static_cast<QBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout());
    last->insertWidget(last->count() - 1, frame);
  }
  frames_.push_back({name, frame});
  return frame;
}

void SettingsPage::BuildRow(const PageRow& row) {
  QGroupBox* frame = FrameFor(row);
  auto* grid = static_cast<QGridLayout*>(frame->layout());
  const int line = grid->rowCount();
  const QString caption = Text(row.caption);

  // Special rows get a part instead of a Bound, so ShowRow and ApplyShown never see them.
  if (row.kind == ControlKind::Special) {
    if (std::unique_ptr<PagePart> part = MakePagePart(*this, row, frame))
      parts_.push_back(std::move(part));
    return;
  }

  Bound b;
  b.row = &row;
  if (!caption.isEmpty() && (row.kind == ControlKind::ComboBox || row.kind == ControlKind::Edit ||
                             row.kind == ControlKind::MaskEdit)) {
    b.label = new QLabel(caption, frame);
    grid->addWidget(b.label, line, 0);
  }
  // With a label the control takes column 1 only; without one it spans both columns.
  const int col = b.label ? 1 : 0;
  const int span = b.label ? 1 : 2;
  const QString name = QString::fromLatin1(row.control);

  switch (row.kind) {
    case ControlKind::CheckBox: {
      // A box that is the whole frame leaves the caption to the frame.
      auto* box = new QCheckBox(caption == frame->title() ? QStringLiteral("ON") : caption, frame);
      box->setObjectName(name);
      grid->addWidget(box, line, 0, 1, 2);
      b.widget = box;
      // The index is captured, not a reference: bound_ keeps growing while rows are built and can
      // move its elements, and b is pushed at exactly this index at the end of BuildRow.
      const std::size_t index = bound_.size();
      connect(box, &QCheckBox::clicked, this, [this, index](bool checked) {
        StoreRow(bound_[index], EncodeFlag(bound_[index].row->encoding, checked));
      });
      break;
    }
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(frame);
      combo->setObjectName(name);
      for (const char* choice : row.choices) combo->addItem(Text(choice));
      combo->setMaxVisibleItems(16);
      grid->addWidget(combo, line, col, 1, span);
      b.widget = combo;
      const std::size_t index = bound_.size();
      // activated fires only on a user choice, not on the setCurrentIndex of ShowRow.
      connect(combo, &QComboBox::activated, this, [this, index](int position) {
        StoreRow(bound_[index], EncodeChoice(bound_[index].row->encoding, position));
      });
      break;
    }
    case ControlKind::RadioGroup: {
      QWidget* holder = frame;
      QGridLayout* buttons = grid;
      int first = line;
      if (!caption.isEmpty()) {
        auto* inner = new QGroupBox(caption, frame);
        inner->setObjectName(name);
        buttons = new QGridLayout(inner);
        buttons->setContentsMargins(4, 0, 4, 1);
        buttons->setVerticalSpacing(0);
        grid->addWidget(inner, line, 0, 1, 2);
        holder = inner;
        first = 0;
      }
      // As many choices on a line as the frame's width takes.
      int width = kPageWidth / 3;
      for (const auto& [f, w] : frameWidths_)
        if (f == frame) width = w;
      // The frame's margins are taken off, more when the buttons sit inside their own captioned
      // box.
      width -= caption.isEmpty() ? 14 : 26;
      const QFontMetrics metrics(font());
      int total = 0;
      int widest = 0;
      for (const char* choice : row.choices) {
        const int w = metrics.horizontalAdvance(Text(choice)) + kRadioIndicator;
        total += w;
        widest = std::max(widest, w);
      }
      const int count = static_cast<int>(row.choices.size());
      // All choices on one line if their widths fit, else two if twice the widest fits, else one:
      // width 150 with choices of 60, 60 and 70 gives total 190 and widest 70, so two per line.
      const int perLine = total <= width ? count : 2 * widest <= width ? 2 : 1;
      b.group = new QButtonGroup(this);
      const QStringList names = ButtonNames(row, static_cast<int>(row.choices.size()));
      for (int i = 0; i < static_cast<int>(row.choices.size()); ++i) {
        auto* button = new QRadioButton(Text(row.choices[static_cast<std::size_t>(i)]), holder);
        button->setObjectName(names.value(i));
        b.group->addButton(button, i);
        buttons->addWidget(button, first + i / perLine, i % perLine);
      }
      // A group placed straight in the frame has no single widget, so ApplyShown shows and hides
      // its buttons one by one.
      b.widget = holder == frame ? nullptr : holder;
      const std::size_t index = bound_.size();
      // Button ids are the choice positions, so the clicked id goes straight to EncodeChoice.
      connect(b.group, &QButtonGroup::idClicked, this, [this, index](int position) {
        StoreRow(bound_[index], EncodeChoice(bound_[index].row->encoding, position));
      });
      break;
    }
    case ControlKind::Edit:
    case ControlKind::MaskEdit: {
      auto* edit = new QLineEdit(frame);
      edit->setObjectName(name);
      // Three digit positions for the remote code; for the group code '>' turns the three
      // letter-or-digit positions to upper case.
      if (row.rule == TextRule::RemoteCode) edit->setInputMask(QStringLiteral("000; "));
      if (row.rule == TextRule::GroupCode) edit->setInputMask(QStringLiteral(">nnn; "));
      if (row.kind == ControlKind::MaskEdit) edit->setFixedWidth(44);
      // A MaskEdit row gets no maxLength here; only a mask set above limits its length.
      if (row.maxLength > 0 && row.kind == ControlKind::Edit) edit->setMaxLength(row.maxLength);
      grid->addWidget(edit, line, col, 1, span);
      // The page filters the edit's keys, so EditKey can refuse or change a character before the
      // edit takes it.
      edit->installEventFilter(this);
      b.widget = edit;
      const std::size_t index = bound_.size();
      // A masked edit's own text leaves out its blank positions; the shown text keeps them.
      connect(edit, &QLineEdit::textEdited, this,
              [this, index] { EditChanged(bound_[index], EditText(bound_[index].widget)); });
      break;
    }
    case ControlKind::Memo: {
      auto* memo = new QPlainTextEdit(frame);
      memo->setObjectName(name);
      memo->setTabChangesFocus(true);
      memo->setFixedHeight(40);
      grid->addWidget(memo, line, 0, 1, 2);
      memo->installEventFilter(this);
      b.widget = memo;
      const std::size_t index = bound_.size();
      // textChanged fires on every change, not only on typing, hence the Refreshing check.
      connect(memo, &QPlainTextEdit::textChanged, this, [this, index] {
        if (!services_.views->Refreshing())
          EditChanged(bound_[index], EditText(bound_[index].widget));
      });
      break;
    }
    case ControlKind::Special:
      break;
  }
  // Only combo and edit rows have labels; the label's mnemonic moves the focus to the control.
  if (b.label) b.label->setBuddy(b.widget);
  if (b.group) KeepOneTabStop(b.group);
  bound_.push_back(std::move(b));
}

void SettingsPage::ShowDocument(const Document& document) {
  // Bound rows first, then the parts, so a part that also sets a bound group, as the band select
  // part does, has the last word.
  for (Bound& b : bound_) ShowRow(b, document);
  for (const auto& part : parts_) part->Show(document);
}

void SettingsPage::ShowRow(Bound& b, const Document& document) {
  const PageRow& row = *b.row;
  // ReadItem gives the row's stored value, which each kind decodes with the row's encoding.
  const std::string value = ReadItem(document.Image(), row);
  switch (row.kind) {
    case ControlKind::CheckBox: {
      auto* box = static_cast<QCheckBox*>(b.widget);
      const QSignalBlocker block(box);
      box->setChecked(DecodeFlag(row.encoding, value));
      break;
    }
    case ControlKind::ComboBox: {
      auto* combo = static_cast<QComboBox*>(b.widget);
      const QSignalBlocker block(combo);
      combo->setCurrentIndex(DecodeChoice(row.encoding, value, combo->count()));
      break;
    }
    case ControlKind::RadioGroup: {
      const int position =
          DecodeChoice(row.encoding, value, static_cast<int>(b.group->buttons().size()));
      const QSignalBlocker block(b.group);
      // A negative position means the value matches no choice.
      if (position >= 0) {
        b.group->button(position)->setChecked(true);
      } else {
        // No choice: an exclusive group cannot show that, so it is opened for a moment.
        b.group->setExclusive(false);
        for (QAbstractButton* button : b.group->buttons()) button->setChecked(false);
        b.group->setExclusive(true);
      }
      UpdateTabStop(b.group);
      break;
    }
    case ControlKind::Edit:
    case ControlKind::MaskEdit:
    case ControlKind::Memo:
      // lastValid starts as the stored value, the base the text checks fall back to.
      b.lastValid = value;
      SetEditText(b.widget, ToScreenText(value, document.MarketCode()));
      break;
    case ControlKind::Special:
      break;
  }
}

void SettingsPage::ApplyMarketType(const Document& document) {
  const char market = document.MarketCode();
  for (Bound& b : bound_) {
    // The voice list is found by table and item, not by control name.
    if (b.row->table == MenuTable::Radio && b.row->item == 8) {
      // The voice list differs by market; it is rebuilt, and the next showing selects its entry.
      auto* combo = static_cast<QComboBox*>(b.widget);
      const QSignalBlocker block(combo);
      combo->clear();
      for (const char* choice : ChoicesFor(*b.row, market)) combo->addItem(Text(choice));
    }
    // Display text rows take the market's font, so its characters show.
    if (b.row->rule == TextRule::DisplayText)
      b.widget->setFont(DocumentFont(market, kPagePointSize));
  }
  ApplyShown(document);
  for (const auto& part : parts_) part->ApplyMarketType(document);

  // The page sits inside the tab control's own widgets, so the nearest QTabWidget above it is
  // looked up.
  for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      ShowTab(*tabs, market);
      break;
    }
  }
}

void SettingsPage::ShowTab(QTabWidget& tabs, char market) {
  const QString caption = QString::fromStdString(PageCaption(id_, market));
  const int index = tabs.indexOf(this);
  // A page of the other market is taken off the tab bar, not only hidden: a hidden tab is
  // still reached by Ctrl+Tab and the arrow keys, and a screen reader still lists it. The page
  // stays with the tab control, which owns it.
  if (!PageShown(id_, market)) {
    if (index >= 0) tabs.removeTab(index);
    return;
  }
  if (index >= 0) {
    tabs.setTabText(index, caption);
    return;
  }
  // Back in its place among the other pages.
  int at = tabs.count();
  for (int i = 0; i < tabs.count(); ++i) {
    auto* page = qobject_cast<SettingsPage*>(tabs.widget(i));
    if (page && page->Id() > id_) {
      at = i;
      break;
    }
  }
  tabs.insertTab(at, this, caption);
}

void SettingsPage::ApplyShown(const Document& document) {
  std::vector<std::pair<QGroupBox*, bool>> frameShown;
  for (Bound& b : bound_) {
    const bool shown = IsShown(b.row->shown, document.Image());
    if (b.widget) b.widget->setVisible(shown);
    if (b.label) b.label->setVisible(shown);
    if (!b.widget && b.group)
      for (QAbstractButton* button : b.group->buttons()) button->setVisible(shown);
    QGroupBox* frame = Frame(Text(b.row->frame));
    auto it = std::find_if(frameShown.begin(), frameShown.end(),
                           [frame](const auto& f) { return f.first == frame; });
    // Rows of one frame are merged: the frame is shown if any of its rows is.
    if (it == frameShown.end())
      frameShown.push_back({frame, shown});
    else
      it->second = it->second || shown;
  }
  // A frame of controls that are all hidden goes with them.
  for (const auto& [frame, shown] : frameShown)
    if (frame) frame->setVisible(shown);
  // Tab stops are updated once all visibility is settled.
  for (Bound& b : bound_)
    if (b.group) UpdateTabStop(b.group);
}

void SettingsPage::StoreItem(MenuTable table, int item, const std::string& value) {
  // While the views refresh, control signals are not user edits, so nothing is stored.
  if (services_.views->Refreshing()) return;
  RadioImage& image = Doc().Image();
  // An unchanged value is not stored, so the document is not marked edited and ItemStored does not
  // fire.
  if (image.GetMenuItem(table, item) == value) return;
  image.SetMenuItem(table, item, value);
  // The views hear of the edit before ItemStored goes out, and the image already holds the new
  // value for both.
  services_.views->Edited();
  emit ItemStored(table, item);
}

void SettingsPage::StoreRow(const Bound& b, const std::string& value) {
  StoreItem(b.row->table, b.row->item, value);
}

void SettingsPage::ShowInvalidCharacter() {
  services_.messages->Information(kInvalidCharacterText);
}
void SettingsPage::ShowInvalidData() {
  services_.messages->Information(kInvalidDataText);
}
void SettingsPage::Beep() {
  if (services_.beep)
    services_.beep();
  else
    QApplication::beep();
}

void SettingsPage::EditChanged(Bound& b, const QString& text) {
  const PageRow& row = *b.row;
  Document& document = Doc();
  const char market = document.MarketCode();
  // Empty when the text holds a character outside the market's set.
  const std::optional<std::string> bytes = FromScreenText(text, market);
  CheckedText result;
  switch (row.rule) {
    case TextRule::DisplayText:
    case TextRule::ReplyMessage:
    case TextRule::None: {
      // Free texts: whatever the market's character set holds, pasted text included.
      const std::string before = ReadItem(document.Image(), row);
      // Empty when the edit cannot be turned into bytes; the control is then reset from the image.
      std::optional<std::string> edited = EditedBytes(before, text.toStdString(), market);
      if (!edited) {
        // The control shows the stored value again, which drops the edit.
        ShowRow(b, document);
        if (row.rule == TextRule::DisplayText) ShowInvalidCharacter();
        return;
      }
      // The power-on message takes display characters only, also from a paste or an input
      // method, which pass no key check.
      if (row.rule == TextRule::DisplayText &&
          !InsertsDisplayTextOnly(ToScreenText(before, market).toStdString(), text.toStdString(),
                                  market)) {
        ShowRow(b, document);
        ShowInvalidCharacter();
        return;
      }
      if (row.maxLength > 0 && static_cast<int>(edited->size()) > row.maxLength) {
        // The limit is in bytes; a Japanese character that does not fit goes whole.
        *edited = CutToBytes(*edited, static_cast<std::size_t>(row.maxLength), market);
        Beep();
        // The shortened text is written back after the beep, so the user sees what was kept.
        SetEditText(b.widget, ToScreenText(*edited, market));
      }
      b.lastValid = *edited;
      StoreRow(b, *edited);
      return;
    }
    case TextRule::GroupCode:
      // Group and remote codes store whatever the helpers make of the text; text that does not
      // convert counts as empty.
      StoreRow(b, GroupCodeStored(bytes.value_or("")));
      return;
    case TextRule::RemoteCode:
      StoreRow(b, RemoteCodeStored(bytes.value_or("")));
      return;
    case TextRule::Path:
      result = bytes ? CheckPath(*bytes, b.lastValid) : CheckPath("\x01", b.lastValid);
      break;
    case TextRule::BlnGroup:
    case TextRule::MsgGroup: {
      const GroupList list = row.rule == TextRule::BlnGroup ? GroupList::Bln : GroupList::Msg;
      std::string typed = bytes.value_or("\x01");
      if (row.kind == ControlKind::Memo && static_cast<int>(typed.size()) > row.maxLength) {
        // Over-long input in the memo only beeps.
        Beep();
        SetEditText(b.widget, ToScreenText(b.lastValid, market));
        return;
      }
      result = CheckGroupList(typed, b.lastValid, list);
      break;
    }
    case TextRule::SstvText:
      result = CheckSstvText(bytes.value_or("\x01"), b.lastValid);
      break;
    case TextRule::Distance:
      return;  // the position limit's own part
    default:
      // A rule that is neither handled above nor a call sign rule stores nothing.
      if (!IsCallSignRule(row.rule)) return;
      result = CheckCallSign(bytes.value_or("\x01"), b.lastValid, CallUse(row.rule));
      break;
  }
  // The edit is rewritten only when the check changed the text, so ordinary typing leaves it and
  // its cursor alone.
  if (!bytes || result.text != *bytes) SetEditText(b.widget, ToScreenText(result.text, market));
  // lastValid follows the shown text, while the item gets result.stored, which can differ from it.
  b.lastValid = result.text;
  StoreRow(b, result.stored);
  // Refused text is reported after the accepted part is stored.
  if (result.refused) ShowInvalidCharacter();
}

bool SettingsPage::EditKey(Bound& b, QObject* edit, int qtKey, Qt::KeyboardModifiers modifiers,
                           const QString& text) {
  const char market = Doc().MarketCode();
  const int key = TypedKey(qtKey, modifiers, text, market);
  // Keys that type nothing go on to the edit unchecked.
  if (key == kNoCharacter) return false;
  // The length before this key, for the rules that limit by count.
  const int length = static_cast<int>(EditText(b.widget).size());
  // Rules with no check below accept the key as it is.
  CharVerdict verdict{CharAction::Accept, key};
  switch (b.row->rule) {
    case TextRule::DisplayText:
      verdict = DisplayTextChar(key, market);
      break;
    case TextRule::Path:
    case TextRule::BlnGroup:
      verdict = PathChar(key);
      break;
    case TextRule::MsgGroup:
      verdict = MsgGroupChar(key, length);
      break;
    case TextRule::GroupCode: {
      verdict = GroupCodeChar(key);
      // A character past the last of the three positions has nowhere to go: a beep, as for
      // every other refused group code character.
      auto* edit = qobject_cast<QLineEdit*>(b.widget);
      // With three positions, the cursor at 3 and nothing selected, a letter beeps; with a
      // selection it replaces the selection and passes.
      if (verdict.action == CharAction::Accept && key != kBackspaceChar && key != kEnterChar &&
          key != kEscapeChar && edit && !edit->hasSelectedText() &&
          edit->cursorPosition() >= b.row->maxLength)
        verdict.action = CharAction::Beep;
      break;
    }
    case TextRule::ReplyMessage:
      verdict = ReplyMessageChar(key, length);
      break;
    case TextRule::SstvText:
      verdict = SstvTextChar(key);
      break;
    default:
      if (IsCallSignRule(b.row->rule)) verdict = CallSignChar(key);
      break;
  }
  switch (verdict.action) {
    case CharAction::Accept:
      // Accepted unchanged: returning false lets the edit take the original key.
      if (verdict.key == key) return false;
      {
        // Typed in upper case: the same key again with its capital.
        QKeyEvent upper(QEvent::KeyPress, qtKey, Qt::NoModifier,
                        QString(QChar(static_cast<char16_t>(verdict.key))));
        // The changed key goes out as a new event with no modifiers; it passes this filter again
        // before the edit takes it.
        QCoreApplication::sendEvent(edit, &upper);
      }
      // The original key is swallowed in every case but an unchanged accept.
      return true;
    case CharAction::Refuse:
      ShowInvalidCharacter();
      return true;
    case CharAction::Beep:
      Beep();
      return true;
    case CharAction::Drop:
      return true;
  }
  return false;
}

void SettingsPage::WatchFocus(QGroupBox* frame) {
  QFont plain = font();
  plain.setWeight(QFont::Normal);
  for (QWidget* child : frame->findChildren<QWidget*>()) {
    // Their own weight, so the frame's bold caption does not pass on to them.
    child->setFont(plain);
    // Only focusable children are watched for focus; installing the page again on an edit that
    // already has it does not make it filter twice.
    if (child->focusPolicy() != Qt::NoFocus) child->installEventFilter(this);
  }
  // A frame is added to focusFrames_ only if it is not there yet.
  if (std::find(focusFrames_.begin(), focusFrames_.end(), frame) == focusFrames_.end())
    focusFrames_.push_back(frame);
}

bool SettingsPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    // The nearest watched frame above the control gets a bold caption on focus in and a plain one
    // on focus out.
    for (QObject* o = watched; o; o = o->parent()) {
      auto* frame = qobject_cast<QGroupBox*>(o);
      if (frame &&
          std::find(focusFrames_.begin(), focusFrames_.end(), frame) != focusFrames_.end()) {
        QFont f = frame->font();
        f.setBold(event->type() == QEvent::FocusIn);
        frame->setFont(f);
        break;
      }
    }
  } else if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Only edits and memos with a text rule are checked key by key; returning true swallows the
    // key.
    for (Bound& b : bound_)
      if (b.widget == watched && b.row->rule != TextRule::None)
        return EditKey(b, watched, key->key(), key->modifiers(), key->text());
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace orb
