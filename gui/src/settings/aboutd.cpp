#include "aboutd.h"

#include "shared/dialogstyles.h"

namespace
{
// The release the update check compares with; the same in every language.
const char PROGRAM_VERSION[] = "5.1.249";
} // namespace

AboutD::AboutD(ThemeType theme, QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setupUi(this);
    closePB->setStyleSheet(close_Button_Style(theme));
    versionAboutL->setText(QString::fromLatin1(PROGRAM_VERSION));
    connect(exitPB, &QPushButton::clicked, this, &QWidget::close);
    connect(closePB, &QPushButton::clicked, this, &QWidget::close);
}
