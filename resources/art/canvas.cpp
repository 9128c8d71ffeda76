/*
 * Creates blank pictures, sets up painters, draws text that shrinks to a box's width, and writes
 * finished pictures to disk. A picture starts transparent and premultiplied for painting, and is
 * converted to plain ARGB only on saving. Saving creates the target folder first and reports
 * failure through its result and stderr.
 */
#include "canvas.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImageWriter>
#include <cstdio>

namespace art {

QImage canvas(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so it must be cleared before painting.
  image.fill(Qt::transparent);
  return image;
}

void smooth(QPainter &painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

void drawFittedText(QPainter &painter, const QRectF &box, const QString &text, const QColor &color, int maxPixels,
                    bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(bold);
  // Tries whole sizes downwards; if even 5 pixels is too wide, the text is drawn at 5.
  for (int pixels = maxPixels; pixels >= 5; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetricsF(font).horizontalAdvance(text) <= box.width())
      break;
  }
  painter.save();
  painter.setFont(font);
  painter.setPen(color);
  painter.drawText(box, Qt::AlignCenter, text);
  painter.restore();
}

bool save(const QImage &image, const QString &root, const QString &relativePath) {
  const QString path = root + QLatin1Char('/') + relativePath;
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    std::fprintf(stderr, "cannot create the folder of %s\n", qPrintable(path));
    return false;
  }
  QImageWriter writer(path);
  // The icon format keeps 32-bit colour only from a non-premultiplied picture.
  if (!writer.write(image.convertToFormat(QImage::Format_ARGB32))) {
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
  }
  return true;
}

} // namespace art
