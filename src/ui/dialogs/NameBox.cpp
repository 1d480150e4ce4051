#include "dialogs/NameBox.h"

#include <algorithm>

#include "channels/EditedText.h"
#include "dialogs/EditorKeyFilter.h"
#include "editing/EntryKeys.h"
#include "fonts/ProgramFonts.h"
#include "window/ScreenText.h"

namespace orb {
namespace {

constexpr int kNameLength = 8;

}  // namespace

NameBox::NameBox(std::function<char()> marketCode, std::function<void()> refused, QWidget* parent)
    : QLineEdit(parent), marketCode_(std::move(marketCode)), refused_(std::move(refused)) {
  setMaxLength(kNameLength);
  connect(this, &QLineEdit::textEdited, this, &NameBox::TextEdited);
}

void NameBox::FilterKeys(EditorKeyFilter& keys) {
  keys.SetCharFilter(this, [this](char32_t c) {
    switch (NameKey(c, marketCode_())) {
      case KeyVerdict::Pass:
      case KeyVerdict::Enter:
        return false;
      case KeyVerdict::Swallow:
        return true;
      case KeyVerdict::Refuse:
        refused_();
        return true;
    }
    return true;
  });
}

void NameBox::ShowBytes(const std::string& bytes) {
  bytes_ = bytes;
  const QString text = ToScreenText(bytes, marketCode_());
  setMaxLength(std::max<int>(kNameLength, static_cast<int>(text.size())));
  setText(text);
}

void NameBox::ApplyMarketFont() {
  setFont(DocumentFont(marketCode_()));
}

void NameBox::TextEdited(const QString& text) {
  const char market = marketCode_();
  std::optional<std::string> bytes = EditedBytes(bytes_, text.toStdString(), market);
  bool allowed = bytes.has_value();
  if (bytes) {
    // What an edit put in follows the name rules too (a paste, say), not only typed keys.
    const std::string before = bytes_;
    std::size_t head = 0;
    while (head < before.size() && head < bytes->size() && before[head] == (*bytes)[head]) ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < bytes->size() - head &&
           before[before.size() - 1 - tail] == (*bytes)[bytes->size() - 1 - tail])
      ++tail;
    for (std::size_t i = head; i < bytes->size() - tail; ++i)
      allowed = allowed && NameByteAllowed(static_cast<unsigned char>((*bytes)[i]), market);
  }
  // The radio keeps eight bytes of a name; a Japanese character from a file takes two of them, so
  // the box's eight characters may hold more. Typing beyond the bytes stops as it does at the
  // box's length (a longer name from a file is kept, not lengthened).
  const bool tooLong = allowed && bytes->size() > std::max<std::size_t>(kNameLength, bytes_.size());
  if (!allowed || tooLong) {
    const int cursor = cursorPosition();
    ShowBytes(bytes_);
    setCursorPosition(std::min(cursor, static_cast<int>(this->text().size())));
    if (!allowed) refused_();
    return;
  }
  bytes_ = std::move(*bytes);
  emit Edited();
}

}  // namespace orb
