#pragma once
// The question before the program closes while drive operations run: the main page's close
// button, the main window closed from outside and the release offers ask it alike.
#include <QMetaObject>

class QWidget;

// True when no operation runs or the user answered Yes; the warning box (title "Drevane", Yes and
// No, No the default) is parented to `parent` and its text translated in the context of `asker`,
// one of the classes that ask it (ConsumerMain, DrevaneMainWindow, UtilityW).
bool may_Close_With_Operations_Running(QWidget* parent, const QMetaObject& asker);
