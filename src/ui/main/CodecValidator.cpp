#include "ui/main/CodecValidator.h"

#include "image/TextCodec.h"

namespace orb {

CodecValidator::CodecValidator(std::function<char()> marketCode, QObject* parent)
    : QValidator(parent), marketCode_(std::move(marketCode)) {}

QValidator::State CodecValidator::validate(QString& input, int&) const {
  // Control characters would end a line of the file or a command to the radio.
  for (const QChar c : input)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return Invalid;
  return Utf8ToBytes(input.toStdString(), marketCode_()) ? Acceptable : Invalid;
}

}  // namespace orb
