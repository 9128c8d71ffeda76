/*
 * Makes the FormRow values of the form tables: Root for a window, R for a widget inside it, with
 * S, T and NT supplying their optional texts. What a maker does not set keeps the default of
 * FormRow.
 */
#pragma once
// The row makers of the dialogs' form tables.
#include "form_checker.h"
#include "guistyles.h"

#include <QMap>

namespace dialog_forms
{
inline std::optional<QString> S(const char* sheet)
{
    return QString::fromUtf8(sheet);
}
inline std::optional<QString> T(const char* text)
{
    return QString::fromUtf8(text);
}
// Holds no value at all, unlike T(""), which holds an empty text.
const std::optional<QString> NT;

inline FormRow R(const char* name, const char* className, const char* parent, std::optional<QRect> geometry,
                 const char* family, int pointSize, int weight, std::optional<QString> sheet,
                 std::optional<QString> text)
{
    FormRow row;
    row.objectName = QString::fromUtf8(name);
    row.className = QString::fromUtf8(className);
    row.parent = QString::fromUtf8(parent);
    row.geometry = geometry;
    row.fontFamily = QString::fromUtf8(family);
    row.pointSize = pointSize;
    row.weight = weight;
    row.styleSheet = std::move(sheet);
    row.text = std::move(text);
    return row;
}

inline FormRow Root(const char* name, const char* className, QSize size, std::optional<QString> sheet,
                    const char* title)
{
    FormRow row;
    row.objectName = QString::fromUtf8(name);
    row.className = QString::fromUtf8(className);
    row.size = size;
    row.styleSheet = std::move(sheet);
    row.text = QString::fromUtf8(title);
    // Fixed for all dialogs, so a window made with other flags needs a row maker of its own.
    row.windowFlags = Qt::Window | Qt::CustomizeWindowHint;
    return row;
}

} // namespace dialog_forms
