// Draws every picture of the program into the resources folder given as the only argument.
// Run by hand after a change of the drawings (QT_QPA_PLATFORM=offscreen): drev_draw_art <resources dir>
#include "canvas.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <resources dir>\n", argv[0]);
    return 2;
  }
  art::Saver save(QString::fromLocal8Bit(argv[1]));
  art::drawDrives(save);
  art::drawStatus(save);
  art::drawWindow(save);
  art::drawUtilities(save);
  return save.ok() ? 0 : 1;
}
