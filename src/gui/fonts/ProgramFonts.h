#pragma once
// The fonts of the document's text: "Times New Roman" (its metric twin where it is missing), and
// a Japanese proportional Mincho for the Japanese market, whose names hold half-width katakana.

#include <QFont>

namespace orb {

QFont DocumentFont(char marketCode, int pointSize = 10);

}  // namespace orb
