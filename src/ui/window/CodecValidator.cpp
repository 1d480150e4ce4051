#include "window/CodecValidator.h"

#include "channels/EditedText.h"

namespace orb {

CodecValidator::CodecValidator(std::function<char()> marketCode,
                               std::function<std::string()> shownBytes, QObject* parent)
    : QValidator(parent), marketCode_(std::move(marketCode)), shownBytes_(std::move(shownBytes)) {}

QValidator::State CodecValidator::validate(QString& input, int&) const {
  // Control characters would end a line of the file or a command to the radio.
  const std::string before = shownBytes_ ? shownBytes_() : std::string();
  return EditedBytes(before, input.toStdString(), marketCode_()) ? Acceptable : Invalid;
}

}  // namespace orb
