// The shared title font and colour texts of the themes.
#include "guistyles.h"

QFont dialog_Title_Font()
{
    QFont font(QString::fromLatin1(DIALOG_TITLE_FONT_FAMILY), DIALOG_TITLE_FONT_POINT_SIZE);
    font.setWeight(DIALOG_TITLE_FONT_WEIGHT);
    return font;
}

QString rgb_Text(QRgb colour)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}
