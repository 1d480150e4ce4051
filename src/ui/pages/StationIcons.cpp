/*
 * Draws the built-in station icon pictures by hand on a transparent 32-pixel square.
 * StationIconPicture makes the pixmap and its painter, turns on antialiasing and sets a thin black
 * pen, then passes the painter to DrawAprs or DrawPosiray, which choose a picture by position. The
 * shape helpers (car, truck, house, antenna, boat, letters) are shared by both sets and leave
 * their brush, and sometimes their pen and font, set on the painter. Each picture gets a fresh
 * painter, so that state stays within one picture. Coordinates are plain pixmap pixels with no
 * scaling, so the shapes fill the square only while kIconPictureSize is 32.
 */
#include "pages/StationIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace orb {
namespace {

// Simple shapes on a 32 x 32 grid.
void Car(QPainter& p, QColor body) {
  // The body spans x 4 to 28 and y 14 to 23, with the cab polygon on top from y 8 to 14. The
  // radius-3 wheels at y 24 are drawn last, so they sit over the body's bottom edge.
  p.setBrush(body);
  p.drawRoundedRect(QRectF(4, 14, 24, 9), 2, 2);
  p.drawPolygon(QPolygonF({QPointF(9, 14), QPointF(12, 8), QPointF(21, 8), QPointF(24, 14)}));
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(10, 24), 3, 3);
  p.drawEllipse(QPointF(22, 24), 3, 3);
}

// The trailer flag changes the layout. Without it, the box spans x 4 to 19 and the cab x 19 to 27,
// on two wheels at x 9 and 24. With it, the box spans x 2 to 21 and the cab x 21 to 29, on three
// wheels at x 6, 11 and 25.
void Truck(QPainter& p, QColor body, bool trailer) {
  p.setBrush(body);
  p.drawRect(QRectF(trailer ? 2 : 4, 9, trailer ? 19 : 15, 13));
  p.drawRect(QRectF(trailer ? 21 : 19, 13, 8, 9));
  p.setBrush(Qt::black);
  const double wheels[] = {trailer ? 6.0 : 9.0, trailer ? 11.0 : 24.0, 25.0};
  // The loop bound picks how many entries of wheels are used, so without a trailer the third entry
  // (25) is not drawn.
  for (int i = 0; i < (trailer ? 3 : 2); ++i) p.drawEllipse(QPointF(wheels[i], 24), 2.5, 2.5);
}

// The roof's base at y 16 lies below the wall's top at y 15, so the roof, drawn after the wall,
// covers the wall's top edge. The door is drawn last, over the wall.
void House(QPainter& p, QColor wall) {
  p.setBrush(wall);
  p.drawRect(QRectF(8, 15, 16, 12));
  p.setBrush(QColor(170, 40, 30));
  p.drawPolygon(QPolygonF({QPointF(5, 16), QPointF(16, 6), QPointF(27, 16)}));
  p.setBrush(QColor(90, 60, 30));
  p.drawRect(QRectF(14, 20, 4, 7));
}

// Drawn with the pen only, so NoBrush keeps the arcs unfilled.
void Antenna(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(16, 8), QPointF(10, 28));
  p.drawLine(QPointF(16, 8), QPointF(22, 28));
  p.drawLine(QPointF(12, 21), QPointF(20, 21));
  // Qt arc angles are in sixteenths of a degree. This arc starts 30 degrees from three o'clock and
  // sweeps 120 degrees counter-clockwise; the outer arc below sweeps from 35 to 145 degrees.
  p.drawArc(QRectF(8, 2, 16, 12), 30 * 16, 120 * 16);
  p.drawArc(QRectF(4, -1, 24, 18), 35 * 16, 110 * 16);
}

// The hull is drawn first. Then come either two white sail triangles beside a mast line at x 15 to
// 16, or a white cabin block. A blue water line is drawn last.
void Boat(QPainter& p, bool sail) {
  p.setBrush(QColor(120, 70, 30));
  p.drawPolygon(QPolygonF({QPointF(4, 21), QPointF(28, 21), QPointF(24, 27), QPointF(8, 27)}));
  if (sail) {
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(16, 4), QPointF(16, 20), QPointF(26, 20)}));
    p.drawPolygon(QPolygonF({QPointF(15, 7), QPointF(15, 20), QPointF(7, 20)}));
  } else {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(11, 15, 10, 6));
  }
  // This pen change stays on the painter. Callers draw the boat last in their case.
  p.setPen(QPen(QColor(40, 90, 200), 1.5));
  p.drawLine(QPointF(2, 29), QPointF(30, 29));
}

// Text centred in the whole 32-square, drawn over anything already there, so callers draw letters
// last.
void Letters(QPainter& p, const QString& text, QColor colour) {
  QFont f = p.font();
  // More than two characters get 9-pixel text, so "TLV" (three) fits the circle; one or two
  // characters get 13 pixels.
  f.setPixelSize(text.size() > 2 ? 9 : 13);
  f.setBold(true);
  p.setFont(f);
  p.setPen(colour);
  p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, text);
}

// Positions 0 to 14 each have a picture. Any other position, such as 15, reaches default and
// leaves the pixmap empty.
void DrawAprs(QPainter& p, int position) {
  switch (position) {
    case 0:  // the maker's own mark
      p.setBrush(QColor(20, 60, 140));
      p.drawEllipse(QRectF(3, 3, 26, 26));
      Letters(p, QStringLiteral("TLV"), Qt::white);
      break;
    case 1:
      House(p, QColor(240, 220, 170));
      break;
    case 2:  // portable: a tent
      p.setBrush(QColor(60, 150, 60));
      p.drawPolygon(QPolygonF({QPointF(3, 27), QPointF(16, 6), QPointF(29, 27)}));
      p.setBrush(QColor(30, 80, 30));
      p.drawPolygon(QPolygonF({QPointF(12, 27), QPointF(16, 17), QPointF(20, 27)}));
      break;
    case 3:
      Boat(p, true);
      break;
    case 4:  // SSTV: a picture screen
      p.setBrush(QColor(60, 60, 60));
      p.drawRoundedRect(QRectF(3, 6, 26, 20), 3, 3);
      p.setBrush(QColor(120, 190, 240));
      p.drawRect(QRectF(6, 9, 20, 14));
      p.setBrush(QColor(240, 200, 40));
      p.drawEllipse(QPointF(20, 13), 3, 3);
      break;
    case 5:  // aircraft
      p.setBrush(QColor(200, 200, 210));
      // The outline is mirror-symmetric about x 16: the nose is at (16,2), the wing tips at x 2
      // and 30, and the tail at y 29.
      p.drawPolygon(QPolygonF({QPointF(16, 2), QPointF(18, 11), QPointF(30, 17), QPointF(18, 16),
                               QPointF(18, 25), QPointF(22, 29), QPointF(10, 29), QPointF(14, 25),
                               QPointF(14, 16), QPointF(2, 17), QPointF(14, 11)}));
      break;
    case 6:
      Boat(p, false);
      break;
    case 7:
      Car(p, QColor(220, 40, 40));
      break;
    case 8:  // motorcycle
      // With no brush and a 2-pixel pen, the wheels come out as rings and the frame as thick
      // strokes.
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(Qt::black, 2));
      p.drawEllipse(QPointF(8, 22), 5, 5);
      p.drawEllipse(QPointF(24, 22), 5, 5);
      p.drawLine(QPointF(8, 22), QPointF(15, 14));
      p.drawLine(QPointF(15, 14), QPointF(24, 22));
      p.drawLine(QPointF(15, 14), QPointF(21, 10));
      break;
    case 9:
      Car(p, QColor(90, 120, 50));
      break;  // jeep
    case 10:
      Truck(p, QColor(230, 230, 230), false);
      break;  // RV
    case 11:
      Truck(p, QColor(40, 90, 200), false);
      break;
    case 12:
      Car(p, QColor(240, 240, 240));
      break;  // van
    case 13:
      Truck(p, QColor(200, 120, 40), true);
      break;
    case 14:
      Antenna(p);
      Letters(p, QStringLiteral("D"), QColor(200, 0, 0));
      break;
    default:
      break;
  }
}

// Uses the same 0 to 14 range as DrawAprs; any other position draws nothing.
void DrawPosiray(QPainter& p, int position) {
  switch (position) {
    case 0:
      Car(p, QColor(230, 230, 230));
      Letters(p, QStringLiteral("A"), Qt::black);
      break;
    case 1:
      Car(p, QColor(240, 210, 30));
      break;
    case 2:
      Car(p, QColor(40, 90, 220));
      break;
    case 3:
      Car(p, QColor(40, 170, 60));
      break;
    case 4:
      Car(p, QColor(220, 40, 40));
      break;
    case 5:
      Antenna(p);
      Letters(p, QStringLiteral("R"), QColor(200, 0, 0));
      break;
    case 6:
      House(p, QColor(240, 220, 170));
      break;
    case 7:  // building
      p.setBrush(QColor(150, 150, 160));
      p.drawRect(QRectF(9, 3, 14, 26));
      p.setBrush(QColor(250, 240, 150));
      // Rows at y 6, 11, 16 and 21 (y stays below 26) in columns x 11 and 17 give eight 3 by 3
      // windows.
      for (int y = 6; y < 26; y += 5)
        for (int x : {11, 17}) p.drawRect(QRectF(x, y, 3, 3));
      break;
    case 8: {  // bell
      QPainterPath bell;
      bell.moveTo(8, 24);
      bell.cubicTo(10, 20, 8, 6, 16, 6);
      bell.cubicTo(24, 6, 22, 20, 24, 24);
      bell.closeSubpath();
      p.setBrush(QColor(230, 180, 40));
      p.drawPath(bell);
      // The clapper below the bell reuses the bell's brush.
      p.drawEllipse(QPointF(16, 26), 2.5, 2.5);
      break;
    }
    case 9:  // drink: a glass
      p.setBrush(QColor(200, 230, 250));
      p.drawPolygon(QPolygonF({QPointF(8, 6), QPointF(24, 6), QPointF(17, 17), QPointF(15, 17)}));
      // The stem and foot are plain lines with the default pen, under the bowl.
      p.drawLine(QPointF(16, 17), QPointF(16, 27));
      p.drawLine(QPointF(11, 27), QPointF(21, 27));
      break;
    case 10:  // golf course: a flag on the green
      p.setBrush(QColor(80, 180, 80));
      p.drawEllipse(QRectF(4, 22, 24, 8));
      // The pole is drawn after the green ellipse, so it stands in front of the green.
      p.drawLine(QPointF(15, 26), QPointF(15, 4));
      p.setBrush(QColor(220, 30, 30));
      p.drawPolygon(QPolygonF({QPointF(15, 4), QPointF(25, 8), QPointF(15, 12)}));
      break;
    case 11: {  // seagull
      QPainterPath gull;
      gull.moveTo(3, 14);
      gull.quadTo(9, 7, 16, 16);
      gull.quadTo(23, 7, 29, 14);
      // The path is left open and NoBrush is set, so only the two wing curves show, not a filled
      // shape.
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(Qt::black, 2));
      p.drawPath(gull);
      break;
    }
    case 12:  // fish
      p.setBrush(QColor(80, 140, 220));
      p.drawEllipse(QRectF(4, 10, 19, 12));
      p.drawPolygon(QPolygonF({QPointF(22, 16), QPointF(29, 10), QPointF(29, 22)}));
      break;
    case 13:  // parking
      p.setBrush(QColor(30, 80, 200));
      p.drawRoundedRect(QRectF(4, 4, 24, 24), 4, 4);
      Letters(p, QStringLiteral("P"), Qt::white);
      break;
    case 14:  // restaurant: fork and knife
      // The fork shaft is at x 11, with three tines at x 8, 11 and 14 from y 5 to 11, joined by a
      // crossbar. The knife shaft is at x 21, with a filled ellipse as the blade.
      p.setPen(QPen(Qt::black, 2));
      p.drawLine(QPointF(11, 5), QPointF(11, 28));
      for (double x : {8.0, 11.0, 14.0}) p.drawLine(QPointF(x, 5), QPointF(x, 11));
      p.drawLine(QPointF(8, 11), QPointF(14, 11));
      p.drawLine(QPointF(21, 5), QPointF(21, 28));
      p.setBrush(Qt::black);
      p.drawEllipse(QRectF(19, 5, 5, 10));
      break;
    default:
      break;
  }
}

}  // namespace

// Any flavour other than Aprs draws the POSIRAY set.
QPixmap StationIconPicture(IconFlavour flavour, int position) {
  QPixmap picture(kIconPictureSize, kIconPictureSize);
  // Filled transparent first, so the background stays clear around the shapes and a position
  // without a picture yields an empty image.
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  if (flavour == IconFlavour::Aprs)
    DrawAprs(p, position);
  else
    DrawPosiray(p, position);
  return picture;
}

}  // namespace orb
