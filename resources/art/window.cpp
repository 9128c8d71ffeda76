// Pictures of the main window: the two wallpapers (1040 x 2048) and the dialogs' corner of the green one (970 x 606),
// the maker's logo wordmark (180 x 60), the title-bar buttons of both themes (29 x 20), the orange tabs' icons
// (24 x 24) and the program icon. The theme previews are grabs of the main pages, made by drev_draw_previews.
#include "canvas.h"

#include <QFont>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>

namespace art {
namespace {

struct Theme {
  const char *folder;
  QColor light;  // particles, hover backgrounds
  QColor header; // gradient start of the header bar
};

const Theme kGreen{"green", QColor(60, 255, 40), QColor(15, 126, 0)};
const Theme kOrange{"orange", QColor(255, 120, 30), QColor(241, 86, 34)};

// The main window repeats its wallpaper, so the picture covers the window's largest size (1040 wide, up to 2048
// high) and no repeat ever shows.
constexpr int kWallWidth = 1040;
constexpr int kWallHeight = 2048;
// Depth of the bright particle band: the top of the picture, behind the header and the first tiles.
constexpr qreal kBand = 606.0;

void particle(QPainter &p, const QPointF &centre, qreal radius, QColor core) {
  QRadialGradient spot(centre, radius * 2.5);
  spot.setColorAt(0, core);
  spot.setColorAt(1, Qt::transparent);
  p.setBrush(spot);
  p.drawEllipse(centre, radius * 2.5, radius * 2.5);
}

// Light particles on black, dense and bright near the top and thinning out downwards without an edge: the band's
// density falls off smoothly past its depth, and a faint dust covers the whole height. A fixed seed keeps the
// picture the same from run to run.
QImage wallpaper(const QColor &light, quint32 seed) {
  QImage image(kWallWidth, kWallHeight, QImage::Format_ARGB32_Premultiplied);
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
  // Particles at y = depth^2 * kWallHeight: the density falls as 1/sqrt(y) over the whole height; the brightness
  // follows the depth within the band and stays at the faint floor below it.
  const qreal reach = std::sqrt(kWallHeight / kBand);
  const int count = int(900 * reach * kWallWidth / 970.0);
  for (int i = 0; i < count; ++i) {
    const qreal x = random.bounded(qreal(kWallWidth));
    const qreal depth = random.bounded(1.0) * reach; // 1 at the band's lower edge
    const qreal y = depth * depth * kBand;
    const qreal near = qMax<qreal>(0.0, 1.0 - depth);
    const qreal radius = 0.6 + random.bounded(1.0) * (depth < 0.3 ? 7.0 : 3.0) * near;
    QColor core = light.lighter(100 + random.bounded(60));
    core.setAlphaF(qBound(0.08, near * (0.4 + random.bounded(0.6)), 1.0));
    particle(p, QPointF(x, y), radius, core);
  }
  // The dust: small dim particles spread evenly, so the lower part of a tall window is not dead black.
  for (int i = 0; i < 1400; ++i) {
    const QPointF centre(random.bounded(qreal(kWallWidth)), random.bounded(qreal(kWallHeight)));
    QColor core = light.darker(110 + random.bounded(80));
    core.setAlphaF(0.12 + random.bounded(0.25));
    particle(p, centre, 0.5 + random.bounded(1.2), core);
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
    save(wall, QStringLiteral("images/wallpaper/window_%1.png").arg(name));
    // The dialogs' strips show the top-left corner of the same picture at the size their forms were laid out for.
    if (theme == &kGreen)
      save(wall.copy(0, 0, 970, 606), QStringLiteral("images/wallpaper/green.png"));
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
