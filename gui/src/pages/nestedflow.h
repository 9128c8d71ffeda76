#pragma once
// Old tiles and their container must outlive every dialog, box or menu that one of them, or the
// page for one of them, is still running in a nested event loop: a rebuild that deleted them at
// once would pull the widgets from under the code that returns into them. A rebuild hands them
// here; they are deleted from the event loop once no such nested run is left.
class QWidget;

namespace NestedFlow
{
// Held around every nested run (exec of a dialog, box or menu) the pages and requests start.
class Guard
{
  public:
    Guard();
    ~Guard();
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
};

// Hides the widget and deletes it later, once no guarded run, modal window or popup is left.
void retire(QWidget* widget);

// True when no guarded run, modal window or popup is open: nothing can return into a widget.
bool isIdle();

// Widgets handed over and not yet given to the event loop for deletion (for the tests).
int pendingCount();
} // namespace NestedFlow
