#pragma once
// Checks a built widget tree against a form's table: one row per object, every field that is set
// is compared, every mismatch is reported with its row, so one run shows all that is wrong.
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <Qt>

#include <optional>

class QObject;

struct FormRow
{
    QString objectName;           // the root itself when it carries this name
    QString className;            // metaObject()->className(); empty: not checked
    QString parent;               // the parent's object name; empty: not checked
    std::optional<QRect> geometry; // x, y, width, height relative to the parent
    std::optional<QSize> size;     // the size alone, for a window, whose place the window manager picks
    QString fontFamily;
    int pointSize = -1; // -1: not checked
    int weight = -1;    // QFont::weight(), 50 normal, 75 bold; -1: not checked
    std::optional<QString> styleSheet; // set: compared exactly, so an empty sheet can be demanded
    std::optional<QString> text;       // label, button, line edit or group box text; window title of a window
    std::optional<Qt::WindowFlags> windowFlags;
};

using FormTable = QVector<FormRow>;

// Every mismatch, as "row 3 (okPB): geometry 0,0 100x40, expected 10,10 100x40"; empty when the
// tree matches. An object that is missing, or whose name is not unique under the root, is one line.
QStringList check_Form(const QObject* root, const FormTable& rows);

// The text the checker compares for a widget (see FormRow::text).
QString widget_Text(const QObject* object);

// Fails the running Qt Test function with every mismatch listed.
#define CHECK_FORM(root, rows)                                                                             \
    do                                                                                                     \
    {                                                                                                      \
        const QStringList formMismatches_ = check_Form((root), (rows));                                    \
        QVERIFY2(formMismatches_.isEmpty(), qPrintable(formMismatches_.join(QLatin1Char('\n'))));          \
    } while (false)
