#include "app/AppTexts.h"

#include <QPainter>

namespace orb {

QPixmap ProgramPicture(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal s = size / 64.0;
  p.scale(s, s);
  // A mobile transceiver seen from the front: body, display, knobs, and its antenna.
  p.setPen(QPen(QColor(200, 200, 200), 2));
  p.drawLine(QPointF(50, 24), QPointF(50, 4));
  p.setPen(QPen(QColor(90, 90, 90), 1.5));
  p.setBrush(QColor(45, 45, 50));
  p.drawRoundedRect(QRectF(4, 24, 56, 30), 4, 4);
  p.setBrush(QColor(255, 170, 40));
  p.drawRect(QRectF(18, 30, 28, 12));
  p.setBrush(QColor(150, 150, 150));
  p.drawEllipse(QRectF(7, 30, 9, 9));
  p.drawEllipse(QRectF(48, 30, 9, 9));
  p.setBrush(QColor(110, 110, 110));
  for (int i = 0; i < 4; ++i) p.drawRect(QRectF(18 + i * 7.5, 46, 5.5, 4));
  return pixmap;
}

}  // namespace orb
