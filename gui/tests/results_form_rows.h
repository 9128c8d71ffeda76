#pragma once
// One row of a form table for the result and settings dialogs' tests: name, class, parent and,
// where the form places the widget by geometry, its place.
#include "form_checker.h"

#include <QRect>

inline FormRow form_Row(const char* name, const char* className, const char* parent, QRect geometry = QRect())
{
    FormRow r;
    r.objectName = QLatin1String(name);
    r.className = QLatin1String(className);
    r.parent = QLatin1String(parent);
    if (geometry.isValid())
    {
        r.geometry = geometry;
    }
    return r;
}
