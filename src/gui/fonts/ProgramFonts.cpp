#include "fonts/ProgramFonts.h"

#include <QStringList>

#include "image/MarketType.h"

namespace orb {

QFont DocumentFont(char marketCode, int pointSize) {
  QFont font;
  if (marketCode == kMarketJapan) {
    font.setFamilies(
        {QStringLiteral("MS PMincho"), QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho")});
  } else {
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("Tinos")});
  }
  font.setStyleHint(QFont::Serif);
  font.setPointSize(pointSize);
  // Set explicitly so a bold frame caption does not pass its weight on to the grids.
  font.setWeight(QFont::Normal);
  return font;
}

}  // namespace orb
