// The modal driver: a timer that polls for the application's active modal window.
#include "modal_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QRegularExpression>

namespace
{
constexpr int POLL_INTERVAL_MS = 10;

// Removes an ampersand that no other ampersand follows: "&Save" becomes "Save", and "A && B"
// becomes "A & B", as the button shows it.
QString without_Mnemonic(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

QString class_Of(const QWidget* window)
{
    return QString::fromLatin1(window->metaObject()->className());
}

// Returns the first visible button whose shown text or object name equals the wanted string, or
// null. Hidden buttons are skipped because a user could not press them.
QAbstractButton* find_Button(QWidget* window, const QString& wanted)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    {
        if (button->isVisible() && (without_Mnemonic(button->text()) == wanted || button->objectName() == wanted))
        {
            return button;
        }
    }
    return nullptr;
}

// A dialog is rejected, so that its exec() returns with the Rejected result; other windows are
// just closed.
void close_Window(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window))
    {
        dialog->reject();
    }
    else
    {
        window->close();
    }
}
} // namespace

ModalStep ModalStep::press(const QString& button)
{
    ModalStep step;
    step.kind = Kind::Press;
    step.argument = button;
    return step;
}

ModalStep ModalStep::accept()
{
    // Sets no kind, so this step relies on the one a new ModalStep starts with.
    return ModalStep();
}

ModalStep ModalStep::reject()
{
    ModalStep step;
    step.kind = Kind::Reject;
    return step;
}

ModalStep ModalStep::chooseFile(const QString& path)
{
    ModalStep step;
    step.kind = Kind::ChooseFile;
    step.argument = path;
    return step;
}

ModalStep ModalStep::custom(std::function<void(QWidget*)> action)
{
    ModalStep step;
    step.kind = Kind::Custom;
    step.action = std::move(action);
    return step;
}

// Returns the step itself, so the call can be chained within plan(), as in
// plan(ModalStep::press("OK").expecting("QMessageBox")); plan() stores a copy.
ModalStep& ModalStep::expecting(const QString& className)
{
    windowClass = className;
    return *this;
}

// Takes plain copies of the window's texts, which stay usable after the window is gone. Labels
// count even when hidden, buttons only when visible.
ModalRecord record_Window(QWidget* window)
{
    ModalRecord record;
    record.windowClass = class_Of(window);
    record.objectName = window->objectName();
    record.windowTitle = window->windowTitle();
    for (const QLabel* label : window->findChildren<QLabel*>())
    {
        if (!label->text().isEmpty())
        {
            record.texts << label->text();
        }
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
    {
        if (button->isVisible())
        {
            record.buttons << without_Mnemonic(button->text());
        }
    }
    return record;
}

ModalDriver::ModalDriver(int unexpectedTimeoutMs) : timeoutMs_(unexpectedTimeoutMs)
{
    // A modal exec() blocks its caller but runs an event loop of its own, in which this timer
    // still fires. That is how poll() reaches a window while the test waits for it to close.
    connect(&timer_, &QTimer::timeout, this, &ModalDriver::poll);
    timer_.start(POLL_INTERVAL_MS);
}

ModalDriver::~ModalDriver()
{
    timer_.stop();
}

ModalDriver& ModalDriver::plan(const ModalStep& step)
{
    steps_.push_back(step);
    return *this;
}

// Lists the failures met so far, then one line for each step still queued. It changes nothing, so
// it can be called more than once.
QStringList ModalDriver::problems() const
{
    QStringList all = failures_;
    for (const ModalStep& step : steps_)
    {
        all << QStringLiteral("planned step never played (no modal window%1%2)")
                   .arg(step.windowClass.isEmpty() ? QString() : QStringLiteral(" of class "), step.windowClass);
    }
    return all;
}

void ModalDriver::poll()
{
    QWidget* window = QApplication::activeModalWidget();
    // With no visible modal window the wait for an unexpected one starts afresh, while planned
    // steps stay queued.
    if (window == nullptr || !window->isVisible())
    {
        waiting_.clear();
        return;
    }
    if (!steps_.empty())
    {
        waiting_.clear();
        // The step is copied because pop_front() destroys the queued one. It is used up even if
        // playing it fails.
        const ModalStep step = steps_.front();
        steps_.pop_front();
        // Recorded before playing, since the step may close the window and play() reads the button
        // list from the last record.
        seen_ << record_Window(window);
        play(window, step);
        return;
    }
    // An unplanned window is first only noted and its clock started, which leaves it time to close
    // by itself. A different window starts the clock again.
    if (waiting_ != window)
    {
        waiting_ = window;
        waitingSince_.start();
        return;
    }
    // The window is closed at the first poll after the limit, so it may stay open slightly longer
    // than timeoutMs_.
    if (waitingSince_.elapsed() > timeoutMs_)
    {
        seen_ << record_Window(window);
        giveUp(window);
    }
}

void ModalDriver::play(QWidget* window, const ModalStep& step)
{
    // A window of the wrong class is closed and the step is not put back, so the next window meets
    // the next step.
    if (!step.windowClass.isEmpty() && class_Of(window) != step.windowClass)
    {
        failures_ << QStringLiteral("modal window of class %1 met where %2 was planned").arg(class_Of(window), step.windowClass);
        close_Window(window);
        return;
    }
    auto* dialog = qobject_cast<QDialog*>(window);
    switch (step.kind)
    {
    case ModalStep::Kind::Press:
        if (QAbstractButton* button = find_Button(window, step.argument))
        {
            // click() does nothing on a disabled button; the window then stays open and the
            // following polls deal with it.
            button->click();
        }
        else
        {
            failures_ << QStringLiteral("no button \"%1\" in %2 (buttons: %3)")
                             .arg(step.argument, class_Of(window), seen_.last().buttons.join(QStringLiteral(", ")));
            close_Window(window);
        }
        break;
    case ModalStep::Kind::Accept:
    case ModalStep::Kind::Reject:
        // Both kinds need a QDialog, as a plain widget has no accept() or reject().
        if (dialog == nullptr)
        {
            failures_ << QStringLiteral("%1 is not a dialog; closed").arg(class_Of(window));
            window->close();
        }
        else if (step.kind == ModalStep::Kind::Accept)
        {
            dialog->accept();
        }
        else
        {
            dialog->reject();
        }
        break;
    case ModalStep::Kind::ChooseFile:
        if (auto* fileDialog = qobject_cast<QFileDialog*>(window))
        {
            // The file has to be selected first, because accepting the dialog takes the selection
            // made so far.
            fileDialog->selectFile(step.argument);
            static_cast<QDialog*>(fileDialog)->accept(); // public in QDialog, its own check runs
        }
        else
        {
            failures_ << QStringLiteral("%1 is not a file dialog; closed").arg(class_Of(window));
            close_Window(window);
        }
        break;
    case ModalStep::Kind::Custom:
        // The action decides what happens to the window. If it leaves it open, the next poll
        // applies the next step or starts the wait for an unexpected window.
        step.action(window);
        break;
    }
}

// Expects that poll() has just recorded this window, as the message is built from the last record.
void ModalDriver::giveUp(QWidget* window)
{
    const ModalRecord& record = seen_.last();
    failures_ << QStringLiteral("unexpected modal window %1 \"%2\" stayed open %3 ms (texts: %4; buttons: %5); closed")
                     .arg(record.windowClass, record.windowTitle)
                     .arg(timeoutMs_)
                     .arg(record.texts.join(QStringLiteral(" | ")), record.buttons.join(QStringLiteral(", ")));
    // Forgetting the window gives it a new full wait should it still be open after the close
    // request.
    waiting_.clear();
    close_Window(window);
}
