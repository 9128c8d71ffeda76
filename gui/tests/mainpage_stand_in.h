#pragma once
// A stand-in for the main window under the main page and the wizard: the three slots the pages
// reach by name, each recorded, and the main window's page handling (store, close the old page,
// build the page of the stored theme) so that a switch runs as it does in the program.
#include "mainpage/consumermaingreen.h"
#include "mainpage/consumermainnotset.h"
#include "mainpage/consumermainorange.h"

#include "drevconfig.h"
#include "translator.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <string>

class StandInWindow : public QWidget
{
    Q_OBJECT

  public:
    StandInWindow() { resize(1040, 650); }

    // The page of the stored theme, as the main window builds it; the old page is closed first.
    void buildPage(bool firstShow)
    {
        if (!page_.isNull())
        {
            page_->close();
        }
        const ThemeType theme = DrevConfig::getTheme();
        if (theme == THEME_GREEN)
            page_ = new ConsumerMainGreen(firstShow, this);
        else if (theme == THEME_ORANGE)
            page_ = new ConsumerMainOrange(firstShow, this);
        else
            page_ = new ConsumerMainNotSet(this);
        page_->setGeometry(0, 0, width(), height());
        page_->show();
    }

    QWidget* page() const { return page_.data(); }
    // The slots called, in order: "update", "theme <n>", "language <code>".
    const QStringList& calls() const { return calls_; }
    int updateRequests() const { return calls_.count(QStringLiteral("update")); }

  public slots:
    void processToolUpdateSlot() { calls_ << QStringLiteral("update"); }
    void switchThemeSlot(ThemeType theme)
    {
        calls_ << QStringLiteral("theme %1").arg(theme);
        DrevConfig::setTheme(theme, DrevConfig::getDisableSwitchTheme() != 0);
        buildPage(false);
    }
    void switchLanguageSlot(std::string language)
    {
        calls_ << QStringLiteral("language %1").arg(QString::fromStdString(language));
        DrevConfig::setLanguage(language);
        Translator::getInstance()->loadLanguage(QString::fromStdString(language));
        buildPage(false);
    }

  private:
    QPointer<QWidget> page_;
    QStringList calls_;
};
