#pragma once
// A text that several classes show alike and that the catalogues keep under each of those
// classes: one row per class, its source marked with QT_TRANSLATE_NOOP so that lupdate files it in
// that class's context. The asking class's row is the one translated, as its own tr() would.
#include <QCoreApplication>
#include <QMetaObject>
#include <QString>

#include <cstddef>
#include <cstring>

struct ContextText
{
    const char* context;
    const char* source;
};

// The row of the asker's class (by its class name); the first row's source, untranslated, for a
// class that has none.
template <size_t N>
QString context_Text(const ContextText (&rows)[N], const QMetaObject& asker)
{
    for (const ContextText& row : rows)
    {
        if (std::strcmp(row.context, asker.className()) == 0)
            return QCoreApplication::translate(row.context, row.source);
    }
    return QString::fromUtf8(rows[0].source);
}
