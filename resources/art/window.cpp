// Pictures of the main window: the two wallpapers (970 x 606), the maker's logo wordmark (180 x 60), the title-bar buttons
// of both themes (29 x 20), the theme previews (250 x 150), the orange tabs' icons (24 x 24) and the program icon.
#include "canvas.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace art {
namespace {

struct Theme {
  const char *folder;
  QColor light;  // particles, hover backgrounds
  QColor header; // gradient start of the header bar
  QColor tab;    // selected tab
};

const Theme kGreen{"green", QColor(60, 255, 40), QColor(15, 126, 0), QColor(9, 79, 0)};
const Theme kOrange{"orange", QColor(255, 120, 30), QColor(241, 86, 34), QColor(151, 41, 4)};

// Light particles on black, dense and bright near the top and fading downwards; a fixed seed keeps the picture
// the same from run to run.
QImage wallpaper(const QColor &light, quint32 seed) {
  QImage image(970, 606, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  QPainter p(&image);
  smooth(p);
  p.setPen(Qt::NoPen);
  QRandomGenerator random(seed);
  QRadialGradient glow(QPointF(300, -40), 520);
  QColor haze = light;
  haze.setAlpha(70);
  glow.setColorAt(0, haze);
  glow.setColorAt(1, Qt::transparent);
  p.setBrush(glow);
  p.drawRect(image.rect());
  for (int i = 0; i < 900; ++i) {
    const qreal x = random.bounded(970.0);
    const qreal depth = random.bounded(1.0);
    const qreal y = depth * depth * 606.0;
    const qreal radius = 0.6 + random.bounded(1.0) * (depth < 0.3 ? 7.0 : 3.0) * (1.0 - depth);
    QColor core = light.lighter(100 + random.bounded(60));
    core.setAlphaF(qBound(0.08, (1.0 - depth) * (0.4 + random.bounded(0.6)), 1.0));
    QRadialGradient spot(QPointF(x, y), radius * 2.5);
    spot.setColorAt(0, core);
    spot.setColorAt(1, Qt::transparent);
    p.setBrush(spot);
    p.drawEllipse(QPointF(x, y), radius * 2.5, radius * 2.5);
  }
  return image;
}

QImage logo() {
  QImage image = canvas(180, 60);
  QPainter p(&image);
  smooth(p);
  // A small drive ring before the wordmark.
  p.setPen(QPen(Qt::white, 3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(22, 30), 13, 13);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(22, 30), 3, 3);
  drawFittedText(p, QRectF(42, 8, 134, 44), QStringLiteral("Vornake"), Qt::white, 30, true);
  return image;
}

enum class Button { Minimise, Close };

QImage titleButton(Button kind, const QColor *hover) {
  QImage image = canvas(29, 20);
  QPainter p(&image);
  smooth(p);
  if (hover) {
    p.setPen(Qt::NoPen);
    p.setBrush(kind == Button::Close ? QColor(220, 40, 30) : *hover);
    p.drawRect(image.rect());
  }
  p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
  if (kind == Button::Minimise) {
    p.drawLine(QPointF(9.5, 13.5), QPointF(19.5, 13.5));
  } else {
    p.drawLine(QPointF(10, 5.5), QPointF(19, 14.5));
    p.drawLine(QPointF(19, 5.5), QPointF(10, 14.5));
  }
  return image;
}

// A small drawing of the main page in a theme: header with wordmark, four tabs, two drive tiles.
QImage preview(const Theme &theme, const QImage &wall) {
  QImage image(250, 150, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  smooth(p);
  p.drawImage(QRectF(0, 0, 250, 150), wall, QRectF(0, 0, 485, 303));
  QLinearGradient header(0, 0, 250, 0);
  header.setColorAt(0, theme.header);
  header.setColorAt(1, Qt::transparent);
  p.fillRect(QRectF(0, 0, 250, 40), header);
  drawFittedText(p, QRectF(6, 4, 70, 16), QStringLiteral("Drevane"), Qt::white, 12, true);
  p.setPen(QPen(Qt::white, 1));
  p.drawLine(QPointF(232, 7), QPointF(237, 7));
  p.drawLine(QPointF(241, 4), QPointF(246, 9));
  p.drawLine(QPointF(246, 4), QPointF(241, 9));
  for (int tab = 0; tab < 4; ++tab) {
    const QRectF box(4 + tab * 40, 26, 38, 12);
    if (tab == 0)
      p.fillRect(box, theme.tab);
    drawFittedText(p, box, QStringList{QStringLiteral("Health"), QStringLiteral("Advanced"), QStringLiteral("Erase"),
                                       QStringLiteral("Utility")}[tab],
                   Qt::white, 7);
  }
  p.fillRect(QRectF(0, 40, 250, 110), Qt::black);
  for (int tile = 0; tile < 2; ++tile) {
    const qreal top = 48 + tile * 48;
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(tile == 0 ? QColor(50, 50, 50) : QColor(0, 0, 0));
    p.drawRect(QRectF(6, top, 238, 42));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 125, 130));
    p.drawRoundedRect(QRectF(12, top + 8, 20, 26), 2, 2);
    p.setBrush(QColor(200, 200, 200));
    for (int bar = 0; bar < 3; ++bar)
      p.drawRect(QRectF(42 + bar * 50, top + 14, 36, 4));
    p.setBrush(theme.light.darker(110));
    p.drawRoundedRect(QRectF(196, top + 10, 40, 10), 3, 3);
    p.setBrush(QColor(24, 160, 40));
    p.drawEllipse(QPointF(180, top + 21), 6, 6);
  }
  return image;
}

enum class TabIcon { Heart, Advanced, Erase, Utilities };

QImage tabIcon(TabIcon kind) {
  QImage image = canvas(24, 24);
  QPainter p(&image);
  smooth(p);
  QPen pen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  switch (kind) {
  case TabIcon::Heart: {
    QPainterPath heart;
    heart.moveTo(12, 20);
    heart.cubicTo(2, 13, 2, 5, 7.5, 4.5);
    heart.cubicTo(10, 4.3, 11.5, 6, 12, 7.5);
    heart.cubicTo(12.5, 6, 14, 4.3, 16.5, 4.5);
    heart.cubicTo(22, 5, 22, 13, 12, 20);
    p.setBrush(Qt::white);
    p.drawPath(heart);
    break;
  }
  case TabIcon::Advanced: // sliders
    for (int i = 0; i < 3; ++i) {
      const qreal y = 5 + i * 7;
      p.drawLine(QPointF(3, y), QPointF(21, y));
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(i == 1 ? 15 : 8, y), 2.2, 2.2);
    }
    break;
  case TabIcon::Erase: { // an eraser over a line
    QPainterPath eraser;
    eraser.addRoundedRect(QRectF(-5, -4, 14, 8), 1.5, 1.5);
    p.save();
    p.translate(11, 11);
    p.rotate(-40);
    p.setBrush(Qt::white);
    p.drawPath(eraser);
    p.restore();
    p.drawLine(QPointF(3, 21), QPointF(21, 21));
    break;
  }
  case TabIcon::Utilities: { // a spanner
    p.drawLine(QPointF(6, 18), QPointF(14, 10));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16.5, 7.5), 4, 4);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPoint(QPointF(5, 19));
    break;
  }
  }
  return image;
}

// The program icon: a green disc with a white drive ring.
QImage programIcon() {
  QImage image = canvas(48, 48);
  QPainter p(&image);
  smooth(p);
  QRadialGradient fill(QPointF(18, 16), 34);
  fill.setColorAt(0, QColor(60, 230, 40));
  fill.setColorAt(1, QColor(10, 100, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawEllipse(QRectF(1, 1, 46, 46));
  p.setPen(QPen(Qt::white, 4));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(24, 24), 13, 13);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(24, 24), 4, 4);
  return image;
}

} // namespace

void drawWindow(Saver &save) {
  for (const Theme *theme : {&kGreen, &kOrange}) {
    const QString name = QString::fromLatin1(theme->folder);
    const QImage wall = wallpaper(theme->light, theme == &kGreen ? 970606u : 606970u);
    save(wall, QStringLiteral("images/wallpaper/%1.png").arg(name));
    save(preview(*theme, wall), QStringLiteral("images/preview/%1.png").arg(name));
    const QString folder = QStringLiteral("images/consumericon/theme%1/").arg(name);
    save(titleButton(Button::Minimise, nullptr), folder + QStringLiteral("minimize.png"));
    save(titleButton(Button::Minimise, &theme->header), folder + QStringLiteral("minimize_hover.png"));
    save(titleButton(Button::Close, nullptr), folder + QStringLiteral("exit.png"));
    save(titleButton(Button::Close, &theme->header), folder + QStringLiteral("exit_hover.png"));
  }
  save(logo(), QStringLiteral("images/consumericon/logo.png"));
  save(tabIcon(TabIcon::Heart), QStringLiteral("images/consumericon/heart.png"));
  save(tabIcon(TabIcon::Advanced), QStringLiteral("images/consumericon/advanced.png"));
  save(tabIcon(TabIcon::Erase), QStringLiteral("images/consumericon/erase.png"));
  save(tabIcon(TabIcon::Utilities), QStringLiteral("images/consumericon/utilities.png"));
  save(programIcon(), QStringLiteral("images/drevanemainwindowicon/application.ico"));
}

} // namespace art
