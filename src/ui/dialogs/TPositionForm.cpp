/*
 * Edits one stored position of the packet controller and its name. Two full sets of coordinate
 * boxes are built: one in degrees and minutes with a fraction, and one with seconds. Prepare picks
 * the set to show from the market and a format item. LoadEntry fills both sets from the same
 * stored text, and SaveEntry reads only the shown set back through SavePositionBoxes. Each box
 * checks its text against a pattern, and TypeOver turns refused insertions into overtyping.
 */
#include "dialogs/TPositionForm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include "channels/EditedText.h"
#include "document/Document.h"
#include "fonts/ProgramFonts.h"
#include "messages/UserTexts.h"
#include "services/MessageBoxes.h"
#include "window/ScreenText.h"

namespace orb {
namespace {

// First position item: entry N uses item 15 + N - 1, so entry 3 is item 17.
constexpr int kFirstPosition = 15;
// First name item, counted the same way: entry 3's name is item 22.
constexpr int kFirstName = 20;
// The text of this item, together with the market, tells UsesSeconds whether the seconds set is
// shown.
constexpr int kPositionFormat = 26;
// Typing limit of the name box in characters. Saving also cuts the name to the item's byte width.
constexpr int kNameLength = 8;

// Boxes take digits and blanks in their pattern; a blank counts as 0.
const char* kDegrees2 = "[ 0-9]{0,2}";
const char* kDegrees3 = "[ 0-9]{0,3}";
// Minutes with an optional point and up to three fraction places, such as "35.125". kMinutes2
// allows two places, such as "35.12".
const char* kMinutes3 = "[ 0-9]{0,2}(\\.[ 0-9]{0,3})?";
const char* kMinutes2 = "[ 0-9]{0,2}(\\.[ 0-9]{0,2})?";
const char* kSecondsPattern = "[ 0-9]{0,2}(\\.[ 0-9]?)?";

// Creates a hemisphere button with the given caption and object name. MakeSet groups the two
// buttons of each side.
QRadioButton* Hemisphere(const char* caption, const QString& name, QWidget* parent) {
  auto* b = new QRadioButton(QString::fromLatin1(caption), parent);
  b->setObjectName(name);
  return b;
}

// Missing boxes, such as the seconds boxes of the minutes set, are skipped. The text goes in with
// the box's signals blocked.
void SetBox(QLineEdit* box, const std::string& text) {
  if (!box) return;
  const QSignalBlocker block(box);
  box->setText(QString::fromStdString(text));
}

// A missing box reads as an empty string, which is what SaveEntry passes for absent seconds.
std::string BoxText(const QLineEdit* box) {
  return box ? box->text().toStdString() : std::string();
}

// A full coordinate box takes typing over its characters, as a box with fixed places does: a
// character its pattern would refuse as an insertion replaces the one after the cursor,
// stepping over the point.
class TypeOver : public QObject {
 public:
  explicit TypeOver(QLineEdit* box) : QObject(box), box_(box) { box->installEventFilter(this); }

 protected:
  // Only single printable keys are looked at, and only without Ctrl and with nothing selected.
  // Every path returns false, so the box still handles the key itself.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != box_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    if (typed.size() != 1 || !typed[0].isPrint() || box_->hasSelectedText() ||
        (key->modifiers() & Qt::ControlModifier))
      return false;
    const QValidator* rule = box_->validator();
    QString text = box_->text();
    int at = box_->cursorPosition();
    QString inserted = text;
    inserted.insert(at, typed);
    int pos = at + 1;
    // If the box accepts the key as an insertion, or has no validator, nothing changes.
    if (!rule || rule->validate(inserted, pos) != QValidator::Invalid) return false;
    // Example: with "12.345", the cursor before the point and 6 typed, the insertion "126.345" is
    // refused. The point is stepped over and "12.645" is tried instead.
    if (at < text.size() && !text[at].isDigit() && typed[0].isDigit()) ++at;
    if (at >= text.size()) return false;
    QString replaced = text;
    replaced[at] = typed[0];
    pos = at + 1;
    // If the pattern also refuses the replacement, the box is left as it is and refuses the key.
    if (rule->validate(replaced, pos) == QValidator::Invalid) return false;
    box_->setSelection(at, 1);  // the key now replaces that character
    return false;
  }

 private:
  QLineEdit* box_;
};

}  // namespace

TPositionForm::TPositionForm(DocumentViews& views, MessageBoxes& messages, QWidget* parent)
    : PacketEntryDialog(views, messages, 44, parent) {
  setObjectName(QStringLiteral("PositionForm"));
  setWindowTitle(QStringLiteral("My position"));
  Minutes = MakeSet(false, QStringLiteral("Minutes"));
  Seconds = MakeSet(true, QStringLiteral("Seconds"));
  Body()->addWidget(Minutes.holder, 0, 0, 1, 2);
  Body()->addWidget(Seconds.holder, 1, 0, 1, 2);
  auto* nameLabel = new QLabel(QStringLiteral("Name"), this);
  NameEdit = new QLineEdit(this);
  NameEdit->setObjectName(QStringLiteral("NameEdit"));
  NameEdit->setMaxLength(kNameLength);
  nameLabel->setBuddy(NameEdit);
  Body()->addWidget(nameLabel, 2, 0);
  Body()->addWidget(NameEdit, 2, 1);
  connect(NameEdit, &QLineEdit::textEdited, this, &TPositionForm::MarkChanged);
  WatchNameKeys(NameEdit);
  WatchKeys();
}

// Builds one coordinate box with a pattern validator, a fixed width, a TypeOver parented to the
// box and an edit handler.
QLineEdit* TPositionForm::Box(QWidget* parent, const QString& name, const QString& pattern,
                              int width, PositionBox kind) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), box));
  box->setFixedWidth(width);
  new TypeOver(box);
  connect(box, &QLineEdit::textEdited, this, [this, box, kind](const QString& text) {
    // For this kind of box, text that PositionBoxReplacement objects to is swapped for its
    // replacement, and the user is told the data was invalid. The edit counts as a change either
    // way.
    if (const auto replacement = PositionBoxReplacement(kind, text.toStdString())) {
      SetBox(box, *replacement);
      Messages().Information(kInvalidDataText);
    }
    MarkChanged();
  });
  return box;
}

// Builds the latitude frame and then the longitude frame, side by side in one holder. Box names
// join the prefix, the side and the part, such as "SecondsLatMinutes".
TPositionForm::BoxSet TPositionForm::MakeSet(bool seconds, const QString& prefix) {
  BoxSet set;
  set.holder = new QWidget(this);
  set.holder->setObjectName(prefix + QStringLiteral("Set"));
  auto* row = new QHBoxLayout(set.holder);
  row->setContentsMargins(0, 0, 0, 0);
  for (int half = 0; half < 2; ++half) {
    const bool lat = half == 0;
    auto* frame = new QGroupBox(QString::fromLatin1(lat ? "Latitude" : "Longitude"), set.holder);
    auto* grid = new QGridLayout(frame);
    const QString side = prefix + QString::fromLatin1(lat ? "Lat" : "Lon");
    QLineEdit* degrees = Box(frame, side + QStringLiteral("Degrees"),
                             QString::fromLatin1(lat ? kDegrees2 : kDegrees3), lat ? 30 : 38,
                             lat ? PositionBox::LatitudeDegrees : PositionBox::LongitudeDegrees);
    // In the seconds set, minutes are two whole digits. Otherwise they take a fraction, whose
    // number of places Prepare sets by market.
    QLineEdit* minutes =
        Box(frame, side + QStringLiteral("Minutes"),
            QString::fromLatin1(seconds ? "[ 0-9]{0,2}" : kMinutes3), seconds ? 30 : 58,
            seconds ? PositionBox::Minutes : PositionBox::MinutesWithFraction);
    QLineEdit* secs = seconds ? Box(frame, side + QStringLiteral("Seconds"),
                                    QString::fromLatin1(kSecondsPattern), 44, PositionBox::Seconds)
                              : nullptr;
    // One frame holds two or three boxes; each says what it holds.
    const QString title = frame->title();
    degrees->setAccessibleName(title + QStringLiteral(" degrees"));
    minutes->setAccessibleName(title + QStringLiteral(" minutes"));
    if (secs) secs->setAccessibleName(title + QStringLiteral(" seconds"));
    // The boxes and their unit signs fill row 0, so col ends at 4 without seconds and at 6 with
    // them. The hemisphere buttons below span that width.
    int col = 0;
    grid->addWidget(degrees, 0, col++);
    grid->addWidget(new QLabel(QStringLiteral("\u00BA"), frame), 0, col++);
    grid->addWidget(minutes, 0, col++);
    grid->addWidget(new QLabel(QStringLiteral("'"), frame), 0, col++);
    if (secs) {
      grid->addWidget(secs, 0, col++);
      grid->addWidget(new QLabel(QStringLiteral("\""), frame), 0, col++);
    }
    QRadioButton* first = Hemisphere(lat ? "North" : "East", side + QStringLiteral("First"), frame);
    QRadioButton* second =
        Hemisphere(lat ? "South" : "West", side + QStringLiteral("Second"), frame);
    // Each frame has its own group, so its two buttons exclude only each other and the latitude
    // and longitude choices stay independent.
    auto* group = new QButtonGroup(frame);
    group->addButton(first);
    group->addButton(second);
    grid->addWidget(first, 1, 0, 1, col);
    grid->addWidget(second, 2, 0, 1, col);
    connect(group, &QButtonGroup::buttonClicked, this, &TPositionForm::MarkChanged);
    row->addWidget(frame);
    if (lat) {
      set.latDegrees = degrees;
      set.latMinutes = minutes;
      set.latSeconds = secs;
      set.north = first;
      set.south = second;
    } else {
      set.lonDegrees = degrees;
      set.lonMinutes = minutes;
      set.lonSeconds = secs;
      set.east = first;
      set.west = second;
    }
  }
  return set;
}

void TPositionForm::Prepare() {
  market_ = Doc().MarketCode();
  // UsesSeconds decides from the market and item 26 which set is visible. The other set stays
  // hidden but is still filled.
  seconds_ = UsesSeconds(market_, Doc().Image().GetPacketMenuItem(kPositionFormat));
  Minutes.holder->setVisible(!seconds_);
  Seconds.holder->setVisible(seconds_);
  // Minutes with three fraction digits for the Japanese market, two for the others.
  const QString minutes = QString::fromLatin1(market_ == '0' ? kMinutes3 : kMinutes2);
  // Only the minute boxes of the minutes set change their pattern. The seconds set keeps its
  // two-digit minutes.
  for (QLineEdit* box : {Minutes.latMinutes, Minutes.lonMinutes})
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(minutes), box));
  NameEdit->setFont(DocumentFont(market_));
}

// Copies one PositionBoxes into a set, putting the texts in through SetBox. The hemisphere flags
// check North or South and East or West.
void TPositionForm::FillSet(const BoxSet& set, const PositionBoxes& b) {
  SetBox(set.latDegrees, b.latDegrees);
  SetBox(set.latMinutes, b.latMinutes);
  SetBox(set.latSeconds, b.latSeconds);
  SetBox(set.lonDegrees, b.lonDegrees);
  SetBox(set.lonMinutes, b.lonMinutes);
  SetBox(set.lonSeconds, b.lonSeconds);
  (b.north ? set.north : set.south)->setChecked(true);
  (b.east ? set.east : set.west)->setChecked(true);
}

void TPositionForm::LoadEntry() {
  const RadioImage& image = Doc().Image();
  const std::string text = image.GetPacketMenuItem(kFirstPosition + Number() - 1);
  // Both sets are filled from the same stored text, each in its own layout.
  FillSet(Minutes, LoadPositionBoxes(text, market_, false));
  FillSet(Seconds, LoadPositionBoxes(text, market_, true));
  const QSignalBlocker block(NameEdit);
  NameEdit->setText(ToScreenText(image.GetPacketMenuItem(kFirstName + Number() - 1), market_));
}

void TPositionForm::SaveEntry() {
  const BoxSet& set = Shown();
  PositionBoxes b;
  b.latDegrees = BoxText(set.latDegrees);
  b.latMinutes = BoxText(set.latMinutes);
  b.latSeconds = BoxText(set.latSeconds);
  b.north = set.north->isChecked();
  b.lonDegrees = BoxText(set.lonDegrees);
  b.lonMinutes = BoxText(set.lonMinutes);
  b.lonSeconds = BoxText(set.lonSeconds);
  b.east = set.east->isChecked();
  RadioImage& image = Doc().Image();
  // The position is stored as item 15 + N - 1 in the format seconds_ names. For example, entry 2
  // goes to item 16 and its name to item 21.
  image.SetPacketMenuItem(kFirstPosition + Number() - 1, SavePositionBoxes(b, market_, seconds_));
  const int nameItem = kFirstName + Number() - 1;
  // A name the market's characters cannot hold (pasted, say) leaves the stored one alone.
  if (const auto bytes =
          EditedBytes(image.GetPacketMenuItem(nameItem), NameEdit->text().toStdString(), market_))
    // A Japanese character takes two bytes: what the item has no room for goes whole.
    image.SetPacketMenuItem(
        nameItem,
        CutToBytes(*bytes, RadioImage::MenuItemWidth(MenuTable::Packet, nameItem) - 1, market_));
}

QWidget* TPositionForm::FirstControl() {
  // The first control is the latitude degrees box of whichever set is shown.
  return Shown().latDegrees;
}

}  // namespace orb
