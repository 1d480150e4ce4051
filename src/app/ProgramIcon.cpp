#include "app/ProgramIcon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The icon's resource lives in a static library: it is registered by hand before first use.
static void InitIconResource() {
  Q_INIT_RESOURCE(icons);
}

namespace orb {

QIcon ProgramIcon() {
  InitIconResource();
  // Rendered here rather than left to an image plugin, so the icon never depends on one.
  QSvgRenderer svg(QStringLiteral(":/icons/orb-q480.svg"));
  QIcon icon;
  if (!svg.isValid()) return icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace orb
