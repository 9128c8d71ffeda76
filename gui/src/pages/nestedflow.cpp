#include "nestedflow.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace
{
int guardDepth = 0;
QList<QPointer<QWidget>> pending;
bool recheckArmed = false;

// A modal window or popup of someone else's (a tile's own box) may still have a retired tile on
// its call stack: looked at again shortly.
constexpr int RECHECK_MS = 100;

bool modal_Or_Popup_Open()
{
    return QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr;
}

void release_When_Idle()
{
    if (guardDepth > 0 || pending.isEmpty())
        return;
    if (modal_Or_Popup_Open())
    {
        if (!recheckArmed)
        {
            recheckArmed = true;
            QTimer::singleShot(RECHECK_MS, [] {
                recheckArmed = false;
                release_When_Idle();
            });
        }
        return;
    }
    // Posted from the outermost code still running: deleted when control is back in the loop.
    for (const QPointer<QWidget>& widget : pending)
        if (widget)
            widget->deleteLater();
    pending.clear();
}
} // namespace

NestedFlow::Guard::Guard()
{
    ++guardDepth;
}

NestedFlow::Guard::~Guard()
{
    --guardDepth;
    release_When_Idle();
}

void NestedFlow::retire(QWidget* widget)
{
    if (widget == nullptr)
        return;
    widget->hide();
    pending.append(QPointer<QWidget>(widget));
    release_When_Idle();
}

bool NestedFlow::isIdle()
{
    return guardDepth == 0 && !modal_Or_Popup_Open();
}

int NestedFlow::pendingCount()
{
    int count = 0;
    for (const QPointer<QWidget>& widget : pending)
        count += widget ? 1 : 0;
    return count;
}
