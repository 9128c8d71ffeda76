// A small window that proves the guest's display chain on its own (X server, Qt's xcb platform,
// the accessibility bus, xdotool's clicks and the screen grab) while the program itself cannot be
// started there: a label and a button; a click on the button changes the label.
// Usage: gui_guest_window <label text>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString labelText = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("guest window");
    QWidget window;
    window.setWindowTitle(QStringLiteral("gui_guest_window"));
    window.setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0); color: rgb(255, 255, 255);"));
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(labelText, &window);
    auto* status = new QLabel(QStringLiteral("Waiting"), &window);
    auto* button = new QPushButton(QStringLiteral("Quick Test"), &window);
    button->setStyleSheet(QStringLiteral("color: rgb(24, 194, 0); border: 2px solid rgb(24, 194, 0);"));
    layout->addWidget(label);
    layout->addWidget(status);
    layout->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, status, [status] { status->setText(QStringLiteral("Passed")); });
    window.resize(480, 200);
    window.show();
    return application.exec();
}
