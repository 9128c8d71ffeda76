#pragma once
// Whether the texts of a built window fit the widgets its form gives them: labels (one line, word
// wrapped, rich text), buttons, tabs and table headers, measured with the widget's own font against
// its geometry after layout. Every page of a stacked or tab widget is visited in turn.
#include <QList>
#include <QSize>
#include <QString>

class QWidget;

struct TextFit
{
    QString widget; // object names from the window down, "pageFrame/warningTXT", "settingsTW/tab 1"
    QString text;
    QString problem;  // "text 212 px wide in 180 px", "wrapped 3 lines, 58 px high in 40 px"
    int overflow = 0; // how many pixels the text needs beyond the space it has
};

// The texts of the window (shown) that do not fit or overlap a sibling's text. Hidden widgets,
// empty texts and pictures are left out.
QList<TextFit> texts_Not_Fitting(QWidget* window);

// The break opportunities of a text as the text layout sees them (libthai for Thai, any character
// for CJK): the widest piece between two opportunities, in pixels of the widget's font.
int widest_Unbreakable_Piece(const QWidget* widget, const QString& text, QString* piece = nullptr);
