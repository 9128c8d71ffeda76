// Drive pictures: one per product family, the maker's other family and the two generic drives (64 x 64), and the
// about box's drive (60 x 80). Each family has its own shape and colour and carries its name.
#include "canvas.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace art {
namespace {

enum class Shape { Hdd35, Hdd25, Ssd, Stick, Portable };

// Body and accent are the base colours; the drawing functions derive gradients and outlines from
// them. The file field is the picture's name without folder or extension, kept apart from the name
// painted under the drive.
struct DriveArt {
  const char *file;
  const char *name;
  Shape shape;
  QColor body;
  QColor accent;
};

// The platter scales with the body, so the same code serves the 64 x 64 pictures and the larger
// about box drive. The arm's foot and the screws keep fixed pixel distances from the edges.
void drawHdd(QPainter &p, const QRectF &body, const DriveArt &art) {
  QLinearGradient shade(body.topLeft(), body.bottomRight());
  shade.setColorAt(0, art.body.lighter(130));
  shade.setColorAt(1, art.body.darker(140));
  p.setPen(QPen(art.body.darker(200), 1));
  p.setBrush(shade);
  p.drawRoundedRect(body, 3, 3);
  // Platter and head arm.
  const QPointF centre(body.center().x(), body.top() + body.height() * 0.45);
  // For the 44 x 49 body this is 14.96, around a centre at (32, 23.05), which leaves room below
  // the platter for the arm's foot.
  const qreal radius = body.width() * 0.34;
  p.setBrush(QColor(225, 228, 232));
  p.setPen(QPen(QColor(90, 90, 100), 1));
  p.drawEllipse(centre, radius, radius);
  p.setBrush(art.accent);
  p.drawEllipse(centre, radius * 0.28, radius * 0.28);
  p.setPen(QPen(art.accent.darker(150), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(body.right() - 4, body.bottom() - 8), centre + QPointF(radius * 0.55, -radius * 0.45));
  // Screws in the corners.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 40));
  for (const QPointF &c : {body.topLeft() + QPointF(3, 3), body.topRight() + QPointF(-3, 3),
                           body.bottomLeft() + QPointF(3, -3), body.bottomRight() + QPointF(-3, -3)})
    p.drawEllipse(c, 1.2, 1.2);
}

// Layers are painted from back to front: case, label, stripe, pins. For the 48 x 38 body the
// label's lower edge is pulled up by 17.1, so it runs from y 13 to 28.9, clear of the pins at y
// 42.
void drawSsd(QPainter &p, const QRectF &body, const DriveArt &art) {
  p.setPen(QPen(art.body.darker(200), 1));
  QLinearGradient shade(body.topLeft(), body.bottomLeft());
  shade.setColorAt(0, art.body.lighter(120));
  shade.setColorAt(1, art.body.darker(130));
  p.setBrush(shade);
  p.drawRoundedRect(body, 4, 4);
  // A label panel with a stripe in the accent colour.
  const QRectF label = body.adjusted(5, 5, -5, -body.height() * 0.45);
  p.setBrush(QColor(245, 245, 245));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(label, 2, 2);
  p.setBrush(art.accent);
  p.drawRect(QRectF(label.left(), label.bottom() - 4, label.width(), 4));
  // Connector pins on the lower edge.
  p.setBrush(QColor(212, 175, 55));
  // For a body from x 8 to 56 the pins start at 16, 20 and so on up to 44, eight in all.
  for (qreal x = body.left() + 8; x < body.right() - 8; x += 4)
    p.drawRect(QRectF(x, body.bottom() - 4, 2, 3));
}

// The packages lie at fixed offsets, the last ending 48 pixels from the left edge, and the notch
// begins 6 pixels from the right, so a board narrower than 54 pixels would make them overlap.
void drawStick(QPainter &p, const QRectF &body, const DriveArt &art) {
  p.setPen(QPen(art.body.darker(200), 1));
  p.setBrush(art.body);
  p.drawRect(body);
  // Gold fingers on the left, memory packages along the board, the notch hole on the right.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(212, 175, 55));
  for (qreal y = body.top() + 2; y < body.bottom() - 2; y += 3)
    p.drawRect(QRectF(body.left(), y, 4, 2));
  p.setBrush(QColor(30, 30, 30));
  for (int i = 0; i < 3; ++i)
    p.drawRect(QRectF(body.left() + 9 + i * 14, body.top() + 3, 11, body.height() - 6));
  // Paints over the first of the three dark packages, so the accent colour marks that one.
  p.setBrush(art.accent);
  p.drawRect(QRectF(body.left() + 9, body.top() + 3, 11, body.height() - 6));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(body.right() - 4, body.center().y()), 2, 2);
}

void drawPortable(QPainter &p, const QRectF &body, const DriveArt &art) {
  QPainterPath path;
  path.addRoundedRect(body, 9, 9);
  QLinearGradient shade(body.topLeft(), body.bottomRight());
  shade.setColorAt(0, art.body.lighter(150));
  shade.setColorAt(1, art.body.darker(150));
  p.setPen(QPen(art.body.darker(220), 1));
  p.setBrush(shade);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(art.accent);
  p.drawEllipse(QPointF(body.right() - 7, body.bottom() - 7), 2.5, 2.5);
  p.setPen(QPen(art.accent, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(body.left() + 8, body.top() + 9), QPointF(body.right() - 8, body.top() + 9));
}

// Every body ends at y 50 or higher up, which keeps it clear of the name's box starting at y 51.
// Names too wide for 64 pixels at size 11 are drawn smaller.
QImage drawDrive(const DriveArt &art) {
  QImage image = canvas(64, 64);
  QPainter p(&image);
  smooth(p);
  switch (art.shape) {
  case Shape::Hdd35: drawHdd(p, QRectF(10, 1, 44, 49), art); break;
  case Shape::Hdd25: drawHdd(p, QRectF(14, 6, 36, 42), art); break;
  case Shape::Ssd: drawSsd(p, QRectF(8, 8, 48, 38), art); break;
  case Shape::Stick: drawStick(p, QRectF(3, 16, 58, 20), art); break;
  case Shape::Portable: drawPortable(p, QRectF(12, 3, 40, 46), art); break;
  }
  drawFittedText(p, QRectF(0, 51, 64, 13), QString::fromLatin1(art.name), Qt::white, 11, true);
  return image;
}

} // namespace

// The save parameter is the Saver, which hides the free function of that name. A failed write does
// not stop the loop; the Saver remembers it for its ok().
void drawDrives(Saver &save) {
  const DriveArt drives[] = {
      {"Vantrel", "Vantrel", Shape::Hdd35, QColor(40, 80, 160), QColor(120, 170, 255)},
      {"Harlune", "Harlune", Shape::Hdd25, QColor(20, 120, 120), QColor(90, 220, 200)},
      {"Zelix", "Zelix", Shape::Ssd, QColor(100, 50, 150), QColor(200, 120, 255)},
      {"Quor", "Quor", Shape::Hdd35, QColor(150, 30, 40), QColor(255, 120, 110)},
      {"Tessaly", "Tessaly", Shape::Ssd, QColor(200, 110, 20), QColor(255, 200, 80)},
      {"Tessaly-Pro", "Tessaly Pro", Shape::Ssd, QColor(60, 60, 60), QColor(255, 150, 20)},
      {"Orbrenne", "Orbrenne", Shape::Stick, QColor(20, 110, 40), QColor(140, 230, 120)},
      {"Orbrenne-AI", "Orbrenne AI", Shape::Stick, QColor(20, 40, 110), QColor(0, 220, 255)},
      {"Dunmir", "Dunmir", Shape::Portable, QColor(110, 110, 120), QColor(70, 200, 255)},
      {"GenericHDD", "HDD", Shape::Hdd35, QColor(120, 125, 130), QColor(180, 185, 190)},
      {"GenericSSD", "SSD", Shape::Ssd, QColor(120, 125, 130), QColor(180, 185, 190)},
  };
  for (const DriveArt &art : drives)
    save(drawDrive(art), QStringLiteral("images/drives/%1.png").arg(QString::fromLatin1(art.file)));

  // The about box's drive: a hard disk seen from above, without a name.
  QImage about = canvas(60, 80);
  QPainter p(&about);
  smooth(p);
  // drawHdd reads only the two colours, so the empty strings and the shape given here have no
  // effect.
  drawHdd(p, QRectF(4, 4, 52, 72), {"", "", Shape::Hdd35, QColor(90, 95, 100), QColor(24, 194, 0)});
  // The painter would otherwise stay active on the picture until the function returns, so painting
  // is ended before saving.
  p.end();
  save(about, QStringLiteral("images/etcdialogicon/driveicon.png"));
}

} // namespace art
