// Every picture the windows name loads from the embedded resources at the size the windows lay out for it.
#include <QDirIterator>
#include <QImage>
#include <QSet>
#include <QSize>
#include <QtTest>

namespace {

// The path is the full resource path in the list allPictures() returns, but in that function's own
// table it is still relative to root. The size is the exact pixel size that loadsAtItsSize()
// demands.
struct Picture {
  QString path;
  QSize size;
};

// File names are appended directly to these entries, so each must end with a slash.
const QStringList kDriveFolders = {QStringLiteral(":/images/images/detaildialogicon/"),
                                   QStringLiteral(":/images/images/testresultdialogicon/"),
                                   QStringLiteral(":/images/images/diskwidgeticon/")};
const QStringList kFamilies = {"Vantrel.png", "Harlune.png",  "Zelix.png",       "Quor.png",
                               "Tessaly.png", "Tessaly-Pro.png", "Orbrenne.png", "Orbrenne-AI.png",
                               "Dunmir.png",  "GenericHDD.png", "GenericSSD.png"};
const QStringList kHealth = {"ok.png", "failure.png", "warning.png", "unknown.png"};

// Both the size test and the embedding test work from this list, so a picture added to the
// resources needs an entry here too. Each drive folder gives 11 family and 4 health pictures, 45
// in all; two crosses and the 35 entries of the table bring the list to 82.
QList<Picture> allPictures() {
  QList<Picture> pictures;
  // The drive and health pictures of the details dialog, the test result dialog and the tiles; the two dialogs
  // also have a close cross.
  for (const QString &folder : kDriveFolders) {
    for (const QString &name : kFamilies)
      pictures.append({folder + name, {64, 64}});
    for (const QString &name : kHealth)
      pictures.append({folder + name, {30, 29}});
    if (!folder.contains(QLatin1String("diskwidgeticon")))
      pictures.append({folder + QStringLiteral("cross.png"), {10, 10}});
  }
  const QString root = QStringLiteral(":/images/images/");
  const QList<Picture> named = {
      {"etcdialogicon/cross.png", {10, 10}},
      {"etcdialogicon/driveicon.png", {60, 80}},
      {"etcdialogicon/eventinfo.png", {20, 20}},
      {"etcdialogicon/eventwarning.png", {20, 20}},
      {"etcdialogicon/eventcritical.png", {20, 20}},
      {"operationdialogicon/wallpaper.png", {970, 606}},
      {"notificationdialogicon/wallpaper.png", {970, 606}},
      {"drevanemainwindowicon/greenwallpaper.png", {1040, 2048}},
      {"drevanemainwindowicon/orangewallpaper.png", {1040, 2048}},
      {"drevanemainwindowicon/application.ico", {48, 48}},
      {"consumericon/logo.png", {180, 60}},
      {"consumericon/heart.png", {24, 24}},
      {"consumericon/advanced.png", {24, 24}},
      {"consumericon/erase.png", {24, 24}},
      {"consumericon/utilities.png", {24, 24}},
      {"consumericon/themegreen/minimize.png", {29, 20}},
      {"consumericon/themegreen/minimize_hover.png", {29, 20}},
      {"consumericon/themegreen/exit.png", {29, 20}},
      {"consumericon/themegreen/exit_hover.png", {29, 20}},
      {"consumericon/themegreen/theme.png", {250, 150}},
      {"consumericon/themeorange/minimize.png", {29, 20}},
      {"consumericon/themeorange/minimize_hover.png", {29, 20}},
      {"consumericon/themeorange/exit.png", {29, 20}},
      {"consumericon/themeorange/exit_hover.png", {29, 20}},
      {"consumericon/themeorange/theme.png", {250, 150}},
      {"settingswidgeticon/greentheme.png", {150, 150}},
      {"settingswidgeticon/orangetheme.png", {150, 150}},
      {"operationtabicon/triangle.png", {17, 17}},
      {"operationtabicon/greentriangle.png", {17, 17}},
      {"operationtabicon/orangetriangle.png", {17, 17}},
      {"operationtabicon/refresh.png", {25, 25}},
      {"operationtabicon/toolsupdate.png", {256, 256}},
      {"operationtabicon/boot.png", {330, 330}},
      {"operationtabicon/orrindale.png", {330, 330}},
      {"operationtabicon/managelogs.png", {200, 200}},
  };
  // The prefix makes these paths the same text that the directory iterator gives in
  // embedsOnlyNamedPictures(), which compares them as plain strings.
  for (const Picture &picture : named)
    pictures.append({root + picture.path, picture.size});
  return pictures;
}

} // namespace

class PicturesTest : public QObject {
  Q_OBJECT

private slots:
  // Qt Test calls this first and then runs loadsAtItsSize() once for each row. The path serves as
  // the row name, so a failure names its picture.
  void loadsAtItsSize_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const Picture &picture : allPictures())
      QTest::newRow(qPrintable(picture.path)) << picture.path << picture.size;
  }

  void loadsAtItsSize() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    // A null image has an empty size, so without this check a missing picture would be reported as
    // a wrong size.
    QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(" does not load")));
    QCOMPARE(image.size(), size);
  }

  // Nothing is embedded that the windows do not name, so a misspelt alias cannot hide beside the right one.
  void embedsOnlyNamedPictures() {
    QSet<QString> named;
    for (const Picture &picture : allPictures())
      named.insert(picture.path);
    QSet<QString> embedded;
    // The search takes files from all levels below the prefix and leaves out the folders
    // themselves, which the list does not name.
    QDirIterator it(QStringLiteral(":/images"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
      embedded.insert(it.next());
    // The two differences are checked separately so that a failure shows the paths concerned. A
    // misspelt alias is in both, but QCOMPARE leaves the test at the first failure, so the wrong
    // name is the one reported.
    QCOMPARE(embedded - named, QSet<QString>());
    QCOMPARE(named - embedded, QSet<QString>());
  }

  // A tile must tell the families apart: no two family or generic pictures are the same.
  void familyPicturesDiffer() {
    for (const QString &folder : kDriveFolders) {
      // Starting b after a compares each pair once and no picture with itself: 11 families make 55
      // pairs in a folder.
      for (int a = 0; a < kFamilies.size(); ++a)
        for (int b = a + 1; b < kFamilies.size(); ++b)
          QVERIFY2(QImage(folder + kFamilies[a]) != QImage(folder + kFamilies[b]),
                   qPrintable(folder + kFamilies[a] + QStringLiteral(" equals ") + kFamilies[b]));
    }
  }

  // The wallpapers are dark with the theme's light near the top; the logo is light on a transparent ground.
  void wallpapersAndLogoLookRight() {
    struct Wall {
      const char *path;
      bool greenLight;
    };
    for (const Wall &wall : {Wall{":/images/images/drevanemainwindowicon/greenwallpaper.png", true},
                             Wall{":/images/images/drevanemainwindowicon/orangewallpaper.png", false}}) {
      const QImage image(QString::fromLatin1(wall.path));
      // The middle of the last row stands for the dark ground; at 1040 by 2048 that is the pixel
      // (520, 2047).
      const QColor bottom = image.pixelColor(image.width() / 2, image.height() - 1);
      QVERIFY2(bottom.lightness() < 40, wall.path);
      qint64 red = 0;
      qint64 green = 0;
      // Summing the whole row keeps a single odd pixel from deciding the hue.
      for (int x = 0; x < image.width(); ++x) {
        const QColor top = image.pixelColor(x, 10);
        red += top.red();
        green += top.green();
      }
      // Green light must be more than twice as strong as red. Orange has a good deal of green in
      // it, so there red only has to exceed it.
      QVERIFY2(wall.greenLight ? green > 2 * red : red > green, wall.path);
    }
    const QImage logo(QStringLiteral(":/images/images/consumericon/logo.png"));
    QCOMPARE(logo.pixelColor(0, 0).alpha(), 0);
    int white = 0;
    for (int y = 0; y < logo.height(); ++y)
      for (int x = 0; x < logo.width(); ++x)
        white += logo.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
    // The comparison includes alpha, so only fully opaque, pure white pixels count, not the
    // softened edges of the letters. The threshold is 200 of the 10800 pixels of a 180 by 60 logo.
    QVERIFY(white > 200);
  }

  // The dialogs' strips show the top-left corner of the main window's green wallpaper, unscaled.
  void dialogWallpaperIsTheWindowsCorner() {
    const QImage window(QStringLiteral(":/images/images/drevanemainwindowicon/greenwallpaper.png"));
    for (const char *path : {":/images/images/operationdialogicon/wallpaper.png",
                             ":/images/images/notificationdialogicon/wallpaper.png"}) {
      const QImage strip(QString::fromLatin1(path));
      // Images of different formats compare as unequal even when they look alike, so both sides
      // are converted first. The 970 by 606 strip fits inside the 1040 by 2048 window picture.
      QVERIFY2(strip.convertToFormat(QImage::Format_RGB32) ==
                   window.copy(QRect(QPoint(0, 0), strip.size())).convertToFormat(QImage::Format_RGB32),
               path);
    }
  }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
