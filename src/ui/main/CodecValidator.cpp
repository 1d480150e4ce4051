#include "ui/main/CodecValidator.h"

#include "image/TextCodec.h"

namespace orb {

CodecValidator::CodecValidator(std::function<char()> marketCode, QObject* parent)
    : QValidator(parent), marketCode_(std::move(marketCode)) {}

QValidator::State CodecValidator::validate(QString& input, int&) const {
  return Utf8ToBytes(input.toStdString(), marketCode_()) ? Acceptable : Invalid;
}

}  // namespace orb
