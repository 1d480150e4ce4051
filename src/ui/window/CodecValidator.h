#pragma once
// Keeps a text box to the characters the document's market can store: a keystroke or paste with
// a control character, or with a character that has no byte in that character set, is refused.
// Characters the box already showed (a file may bring them in) are left alone, so the rest of
// the text stays editable.

#include <QValidator>
#include <functional>
#include <string>

namespace orb {

class CodecValidator : public QValidator {
  Q_OBJECT
 public:
  // `marketCode` is asked at each keystroke, so a change of market type takes effect at once.
  // `shownBytes` gives the bytes the box showed before the edit (none: the box starts empty).
  CodecValidator(std::function<char()> marketCode, std::function<std::string()> shownBytes,
                 QObject* parent);
  State validate(QString& input, int& pos) const override;

 private:
  std::function<char()> marketCode_;
  std::function<std::string()> shownBytes_;
};

}  // namespace orb
