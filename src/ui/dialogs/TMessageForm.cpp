/*
 * Edits one packet message or status text in a single line box. Prepare sets the caption, the
 * typing limit and the font from the document's market. LoadEntry shows packet item 10 + Number()
 * - 1, and SaveEntry turns the box back into the market's bytes and writes them to that same item.
 * Typing in the box marks the entry changed.
 */
#include "dialogs/TMessageForm.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "channels/EditedText.h"
#include "document/Document.h"
#include "fonts/ProgramFonts.h"
#include "image/MarketType.h"
#include "window/ScreenText.h"

namespace orb {
namespace {

// Packet item of the first text: entry 1 is item 10 and entry 4 is item 13.
constexpr int kFirstText = 10;

}  // namespace

TMessageForm::TMessageForm(DocumentViews& views, MessageBoxes& messages, QWidget* parent)
    : PacketEntryDialog(views, messages, 43, parent) {
  setObjectName(QStringLiteral("MessageForm"));
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMinimumWidth(240);
  Body()->addWidget(Edit1, 0, 0);
  connect(Edit1, &QLineEdit::textEdited, this, &TMessageForm::MarkChanged);
  WatchNameKeys(Edit1);
  WatchKeys();
}

void TMessageForm::Prepare() {
  // The market code picks both the caption and the typing limit: 20 characters in the Japanese
  // market and 28 elsewhere.
  const bool japan = Doc().MarketCode() == kMarketJapan;
  setWindowTitle(QString::fromLatin1(japan ? "Message" : "Status Text"));
  Edit1->setAccessibleName(windowTitle());
  maxLength_ = japan ? 20 : 28;
  Edit1->setFont(DocumentFont(Doc().MarketCode()));
}

void TMessageForm::LoadEntry() {
  const QSignalBlocker block(Edit1);
  const QString text =
      ToScreenText(Doc().Image().GetPacketMenuItem(kFirstText + Number() - 1), Doc().MarketCode());
  // A longer text from a file is shown and kept whole; typing stays within the limit.
  Edit1->setMaxLength(std::max(maxLength_, static_cast<int>(text.size())));
  Edit1->setText(text);
}

void TMessageForm::SaveEntry() {
  RadioImage& image = Doc().Image();
  // This is the same item LoadEntry reads. When EditedBytes yields nothing, the stored text is
  // kept unchanged.
  const int item = kFirstText + Number() - 1;
  if (const auto bytes = EditedBytes(image.GetPacketMenuItem(item), Edit1->text().toStdString(),
                                     Doc().MarketCode()))
    // A Japanese character takes two bytes: what the item has no room for goes whole.
    image.SetPacketMenuItem(
        item, CutToBytes(*bytes, RadioImage::MenuItemWidth(MenuTable::Packet, item) - 1,
                         Doc().MarketCode()));
}

QWidget* TMessageForm::FirstControl() {
  return Edit1;
}

}  // namespace orb
