// Shared pieces of the drawing program: a transparent canvas, fitted text and saving under the resources folder.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace art {

// Transparent ARGB picture of the given size.
QImage canvas(int width, int height);

// A painter with antialiasing for shapes and text.
void smooth(QPainter &painter);

// A transparent picture of the given size painted by draw(QPainter &) with antialiasing.
template <typename Draw> QImage drawn(int width, int height, Draw draw) {
  QImage image = canvas(width, height);
  QPainter painter(&image);
  smooth(painter);
  draw(painter);
  return image;
}

// DejaVu Sans at the largest pixel size (up to maxPixels) that lets the text fit the box's width.
void drawFittedText(QPainter &painter, const QRectF &box, const QString &text, const QColor &color, int maxPixels,
                    bool bold = false);

// Writes the picture as <root>/<relativePath>; false (with a message) when it cannot be written.
bool save(const QImage &image, const QString &root, const QString &relativePath);

// Keeps the first failure of a run of saves.
class Saver {
public:
  explicit Saver(QString root) : root_(std::move(root)) {}
  void operator()(const QImage &image, const QString &relativePath) {
    ok_ = save(image, root_, relativePath) && ok_;
  }
  bool ok() const { return ok_; }

private:
  QString root_;
  bool ok_ = true;
};

// The groups of pictures; each writes its files through the saver.
void drawDrives(Saver &save);
void drawStatus(Saver &save);
void drawWindow(Saver &save);
void drawUtilities(Saver &save);

} // namespace art
