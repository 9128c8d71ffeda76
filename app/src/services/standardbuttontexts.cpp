// The texts of the message boxes' standard buttons, as Qt looks them up. Qt's own catalogues carry them for most
// languages, but not for all of the program's (none for Thai or Vietnamese), so the program's catalogues carry them
// too; its translator is asked before Qt's, so every language reads its buttons the same way.
#include <QtGlobal>

namespace
{
[[maybe_unused]] const char* const STANDARD_BUTTON_TEXTS[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
};
} // namespace
