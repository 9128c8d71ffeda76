#pragma once
// The fixed-size texts of the application's records as the dialogs show them: UTF-8 up to the
// first NUL, never past the field even when a damaged file left it unterminated.
#include "utils/recordbytes.h"

#include <QString>

template <size_t N>
QString record_Text(const char (&field)[N])
{
    return QString::fromUtf8(field, static_cast<int>(text_Field_Length(field)));
}
