#pragma once
// Keeps a text box to the characters the document's market can store: a keystroke or paste with
// a control character, or with a character that has no byte in that character set, is refused.

#include <QValidator>
#include <functional>

namespace orb {

class CodecValidator : public QValidator {
  Q_OBJECT
 public:
  // `marketCode` is asked at each keystroke, so a change of market type takes effect at once.
  CodecValidator(std::function<char()> marketCode, QObject* parent);
  State validate(QString& input, int& pos) const override;

 private:
  std::function<char()> marketCode_;
};

}  // namespace orb
