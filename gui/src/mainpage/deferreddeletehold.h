#pragma once
// Keeps a delete-on-close page alive while one of its own handlers is still on the stack. The main
// window closes the old page from inside the page's slots (a theme or language applied in a dialog
// the page runs modally); a nested event loop would otherwise run that deletion before the dialog
// and the slot that opened it have returned.
#include <QEvent>
#include <QObject>

class DeferredDeleteHold
{
  public:
    explicit DeferredDeleteHold(QObject* owner) : owner_(owner) {}
    DeferredDeleteHold(const DeferredDeleteHold&) = delete;
    DeferredDeleteHold& operator=(const DeferredDeleteHold&) = delete;

    // True when the event is a deletion that has to wait; the owner's event() then swallows it.
    bool postpones(const QEvent* event)
    {
        if (event->type() != QEvent::DeferredDelete || depth_ == 0)
        {
            return false;
        }
        pending_ = true;
        return true;
    }

    bool isHeld() const { return depth_ > 0; }

    // Marks a stretch of the owner's code during which it must not be deleted.
    class Scope
    {
      public:
        explicit Scope(DeferredDeleteHold& hold) : hold_(hold) { ++hold_.depth_; }
        ~Scope()
        {
            if (--hold_.depth_ == 0 && hold_.pending_)
            {
                hold_.pending_ = false;
                hold_.owner_->deleteLater();
            }
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        DeferredDeleteHold& hold_;
    };

  private:
    QObject* owner_;
    int depth_ = 0;
    bool pending_ = false;
};
