/*
 * Leads the user through the first-run choices on the pages of one stacked widget. Clicks on the
 * language and theme pages only change language_ and theme_; pageNavigationSlot() moves between
 * the pages and loads the licence each time its page is entered going forward. A licence that
 * loads unlocks the accept box, and the accept box unlocks Submit. submit() then writes the
 * choices to the configuration, loads the language and signals the parent.
 */
#include "consumermainnotset.h"

#include "shared/languagelist.h"

#include "drevtracer.h"
#include "translator.h"

#include <QCheckBox>
#include <QFile>
#include <QMessageBox>

namespace
{
// The two radio buttons and the two preview buttons share one group, so themeSelected() handles a
// click on either kind.
enum ThemeButton
{
    GREEN_RADIO = 0,
    ORANGE_RADIO = 1,
    GREEN_PREVIEW = 2,
    ORANGE_PREVIEW = 3,
};

// One group serves the buttons of all three pages and the title bar, so each id must be unique
// across them.
enum NavigationButton
{
    LANGUAGE_NEXT = 0,
    THEME_NEXT = 1,
    THEME_BACK = 2,
    SUBMIT = 3,
    LICENSE_BACK = 4,
    CLOSE = 5,
    MINIMISE = 6,
};

// Indexes into stackedWidget; they must follow the order of the pages in the form.
enum WizardPage
{
    LANGUAGE_PAGE = 0,
    THEME_PAGE = 1,
    LICENSE_PAGE = 2,
};

const char LICENSE_FOLDER[] = ":/license/";

bool theme_Switching_Disabled()
{
    return DrevConfig::getDisableSwitchTheme() != 0;
}
} // namespace

ConsumerMainNotSet::ConsumerMainNotSet(QWidget* parent)
    : QWidget(parent), language_("en_US"), theme_(THEME_GREEN)
{
    setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);

    // Matches the initial theme_, so going on without a click submits the theme that is shown as
    // selected.
    greenRB->setChecked(true);
    themeButtons_ = QSharedPointer<QButtonGroup>(new QButtonGroup(this));
    themeButtons_->addButton(greenRB, GREEN_RADIO);
    themeButtons_->addButton(orangeRB, ORANGE_RADIO);
    themeButtons_->addButton(GthemePB, GREEN_PREVIEW);
    themeButtons_->addButton(OthemePB, ORANGE_PREVIEW);
    connect(themeButtons_.data(), SIGNAL(buttonClicked(int)), this, SLOT(themeSelected(int)));

    languageButtons_ = QSharedPointer<QButtonGroup>(new QButtonGroup(this));
    languageButtons_->setExclusive(true);
    // The signal belongs to the group, so it also covers buttons that join after this connection.
    connect(languageButtons_.data(), SIGNAL(buttonClicked(int)), this, SLOT(languageSelectedSlot(int)));
    fill_Language_List(languageListTW, languageButtons_.data(), QString::fromStdString(language_));

    // Matches the unticked accept box: stateChanged() reports only changes, so the starting state
    // has to be set by hand.
    submitPB->setEnabled(false);
    // Accepting needs the licence text on screen first; populatedTranslatedLicense() allows it.
    acceptCB->setEnabled(false);
    connect(acceptCB, SIGNAL(stateChanged(int)), this, SLOT(acceptLicenseSlot(int)));

    navigationButtons_ = QSharedPointer<QButtonGroup>(new QButtonGroup(this));
    navigationButtons_->addButton(languageNextPB, LANGUAGE_NEXT);
    navigationButtons_->addButton(themeNextPB, THEME_NEXT);
    navigationButtons_->addButton(themeBackPB, THEME_BACK);
    navigationButtons_->addButton(submitPB, SUBMIT);
    navigationButtons_->addButton(licenseBackPB, LICENSE_BACK);
    navigationButtons_->addButton(diePB, CLOSE);
    navigationButtons_->addButton(minPB, MINIMISE);
    connect(navigationButtons_.data(), SIGNAL(buttonClicked(int)), this, SLOT(pageNavigationSlot(int)));

    if (parent != nullptr)
    {
        connect(this, SIGNAL(switchTheme(ThemeType)), parent, SLOT(switchThemeSlot(ThemeType)));
        connect(this, SIGNAL(processToolUpdate()), parent, SLOT(processToolUpdateSlot()));
    }
}

ConsumerMainNotSet::~ConsumerMainNotSet()
{
    // The groups are also children of this widget. Deleting them here removes them from it, so the
    // QWidget destructor does not delete them a second time.
    themeButtons_.reset();
    languageButtons_.reset();
    navigationButtons_.reset();
}

void ConsumerMainNotSet::languageSelectedSlot(int id)
{
    const QString locale = language_List_Locale(languageButtons_.data(), id);
    // An empty locale leaves the earlier choice in place, so language_ keeps a usable value.
    if (!locale.isEmpty())
    {
        language_ = locale.toStdString();
    }
}

void ConsumerMainNotSet::themeSelected(int id)
{
    switch (id)
    {
    case GREEN_RADIO:
        theme_ = THEME_GREEN;
        break;
    case ORANGE_RADIO:
        theme_ = THEME_ORANGE;
        break;
    case GREEN_PREVIEW:
        theme_ = THEME_GREEN;
        // The radio button has to follow a click on the preview. setChecked() does not emit
        // buttonClicked(), so this does not call the slot again.
        greenRB->setChecked(true);
        break;
    case ORANGE_PREVIEW:
        theme_ = THEME_ORANGE;
        orangeRB->setChecked(true);
        break;
    default:
        TRACE_OBJECT::PRINT(ERRO, "Invalid theme option %d in consumermainnotset", id);
        break;
    }
}

void ConsumerMainNotSet::acceptLicenseSlot(int state)
{
    if (state == Qt::Checked)
    {
        submitPB->setEnabled(true);
    }
    else if (state == Qt::Unchecked)
    {
        submitPB->setEnabled(false);
    }
}

void ConsumerMainNotSet::pageNavigationSlot(int id)
{
    switch (id)
    {
    case LANGUAGE_NEXT:
        // With theme switching disabled the theme page is skipped and theme_ keeps its initial
        // value. LICENSE_BACK makes the same test, so Back returns to the page the user came from.
        if (theme_Switching_Disabled())
        {
            stackedWidget->setCurrentIndex(LICENSE_PAGE);
            populatedTranslatedLicense();
        }
        else
        {
            stackedWidget->setCurrentIndex(THEME_PAGE);
        }
        break;
    case THEME_NEXT:
        stackedWidget->setCurrentIndex(LICENSE_PAGE);
        // Loaded on each entry, because the user may have gone back and chosen another language.
        populatedTranslatedLicense();
        break;
    case THEME_BACK:
        stackedWidget->setCurrentIndex(LANGUAGE_PAGE);
        break;
    case SUBMIT:
        submit();
        break;
    case LICENSE_BACK:
        stackedWidget->setCurrentIndex(theme_Switching_Disabled() ? LANGUAGE_PAGE : THEME_PAGE);
        break;
    case CLOSE:
        if (parentWidget() != nullptr)
        {
            // Queued, so that the click handler returns before the window closes.
            QMetaObject::invokeMethod(parentWidget()->window(), "close", Qt::QueuedConnection);
        }
        break;
    case MINIMISE:
        (parentWidget() != nullptr ? parentWidget()->window() : window())->setWindowState(Qt::WindowMinimized);
        break;
    default:
        TRACE_OBJECT::PRINT(ERRO, "Invalid navigation option %d in consumermainnotset", id);
        break;
    }
}

void ConsumerMainNotSet::populatedTranslatedLicense()
{
    // For the initial language "en_US" this gives ":/license/en_US.html".
    QFile licensePage(QString::fromLatin1(LICENSE_FOLDER) + QString::fromStdString(language_) + QStringLiteral(".html"));
    if (!licensePage.open(QIODevice::ReadOnly))
    {
        // What the box still shows is not the chosen language's licence: it cannot be accepted.
        acceptCB->setChecked(false);
        // If the box was ticked, unticking it has already run acceptLicenseSlot(), which disabled
        // Submit; disabling the box stops the user from ticking it again.
        acceptCB->setEnabled(false);
        QMessageBox::warning(nullptr, QStringLiteral("Drevane"), licensePage.errorString(), QMessageBox::Ok);
        return;
    }
    textEdit->setAcceptRichText(true);
    textEdit->setHtml(QString::fromUtf8(licensePage.readAll()));
    // Also lifts the lock left by an earlier failure, so the user can go back, pick another
    // language and continue.
    acceptCB->setEnabled(true);
}

void ConsumerMainNotSet::submit()
{
    // The button is enabled only while the licence is accepted; a direct call is held to the same rule.
    if (!acceptCB->isChecked())
    {
        return;
    }
    DrevConfig::setLanguage(language_);
    Translator* translator = Translator::getInstance();
    if (translator != nullptr)
    {
        // Comes before switchTheme(), so that the main page built in response gets its texts in
        // the chosen language.
        translator->loadLanguage(QString::fromStdString(language_));
    }
    // The switching setting is read and passed back with the theme, so submitting does not choose
    // a new value for it.
    DrevConfig::setTheme(theme_, DrevConfig::getDisableSwitchTheme() != 0);
    // Sent only after both choices are stored, so the parent's slots find them in the
    // configuration. The tool update follows the theme switch.
    emit switchTheme(theme_);
    emit processToolUpdate();
}
