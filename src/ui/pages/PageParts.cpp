/*
 * Builds the special parts of the settings pages, each owning a few controls tied to radio or
 * packet menu items by rules of their own. MakePagePart maps a Special row's control name to its
 * part. The page calls Show on each part when it shows the document and ApplyMarketType when the
 * market changes. Clicks and edits become item values through rule helpers such as ClickBandBox,
 * ClickLock and CheckDistance, and are stored through SettingsPage::StoreItem. Controls are set
 * with their signals blocked, so a value being shown is never taken for a user change.
 */
#include "pages/PageParts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <cstring>

#include "document/Document.h"
#include "image/MarketType.h"
#include "menus/PacketRules.h"
#include "menus/RadioMenuRules.h"
#include "pages/PacketGridParts.h"
#include "pages/StationIconPart.h"

namespace orb {
namespace {

QCheckBox* NewBox(const char* caption, const char* name, QWidget* parent) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// Puts a and b side by side on a new bottom line of the frame's grid; a alone spans both columns.
void AddRow(QGroupBox* frame, QWidget* a, QWidget* b = nullptr) {
  auto* grid = static_cast<QGridLayout*>(frame->layout());
  const int line = grid->rowCount();
  grid->addWidget(a, line, 0, 1, b ? 1 : 2);
  if (b) grid->addWidget(b, line, 1);
}

}  // namespace

std::unique_ptr<PagePart> MakePagePart(SettingsPage& page, const PageRow& row, QGroupBox* frame) {
  const std::string control = row.control;
  // A part is made only for the first control it owns, so a row naming one of its other controls,
  // such as "CheckBox19", would fall through to nullptr.
  if (control == "CheckBox9") return std::make_unique<BandSelectPart>(page, frame);
  if (control == "CheckBox3") return std::make_unique<LockPart>(page, frame);
  if (control == "CheckBox8") return std::make_unique<PositionLimitPart>(page, frame);
  if (control == "UpDown1") return std::make_unique<StationIconPart>(page, frame, true);
  if (control == "UpDown2") return std::make_unique<StationIconPart>(page, frame, false);
  // The row's control name becomes the grid's object name.
  if (control == "StringGrid8" || control == "StringGrid6")
    return std::make_unique<MessageGridPart>(page, frame, row.control);
  if (control == "StringGrid7" || control == "StringGrid5")
    return std::make_unique<PositionGridPart>(page, frame, row.control);
  return nullptr;  // the second control of a part made by an earlier row
}

// ---- Band select

BandSelectPart::BandSelectPart(SettingsPage& page, QGroupBox* frame) : QObject(&page), page_(page) {
  a_ = NewBox("\"A\" band", "CheckBox9", frame);
  b_ = NewBox("\"B\" band", "CheckBox19", frame);
  AddRow(frame, a_, b_);
  // The lambdas tell which box was clicked; clicked fires on user clicks, not on setChecked.
  connect(a_, &QCheckBox::clicked, this, [this](bool on) { BandClicked(false, on); });
  connect(b_, &QCheckBox::clicked, this, [this](bool on) { BandClicked(true, on); });
}

void BandSelectPart::ShowView(bool aChecked, bool bChecked, bool enabled, int transmit,
                              int control) {
  // The blockers keep the boxes and groups silent until the end of the method, so setting them
  // here is never taken for a click.
  const QSignalBlocker blockA(a_), blockB(b_);
  a_->setChecked(aChecked);
  b_->setChecked(bChecked);
  int i = 0;
  for (const char* name : {"RadioGroup8", "RadioGroup9"}) {
    QButtonGroup* group = page_.Group(name);
    if (!group) continue;
    const QSignalBlocker block(group);
    group->button(i++ == 0 ? transmit : control)->setChecked(true);
    // Enabling or disabling the parent of the first button affects the whole group box with its
    // caption.
    if (QWidget* box = group->buttons().front()->parentWidget()) box->setEnabled(enabled);
  }
}

void BandSelectPart::Show(const Document& document) {
  const RadioImage& image = document.Image();
  // Radio items 0, 1 and 2 together give both box states, whether the groups are usable, and the
  // transmit and control bands.
  const BandSelectView v = ShowBandSelect(image.GetRadioMenuItem(0), image.GetRadioMenuItem(1),
                                          image.GetRadioMenuItem(2));
  ShowView(v.aChecked, v.bChecked, v.groupsEnabled, v.transmitBand, v.controlBand);
}

void BandSelectPart::BandClicked(bool bandB, bool checked) {
  const RadioImage& image = page_.Doc().Image();
  BandSelectView before = ShowBandSelect(image.GetRadioMenuItem(0), image.GetRadioMenuItem(1),
                                         image.GetRadioMenuItem(2));
  // The boxes as they were before this click.
  before.aChecked = bandB ? a_->isChecked() : !checked;
  before.bChecked = bandB ? !checked : b_->isChecked();
  const BandSelectChange change = ClickBandBox(before, bandB, checked);
  // Items 1 and 2 are stored only when the change sets them, item 0 every time; StoreItem drops a
  // value equal to the stored one.
  if (change.item1) page_.StoreItem(MenuTable::Radio, 1, *change.item1);
  if (change.item2) page_.StoreItem(MenuTable::Radio, 2, *change.item2);
  page_.StoreItem(MenuTable::Radio, 0, change.item0);
  const BandSelectView& v = change.view;
  // Redrawn from the change's view, which can differ from the state the click left on the boxes.
  ShowView(v.aChecked, v.bChecked, v.groupsEnabled, v.transmitBand, v.controlBand);
}

// ---- Lock

LockPart::LockPart(SettingsPage& page, QGroupBox* frame) : QObject(&page), page_(page) {
  lock_ = NewBox("Lock", "CheckBox3", frame);
  allLock_ = NewBox("All Lock", "CheckBox11", frame);
  AddRow(frame, lock_, allLock_);
  connect(lock_, &QCheckBox::clicked, this, [this](bool on) { Clicked(false, on); });
  connect(allLock_, &QCheckBox::clicked, this, [this](bool on) { Clicked(true, on); });
}

void LockPart::Show(const Document& document) {
  // Radio item 5 holds the state of both boxes in one value.
  const LockView v = ShowLock(document.Image().GetRadioMenuItem(5));
  const QSignalBlocker a(lock_), b(allLock_);
  lock_->setChecked(v.lock);
  allLock_->setChecked(v.allLock);
}

void LockPart::Clicked(bool allLock, bool checked) {
  // The rule gives both boxes' new states, so a click on one can change the other as well.
  const LockChange change = ClickLock(allLock, checked);
  {
    const QSignalBlocker a(lock_), b(allLock_);
    lock_->setChecked(change.view.lock);
    allLock_->setChecked(change.view.allLock);
  }
  page_.StoreItem(MenuTable::Radio, 5, change.item5);
}

// ---- Position limit

PositionLimitPart::PositionLimitPart(SettingsPage& page, QGroupBox* frame)
    : QObject(&page), page_(page) {
  on_ = NewBox("ON", "CheckBox8", frame);
  distanceLabel_ = new QLabel(QStringLiteral("Distance"), frame);
  distance_ = new QLineEdit(frame);
  distance_->setObjectName(QStringLiteral("MaskEdit12"));
  // Four digit positions typed over, blanks shown as blanks.
  distance_->setInputMask(QStringLiteral("0000; "));
  distance_->setFixedWidth(44);
  distanceLabel_->setBuddy(distance_);
  unit_ = new QLabel(QStringLiteral("km"), frame);
  unit_->setObjectName(QStringLiteral("DistanceUnit"));
  auto* grid = static_cast<QGridLayout*>(frame->layout());
  // All four controls go on one new line, and column 4 is stretched so they stay packed to the
  // left.
  const int line = grid->rowCount();
  // One line: "ON", then the distance and its unit while it is on.
  grid->addWidget(on_, line, 0);
  grid->addWidget(distanceLabel_, line, 1);
  grid->addWidget(distance_, line, 2);
  grid->addWidget(unit_, line, 3);
  grid->setColumnStretch(4, 1);
  connect(on_, &QCheckBox::clicked, this, &PositionLimitPart::OnClicked);
  connect(distance_, &QLineEdit::textEdited, this, &PositionLimitPart::DistanceEdited);
  // The unit follows the "mile/kilometer" choice at once.
  connect(&page, &SettingsPage::ItemStored, this, [this](MenuTable table, int item) {
    if (table == MenuTable::Packet && item == 33)
      unit_->setText(
          QString::fromLatin1(DistanceUnitLabel(page_.Doc().Image().GetPacketMenuItem(33))));
  });
}

void PositionLimitPart::ShowLimit(const std::string& item32, const std::string& item33) {
  // Item 32 alone decides whether the limit is on; off hides the distance, its label and its unit
  // and leaves their text as it was.
  const bool on = PositionLimitOn(item32);
  const QSignalBlocker block(on_);
  on_->setChecked(on);
  distanceLabel_->setVisible(on);
  distance_->setVisible(on);
  unit_->setVisible(on);
  if (on) {
    // The unit starts by market and follows the "mile/kilometer" item while the limit is on.
    unit_->setText(QString::fromLatin1(DistanceUnitLabel(item33)));
    const QSignalBlocker blockEdit(distance_);
    distance_->setText(QString::fromStdString(DistanceShownText(item32)));
  }
}

void PositionLimitPart::Show(const Document& document) {
  ShowLimit(document.Image().GetPacketMenuItem(32), document.Image().GetPacketMenuItem(33));
}

void PositionLimitPart::ApplyMarketType(const Document& document) {
  // Only kMarketUsa starts with miles; ShowLimit sets the unit from item 33 whenever the limit is
  // shown on.
  unit_->setText(QString::fromLatin1(document.MarketCode() == kMarketUsa ? "mile" : "km"));
}

void PositionLimitPart::OnClicked(bool checked) {
  const RadioImage& image = page_.Doc().Image();
  // Switching on derives the new item 32 from its current value through PositionLimitSwitchedOn;
  // switching off stores kPositionLimitOff.
  const std::string value =
      checked ? PositionLimitSwitchedOn(image.GetPacketMenuItem(32)) : kPositionLimitOff;
  page_.StoreItem(MenuTable::Packet, 32, value);
  ShowLimit(checked ? value : std::string(kPositionLimitOff), image.GetPacketMenuItem(33));
}

void PositionLimitPart::DistanceEdited() {
  // displayText keeps the mask's blanks, so each typed digit stays in its own position when
  // checked.
  const DistanceEntry entry = CheckDistance(distance_->displayText().toStdString());
  const int cursor = distance_->cursorPosition();
  {
    const QSignalBlocker block(distance_);
    // The edit shows the stored form and the cursor is put back, so typing over continues at the
    // same position.
    distance_->setText(QString::fromStdString(entry.stored));
    distance_->setCursorPosition(cursor);
  }
  page_.StoreItem(MenuTable::Packet, 32, entry.stored);
  // A too-large distance is still stored as CheckDistance gave it, and is then reported.
  if (entry.tooLarge) page_.ShowInvalidData();
}

}  // namespace orb
