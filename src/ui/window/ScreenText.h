#pragma once
// Record bytes <-> the text the user sees, by the document's market code (Shift-JIS for the
// Japanese market, Windows-1252 for the others).

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace orb {

QString ToScreenText(std::string_view bytes, char marketCode);
// Nothing when the market's character set cannot hold the text.
std::optional<std::string> FromScreenText(const QString& text, char marketCode);

}  // namespace orb
