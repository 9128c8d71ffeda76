// Pictures of the operation pages: the menu arrows (17 x 17), the refresh arrow (25 x 25) and the Utility page's
// four white drawings (tool update, bootable stick, capacity, manage logs).
#include "canvas.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace art {
namespace {

QImage arrowDown(const QColor &color) {
  QImage image = canvas(17, 17);
  QPainter p(&image);
  smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPolygon(QPolygonF({QPointF(2, 5), QPointF(15, 5), QPointF(8.5, 12.5)}));
  return image;
}

// An open circle of the given span with an arrow head at its end, centred on c.
void circularArrow(QPainter &p, const QPointF &c, qreal radius, qreal startDegrees, qreal spanDegrees, qreal width) {
  p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  const QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
  p.drawArc(box, int(startDegrees * 16), int(spanDegrees * 16));
  // The head points along the arc's direction at its end (angles counter-clockwise, y downwards).
  const qreal end = qDegreesToRadians(startDegrees + spanDegrees);
  const QPointF tip(c.x() + radius * qCos(end), c.y() - radius * qSin(end));
  const qreal dir = spanDegrees > 0 ? 1 : -1;
  const QPointF tangent(-qSin(end) * dir, -qCos(end) * dir);
  const QPointF normal(qCos(end), -qSin(end));
  const qreal head = width * 1.8;
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({tip + tangent * head * 1.2, tip + normal * head, tip - normal * head}));
}

QImage refresh() {
  return drawn(25, 25, [](QPainter &p) { circularArrow(p, QPointF(12.5, 12.5), 8, 90, 280, 2.4); });
}

QImage toolsUpdate() {
  return drawn(256, 256, [](QPainter &p) {
    circularArrow(p, QPointF(128, 128), 90, 100, 150, 18);
    circularArrow(p, QPointF(128, 128), 90, 280, 150, 18);
  });
}

QImage bootStick() {
  QImage image = canvas(330, 330);
  QPainter p(&image);
  smooth(p);
  p.translate(165, 165);
  p.rotate(-45);
  p.setPen(QPen(Qt::white, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(-50, -40, 100, 170), 16, 16); // body
  p.drawRect(QRectF(-32, -110, 64, 70));                  // plug
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(-18, -92, 12, 14));
  p.drawRect(QRectF(6, -92, 12, 14));
  p.drawEllipse(QPointF(0, 80), 10, 10);
  return image;
}

QImage capacityDisk() {
  QImage image = canvas(330, 330);
  QPainter p(&image);
  smooth(p);
  QPen pen(Qt::white, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  // A cylinder: top ellipse, sides and the lower rim.
  const QRectF top(40, 50, 180, 60);
  p.drawEllipse(top);
  p.drawLine(QPointF(40, 80), QPointF(40, 230));
  p.drawLine(QPointF(220, 80), QPointF(220, 230));
  p.drawArc(QRectF(40, 200, 180, 60), 180 * 16, 180 * 16);
  p.drawArc(QRectF(40, 130, 180, 60), 180 * 16, 180 * 16);
  // The plus in a circle, over the lower right, on a cleared ring so the cylinder's lines stop short of it.
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(240, 240), 62, 62);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(240, 240), 52, 52);
  p.drawLine(QPointF(240, 212), QPointF(240, 268));
  p.drawLine(QPointF(212, 240), QPointF(268, 240));
  return image;
}

QImage manageLogs() {
  QImage image = canvas(200, 200);
  QPainter p(&image);
  smooth(p);
  drawFittedText(p, QRectF(0, 4, 200, 34), QStringLiteral("Manage Logs"), Qt::white, 26, true);
  QPen pen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  QPainterPath sheet;
  sheet.moveTo(50, 52);
  sheet.lineTo(120, 52);
  sheet.lineTo(145, 77);
  sheet.lineTo(145, 188);
  sheet.lineTo(50, 188);
  sheet.closeSubpath();
  p.drawPath(sheet);
  p.drawPolyline(QPolygonF({QPointF(120, 52), QPointF(120, 77), QPointF(145, 77)}));
  p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
  for (int line = 0; line < 5; ++line)
    p.drawLine(QPointF(64, 95 + line * 18), QPointF(line == 4 ? 100 : 130, 95 + line * 18));
  // The pen, across the sheet's lower right corner.
  p.save();
  p.translate(150, 150);
  p.rotate(45);
  p.setPen(QPen(Qt::white, 3));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(-8, -50, 16, 70));
  p.drawPolygon(QPolygonF({QPointF(-8, 22), QPointF(8, 22), QPointF(0, 40)}));
  p.restore();
  return image;
}

} // namespace

void drawUtilities(Saver &save) {
  save(arrowDown(Qt::white), QStringLiteral("images/operationtabicon/triangle.png"));
  save(arrowDown(QColor(70, 170, 70)), QStringLiteral("images/operationtabicon/greentriangle.png"));
  save(arrowDown(QColor(220, 150, 150)), QStringLiteral("images/operationtabicon/orangetriangle.png"));
  save(refresh(), QStringLiteral("images/operationtabicon/refresh.png"));
  save(toolsUpdate(), QStringLiteral("images/operationtabicon/toolsupdate.png"));
  save(bootStick(), QStringLiteral("images/operationtabicon/boot.png"));
  save(capacityDisk(), QStringLiteral("images/operationtabicon/orrindale.png"));
  save(manageLogs(), QStringLiteral("images/operationtabicon/managelogs.png"));
}

} // namespace art
