/*
 * Converts between record bytes and Qt strings by way of UTF-8, with the market code choosing the
 * character set.
 */
#include "window/ScreenText.h"

#include "image/TextCodec.h"

namespace orb {

QString ToScreenText(std::string_view bytes, char marketCode) {
  return QString::fromStdString(BytesToUtf8(bytes, marketCode));
}

std::optional<std::string> FromScreenText(const QString& text, char marketCode) {
  return Utf8ToBytes(text.toStdString(), marketCode);
}

}  // namespace orb
