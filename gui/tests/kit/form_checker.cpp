// The form checker: finds each row's object under the root and compares the fields the row sets.
#include "form_checker.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace
{
// Gives a rectangle at 10,10 that is 100 wide and 40 high as "10,10 100x40", the form used on both
// sides of a geometry mismatch.
QString rect_Text(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QString flags_Text(Qt::WindowFlags flags)
{
    // Pads the hexadecimal number with zeros to eight digits, so a value of 1 reads "0x00000001"
    // and two flag sets line up digit by digit.
    return QStringLiteral("0x%1").arg(static_cast<quint32>(flags), 8, 16, QLatin1Char('0'));
}

// Shown with its line breaks visible, so that a missing blank or line feed can be seen.
QString quoted(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// The row's object: the root itself or its one descendant of that name.
const QObject* find_Object(const QObject* root, const QString& name, QString* problem)
{
    // The root is tested first because findChildren() looks only at descendants. A match here
    // returns at once, so a descendant sharing the root's name does not count as a duplicate.
    if (root->objectName() == name)
    {
        return root;
    }
    // The search goes through all levels below the root. Zero matches or several set *problem and
    // give null, since picking one of several would compare an arbitrary object.
    const QList<QObject*> found = root->findChildren<QObject*>(name);
    if (found.size() != 1)
    {
        *problem = found.isEmpty() ? QStringLiteral("no object of that name")
                                   : QStringLiteral("%1 objects of that name").arg(found.size());
        return nullptr;
    }
    return found.first();
}

// Adds one text per differing field and goes on, so a wrong size does not hide a wrong font. An
// unset optional, an empty family or a negative number skips its comparison.
void check_Widget(const QWidget* widget, const FormRow& row, QStringList& mismatches)
{
    if (row.geometry && widget->geometry() != *row.geometry)
    {
        mismatches << QStringLiteral("geometry %1, expected %2").arg(rect_Text(widget->geometry()), rect_Text(*row.geometry));
    }
    if (row.size && widget->size() != *row.size)
    {
        mismatches << QStringLiteral("size %1x%2, expected %3x%4")
                          .arg(widget->width()).arg(widget->height()).arg(row.size->width()).arg(row.size->height());
    }
    // This is the resolved font, including what the widget inherits from its parent or the
    // application, so a row can check a font that was not set on the widget itself.
    const QFont font = widget->font();
    if (!row.fontFamily.isEmpty() && font.family() != row.fontFamily)
    {
        mismatches << QStringLiteral("font family %1, expected %2").arg(quoted(font.family()), quoted(row.fontFamily));
    }
    // QFont::pointSize() is -1 for a font sized in pixels, so such a font fails a row that wants 9
    // with "font size -1 pt, expected 9 pt".
    if (row.pointSize >= 0 && font.pointSize() != row.pointSize)
    {
        mismatches << QStringLiteral("font size %1 pt, expected %2 pt").arg(font.pointSize()).arg(row.pointSize);
    }
    if (row.weight >= 0 && font.weight() != row.weight)
    {
        mismatches << QStringLiteral("font weight %1, expected %2").arg(font.weight()).arg(row.weight);
    }
    // Only the widget's own sheet is compared; a sheet set on an ancestor also styles the widget
    // but does not show up here.
    if (row.styleSheet && widget->styleSheet() != *row.styleSheet)
    {
        mismatches << QStringLiteral("style sheet %1, expected %2").arg(quoted(widget->styleSheet()), quoted(*row.styleSheet));
    }
    // The whole value has to match, window type bits included, so one additional hint is already a
    // mismatch.
    if (row.windowFlags && widget->windowFlags() != *row.windowFlags)
    {
        mismatches << QStringLiteral("window flags %1, expected %2")
                          .arg(flags_Text(widget->windowFlags()), flags_Text(*row.windowFlags));
    }
}
} // namespace

// The casts run from the specific classes to QWidget. QWidget has to come last, because labels,
// buttons, line edits and group boxes are widgets too and would otherwise yield their window
// title. An object that is no widget gives an empty string.
QString widget_Text(const QObject* object)
{
    if (const auto* label = qobject_cast<const QLabel*>(object))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(object))
        return button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(object))
        return edit->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(object))
        return group->title();
    if (const auto* widget = qobject_cast<const QWidget*>(object))
        return widget->windowTitle();
    return QString();
}

// Goes through the rows in table order, finds the object of each and gathers its mismatches before
// prefixing them with the row. The same object may appear in several rows, as rows do not depend
// on each other.
QStringList check_Form(const QObject* root, const FormTable& rows)
{
    QStringList report;
    for (int index = 0; index < rows.size(); ++index)
    {
        const FormRow& row = rows.at(index);
        // Rows are counted from 1 in the report, so index 2 with the name okPB starts its lines
        // with "row 3 (okPB): ".
        const QString prefix = QStringLiteral("row %1 (%2): ").arg(index + 1).arg(row.objectName);
        QString problem;
        const QObject* object = find_Object(root, row.objectName, &problem);
        if (object == nullptr)
        {
            // Without an object there is nothing to compare, so the row yields this one line and
            // the loop moves on.
            report << prefix + problem;
            continue;
        }
        QStringList mismatches;
        // The name is compared exactly: an object of a subclass with its own Q_OBJECT does not
        // pass as its base class.
        const QString className = QString::fromLatin1(object->metaObject()->className());
        if (!row.className.isEmpty() && className != row.className)
        {
            mismatches << QStringLiteral("class %1, expected %2").arg(className, row.className);
        }
        if (!row.parent.isEmpty())
        {
            const QString parentName = object->parent() ? object->parent()->objectName() : QStringLiteral("(none)");
            if (parentName != row.parent)
            {
                mismatches << QStringLiteral("parent %1, expected %2").arg(parentName, row.parent);
            }
        }
        if (const auto* widget = qobject_cast<const QWidget*>(object))
        {
            check_Widget(widget, row, mismatches);
        }
        else if (row.geometry || row.size || !row.fontFamily.isEmpty() || row.pointSize >= 0 || row.weight >= 0 || row.styleSheet ||
                 row.windowFlags)
        {
            // Layouts or actions can be found by name as well. If the row sets widget fields for
            // one, a single line covers them all.
            mismatches << QStringLiteral("not a widget, so it has no geometry, font, sheet or flags");
        }
        if (row.text && widget_Text(object) != *row.text)
        {
            mismatches << QStringLiteral("text %1, expected %2").arg(quoted(widget_Text(object)), quoted(*row.text));
        }
        for (const QString& mismatch : mismatches)
        {
            report << prefix + mismatch;
        }
    }
    return report;
}
