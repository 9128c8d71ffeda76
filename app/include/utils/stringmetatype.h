#pragma once
// Drive names travel as std::string in queued signals between the worker threads and the GUI
// thread; one declaration for every header that carries them.
#include <QMetaType>

#include <string>

Q_DECLARE_METATYPE(std::string)
