#pragma once
// Drives the modal windows that exec() opens (operation dialogs, message boxes, file dialogs) from
// a timer inside their event loop: it records each window's texts and buttons, plays the steps the
// test planned in order, and closes a modal window nobody planned for after a time-out, recording
// a failure, so a test fails instead of hanging.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <deque>
#include <functional>

class QWidget;

struct ModalStep
{
    enum class Kind
    {
        Press,      // clicks the button of that text (mnemonic left out) or object name
        Accept,     // QDialog::accept()
        Reject,     // QDialog::reject()
        ChooseFile, // a QFileDialog: selects the path and accepts
        Custom,     // runs the function on the window
    };
    static ModalStep press(const QString& button);
    static ModalStep accept();
    static ModalStep reject();
    static ModalStep chooseFile(const QString& path);
    static ModalStep custom(std::function<void(QWidget*)> action);
    // The window's class must be this one (its meta object's class name); otherwise a failure is
    // recorded and the window is rejected.
    ModalStep& expecting(const QString& windowClass);

    Kind kind = Kind::Accept;
    QString argument;
    QString windowClass;
    std::function<void(QWidget*)> action;
};

// What a modal window showed when the driver met it.
struct ModalRecord
{
    QString windowClass;
    QString objectName;
    QString windowTitle;
    QStringList texts;   // label texts (a message box's text and informative text among them), in tree order
    QStringList buttons; // visible button texts without mnemonics, in tree order
};

class ModalDriver : public QObject
{
    Q_OBJECT

  public:
    explicit ModalDriver(int unexpectedTimeoutMs = 5000);
    ~ModalDriver() override;
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    // Steps are played in order, one for each time a modal window is met.
    ModalDriver& plan(const ModalStep& step);
    const QVector<ModalRecord>& seen() const { return seen_; }
    // Windows nobody planned for, steps that did not fit, and steps still waiting for their window.
    QStringList problems() const;

  private slots:
    void poll();

  private:
    void play(QWidget* window, const ModalStep& step);
    void giveUp(QWidget* window);

    QTimer timer_;
    std::deque<ModalStep> steps_;
    QVector<ModalRecord> seen_;
    QStringList failures_;
    QPointer<QWidget> waiting_; // an open modal window without a planned step
    QElapsedTimer waitingSince_;
    int timeoutMs_;
};

ModalRecord record_Window(QWidget* window);

// Fails the running Qt Test function when the driver met anything it did not plan for.
#define CHECK_MODALS(driver)                                                                               \
    do                                                                                                     \
    {                                                                                                      \
        const QStringList modalProblems_ = (driver).problems();                                            \
        QVERIFY2(modalProblems_.isEmpty(), qPrintable(modalProblems_.join(QLatin1Char('\n'))));            \
    } while (false)
