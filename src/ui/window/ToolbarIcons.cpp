/*
 * Draws each toolbar glyph with QPainter on a 16 by 16 transparent pixmap and wraps the result in
 * a QIcon, so the buttons need no image files. ToolbarIcon makes the pixmap, opens an antialiased
 * painter on it and hands it to Draw. Draw sets a 1-pixel black outline pen and then switches on
 * the glyph, taking shared shapes from three helpers: Page draws a sheet with a cut corner, Arrow
 * a vertical arrow over a base bar, and TurnArrow a curved arrow that is mirrored for redo.
 * Coordinates are pixmap pixels; many end in .5 so that 1-pixel antialiased outlines fall on pixel
 * centres.
 */
#include "window/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace orb {
namespace {

// The pixmap's width and height; TurnArrow also mirrors about this width, so changing it moves the
// redo arrow as well.
constexpr int kSize = 16;

// Fills `r` in white with the top-right corner cut off 3 pixels down and across, outlined with the
// caller's pen; the brush is still white when it returns.
void Page(QPainter& p, const QRectF& r) {
  QPainterPath path;
  path.moveTo(r.left(), r.top());
  path.lineTo(r.right() - 3, r.top());
  path.lineTo(r.right(), r.top() + 3);
  path.lineTo(r.right(), r.bottom());
  path.lineTo(r.left(), r.bottom());
  path.closeSubpath();
  p.setBrush(Qt::white);
  p.drawPath(path);
}

// `down` puts the shaft above a downward head (tips at y 12.5) and otherwise below an upward head
// (tip at y 1.5); both variants stand on the same dark bar along the bottom.
void Arrow(QPainter& p, bool down) {
  p.setBrush(QColor(0, 110, 0));
  QPolygonF head;
  if (down) {
    p.drawRect(QRectF(6, 1.5, 4, 6));
    head << QPointF(3, 7.5) << QPointF(13, 7.5) << QPointF(8, 12.5);
  } else {
    p.drawRect(QRectF(6, 6.5, 4, 6));
    head << QPointF(3, 6.5) << QPointF(13, 6.5) << QPointF(8, 1.5);
  }
  p.drawPolygon(head);
  p.setBrush(QColor(60, 60, 60));
  p.drawRect(QRectF(1.5, 13.5, 13, 1.5));
}

// A curved arrow turning back to the left (undo) or on to the right (redo).
void TurnArrow(QPainter& p, bool back) {
  // save and restore keep the mirroring transform and the thick pen from reaching anything painted
  // after the arrow.
  p.save();
  if (!back) {
    // For redo, x maps to 16 - x: the curve's start at x 4 lands at x 12, and the head drawn at
    // the left edge ends up at the right.
    p.translate(kSize, 0);
    p.scale(-1, 1);
  }
  QPainterPath curve;
  curve.moveTo(4, 6);
  curve.cubicTo(9, 2, 16, 5, 12, 13);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(30, 60, 150), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(curve);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 60, 150));
  // The head sits at the curve's start (4, 6), so the arrow points back along where the curve
  // begins.
  p.drawPolygon(QPolygonF() << QPointF(0.5, 7) << QPointF(7, 1.5) << QPointF(7.5, 9.5));
  p.restore();
}

void Draw(QPainter& p, ToolbarGlyph glyph) {
  p.setPen(QPen(Qt::black, 1));
  switch (glyph) {
    case ToolbarGlyph::New:
      Page(p, QRectF(3.5, 1.5, 9, 13));
      break;
    case ToolbarGlyph::Open:
      p.setBrush(QColor(230, 190, 70));
      p.drawRect(QRectF(1.5, 4.5, 12, 9));
      p.setBrush(QColor(250, 220, 110));
      p.drawPolygon(QPolygonF() << QPointF(3.5, 7.5) << QPointF(15.5, 7.5) << QPointF(13.5, 13.5)
                                << QPointF(1.5, 13.5));
      break;
    case ToolbarGlyph::Save:
      p.setBrush(QColor(40, 60, 150));
      p.drawRect(QRectF(1.5, 1.5, 13, 13));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(4.5, 1.5, 7, 5));
      p.setBrush(QColor(190, 190, 190));
      p.drawRect(QRectF(4.5, 9.5, 7, 5));
      break;
    case ToolbarGlyph::Print:
      Page(p, QRectF(4.5, 1.5, 7, 6));
      p.setBrush(QColor(170, 170, 170));
      p.drawRect(QRectF(1.5, 6.5, 13, 6));
      Page(p, QRectF(4.5, 10.5, 7, 4));
      break;
    case ToolbarGlyph::Read:
      Arrow(p, true);
      break;
    case ToolbarGlyph::Write:
      Arrow(p, false);
      break;
    case ToolbarGlyph::Cut:
      p.drawLine(QPointF(5, 1.5), QPointF(10.5, 10));
      p.drawLine(QPointF(11, 1.5), QPointF(5.5, 10));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(2.5, 9.5, 4, 4));
      p.drawEllipse(QRectF(9.5, 9.5, 4, 4));
      break;
    case ToolbarGlyph::Copy:
      Page(p, QRectF(1.5, 1.5, 8, 10));
      Page(p, QRectF(6.5, 4.5, 8, 10));
      break;
    case ToolbarGlyph::Paste:
      p.setBrush(QColor(180, 130, 60));
      p.drawRect(QRectF(1.5, 2.5, 10, 12));
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(4.5, 1.5, 4, 2));
      Page(p, QRectF(7.5, 6.5, 7, 8));
      break;
    case ToolbarGlyph::Undo:
    case ToolbarGlyph::Redo:
      TurnArrow(p, glyph == ToolbarGlyph::Undo);
      break;
    case ToolbarGlyph::MoveUp:
    case ToolbarGlyph::MoveDown: {
      // Three rows of a list with an arrow beside them.
      p.setBrush(QColor(230, 230, 230));
      // For i from 0 to 2, the rows start at y 2.5, 6.5 and 10.5, each 3 pixels high, leaving 1
      // pixel between them.
      for (int i = 0; i < 3; ++i) p.drawRect(QRectF(1.5, 2.5 + 4 * i, 7, 3));
      const bool up = glyph == ToolbarGlyph::MoveUp;
      p.setBrush(QColor(30, 60, 150));
      p.setPen(Qt::NoPen);
      // Up puts the shaft from y 7 to 14 under a head spanning y 2 to 7.5; down puts it from y 2
      // to 9 above a head spanning y 8.5 to 14.
      p.drawRect(QRectF(11, up ? 7 : 2, 2.5, 7));
      QPolygonF head;
      if (up)
        head << QPointF(9, 7.5) << QPointF(15.5, 7.5) << QPointF(12.25, 2);
      else
        head << QPointF(9, 8.5) << QPointF(15.5, 8.5) << QPointF(12.25, 14);
      p.drawPolygon(head);
      break;
    }
    case ToolbarGlyph::Find:
      p.setBrush(QColor(210, 230, 250));
      p.setPen(QPen(QColor(40, 40, 40), 1.5));
      p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
      // The handle is drawn after the lens, so its thicker round-capped stroke lies over the lens
      // outline where they meet.
      p.setPen(QPen(QColor(40, 40, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(9.5, 9.5), QPointF(14.5, 14.5));
      break;
  }
}

}  // namespace

QIcon ToolbarIcon(ToolbarGlyph glyph) {
  QPixmap pixmap(kSize, kSize);
  // QPixmap's contents start uninitialised, so without this fill the undrawn pixels would hold
  // arbitrary data.
  pixmap.fill(Qt::transparent);
  {
    // The painter lives in its own scope so that it ends before the pixmap is turned into the
    // icon.
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    Draw(painter, glyph);
  }
  return QIcon(pixmap);
}

}  // namespace orb
