// Status pictures: the four health icons (30 x 29), the three event severities (20 x 20) and the close cross
// (10 x 10).
#include "canvas.h"

#include <QPainterPath>
#include <QPolygonF>

namespace art {
namespace {

// Picks the strokes that drawMark lays down. Only disc takes one; triangle draws its own dark
// exclamation mark.
enum class Mark { Check, Cross, Exclamation, Question, Info };

// The white sign drawn inside a disc or triangle, scaled to the box.
void drawMark(QPainter &p, const QRectF &box, Mark mark) {
  const qreal w = box.width();
  const qreal h = box.height();
  // The stroke is 14% of the box's width: 3.92 in a box 28 wide, 2.66 in one 19 wide. The floor of
  // 1.6 takes over below a width of about 11.4.
  QPen pen(Qt::white, qMax<qreal>(1.6, w * 0.14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  // Points are fractions of the box added to its corner. With the box 28 wide at (1, 0.5), the
  // check starts at (8.28, 15.06).
  const QPointF o = box.topLeft();
  switch (mark) {
  case Mark::Check:
    p.drawPolyline(QPolygonF({o + QPointF(w * 0.26, h * 0.52), o + QPointF(w * 0.43, h * 0.70),
                              o + QPointF(w * 0.75, h * 0.32)}));
    break;
  case Mark::Cross:
    p.drawLine(o + QPointF(w * 0.32, h * 0.32), o + QPointF(w * 0.68, h * 0.68));
    p.drawLine(o + QPointF(w * 0.68, h * 0.32), o + QPointF(w * 0.32, h * 0.68));
    break;
  case Mark::Exclamation:
    p.drawLine(o + QPointF(w * 0.5, h * 0.24), o + QPointF(w * 0.5, h * 0.58));
    // The round cap makes this point a dot as wide as the stroke.
    p.drawPoint(o + QPointF(w * 0.5, h * 0.76));
    break;
  case Mark::Info:
    p.drawPoint(o + QPointF(w * 0.5, h * 0.26));
    p.drawLine(o + QPointF(w * 0.5, h * 0.44), o + QPointF(w * 0.5, h * 0.76));
    break;
  case Mark::Question: {
    QPainterPath hook;
    hook.moveTo(o + QPointF(w * 0.36, h * 0.36));
    // The two curves meet at (0.64, 0.38), and the second ends at mid-width above the dot.
    hook.cubicTo(o + QPointF(w * 0.36, h * 0.18), o + QPointF(w * 0.66, h * 0.18), o + QPointF(w * 0.64, h * 0.38));
    hook.cubicTo(o + QPointF(w * 0.62, h * 0.50), o + QPointF(w * 0.50, h * 0.48), o + QPointF(w * 0.50, h * 0.60));
    p.drawPath(hook);
    p.drawPoint(o + QPointF(w * 0.5, h * 0.78));
    break;
  }
  }
}

QImage disc(int width, int height, const QColor &color, Mark mark) {
  QImage image = canvas(width, height);
  QPainter p(&image);
  smooth(p);
  // One pixel less than the shorter dimension leaves room for half the outline on either side. For
  // 30 x 29 the side is 28 and the box starts at (1, 0.5).
  const qreal side = qMin(width, height) - 1;
  const QRectF box((width - side) / 2.0, (height - side) / 2.0, side, side);
  p.setPen(QPen(color.darker(140), 1));
  p.setBrush(color);
  p.drawEllipse(box);
  // Comes after the ellipse, which would otherwise cover the sign; drawMark replaces the pen and
  // brush.
  drawMark(p, box, mark);
  return image;
}

QImage triangle(int side, const QColor &color) {
  QImage image = canvas(side, side);
  QPainter p(&image);
  smooth(p);
  // As a qreal, s / 2 keeps the half for an odd side.
  const qreal s = side;
  p.setPen(QPen(color.darker(150), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(color);
  p.drawPolygon(QPolygonF({QPointF(s / 2, 1), QPointF(s - 1, s - 2), QPointF(1, s - 2)}));
  QPen pen(QColor(40, 40, 40), 2, Qt::SolidLine, Qt::RoundCap);
  p.setPen(pen);
  p.drawLine(QPointF(s / 2, s * 0.35), QPointF(s / 2, s * 0.62));
  p.drawPoint(QPointF(s / 2, s * 0.78));
  return image;
}

} // namespace

// Failures are not looked at here; main asks save.ok() once after all the drawing.
void drawStatus(Saver &save) {
  save(disc(30, 29, QColor(24, 160, 40), Mark::Check), QStringLiteral("images/health/ok.png"));
  save(disc(30, 29, QColor(210, 35, 35), Mark::Cross), QStringLiteral("images/health/failure.png"));
  save(disc(30, 29, QColor(235, 160, 0), Mark::Exclamation), QStringLiteral("images/health/warning.png"));
  save(disc(30, 29, QColor(130, 130, 130), Mark::Question), QStringLiteral("images/health/unknown.png"));

  save(disc(20, 20, QColor(40, 160, 60), Mark::Info), QStringLiteral("images/etcdialogicon/eventinfo.png"));
  save(triangle(20, QColor(245, 200, 20)), QStringLiteral("images/etcdialogicon/eventwarning.png"));
  save(disc(20, 20, QColor(210, 35, 35), Mark::Exclamation), QStringLiteral("images/etcdialogicon/eventcritical.png"));

  QImage cross = canvas(10, 10);
  QPainter p(&cross);
  smooth(p);
  p.setPen(QPen(QColor(120, 120, 120), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(1.5, 1.5), QPointF(8.5, 8.5));
  p.drawLine(QPointF(8.5, 1.5), QPointF(1.5, 8.5));
  // The painter would otherwise stay active on the image until the function returns, past the save
  // below.
  p.end();
  save(cross, QStringLiteral("images/cross.png"));
}

} // namespace art
