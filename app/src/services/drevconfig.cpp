// The configuration store: defaults, the reading of both files with their fallbacks, and the
// atomic rewrite of the user configuration file.
#include "drevconfig.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <new>
#include <sys/stat.h>

namespace
{
const char kConfigFileName[] = ".drevconfig.xml";
const char kTraceSettingsFileName[] = "debugconfig.xml";
const int kIndent = 4;

// The user settings in the order of the file's lines.
const char* const kUserElements[] = {
    "THEME", "LANGUAGE", "DISABLESWITCHTHEME", "EVENTPOLL", "EVENTPOLLINTERVAL", "SMARTPOLL", "SMARTPOLLINTERVAL"};

// The text of the one element of that name anywhere in the document; false when there is none
// or more than one.
bool single_Element_Text(const QDomDocument& document, const char* name, QString* text)
{
    const QDomNodeList elements = document.elementsByTagName(QString::fromLatin1(name));
    if (elements.count() != 1)
    {
        return false;
    }
    *text = elements.item(0).toElement().text();
    return true;
}

// A flag or an interval as the file holds it: an unsigned 16-bit decimal (anything else reads
// as 0), of which the low byte counts.
uint8_t read_Byte(const QString& text)
{
    bool ok = false;
    const ushort value = text.trimmed().toUShort(&ok, 10);
    return ok ? static_cast<uint8_t>(value & 0xFFu) : 0;
}

ThemeType read_Theme(const QString& text)
{
    if (text.contains(QLatin1String("THEME_NOTSET"), Qt::CaseInsensitive))
    {
        return THEME_NOTSET;
    }
    if (text.contains(QLatin1String("THEME_GREEN"), Qt::CaseInsensitive))
    {
        return THEME_GREEN;
    }
    if (text.contains(QLatin1String("THEME_ORANGE"), Qt::CaseInsensitive))
    {
        return THEME_ORANGE;
    }
    return THEME_GREEN;
}

QString theme_Word(ThemeType theme)
{
    switch (theme)
    {
    case THEME_GREEN:
        return QStringLiteral("THEME_GREEN");
    case THEME_ORANGE:
        return QStringLiteral("THEME_ORANGE");
    default:
        return QStringLiteral("THEME_NOTSET");
    }
}

// Sets the first child of the first element of that name; a missing element or an empty one is
// left as it is.
void set_Element_Text(QDomDocument& document, const char* name, const QString& text)
{
    QDomNode child = document.elementsByTagName(QString::fromLatin1(name)).item(0).firstChild();
    if (!child.isNull())
    {
        child.setNodeValue(text);
    }
}

bool is_Symbolic_Link(const char* path)
{
    struct stat status = {};
    return lstat(path, &status) == 0 && S_ISLNK(status.st_mode);
}

// Replaces the file by the bytes in one step: a reader sees the old file or the new one, never a
// part. A symbolic link of that name is refused, since QSaveFile would write to its target.
bool replace_File(const char* path, const QByteArray& bytes)
{
    if (is_Symbolic_Link(path))
    {
        return false;
    }
    QSaveFile file(QString::fromLatin1(path));
    // QSaveFile picks the name it will replace when it opens: look again, for a link made meanwhile.
    if (!file.open(QIODevice::WriteOnly) || is_Symbolic_Link(path))
    {
        return false;
    }
    if (file.write(bytes) != bytes.size())
    {
        return false; // the destructor drops the unfinished copy
    }
    return file.commit();
}
} // namespace

std::atomic<DrevConfig*> DrevConfig::instance_{nullptr};

DrevConfig::DrevConfig()
    : traceFileName_("drevdebug.txt"), backupTraceFileName_("drevdebug.bak"), traceLevel_(2), sizeInMB_(10),
      theme_(THEME_NOTSET), language_("en_US"), disableSwitchTheme_(0), eventPoll_(1), smartPoll_(1),
      eventPollInterval_(5), smartPollInterval_(30)
{
}

int DrevConfig::initializeObject()
{
    if (instance_.load() != nullptr)
    {
        return 0;
    }
    DrevConfig* store = new (std::nothrow) DrevConfig();
    if (store == nullptr)
    {
        return 7;
    }
    // Published first: the reading goes through the static interface of the one store.
    instance_.store(store);
    readConfigFromFile();
    return 0;
}

void DrevConfig::deInitializeObject()
{
    delete instance_.exchange(nullptr);
}

DrevConfig* DrevConfig::getInstance()
{
    return instance_.load();
}

std::string DrevConfig::getTraceFileName()
{
    return instance_.load()->traceFileName_;
}

std::string DrevConfig::getBackupTraceFileName()
{
    return instance_.load()->backupTraceFileName_;
}

int32_t DrevConfig::getLogLevel()
{
    const DrevConfig* store = instance_.load();
    return store == nullptr ? 2 : store->traceLevel_;
}

int32_t DrevConfig::getSizeInMB()
{
    return instance_.load()->sizeInMB_;
}

ThemeType DrevConfig::getTheme()
{
    return instance_.load()->theme_;
}

std::string DrevConfig::getLanguage()
{
    return instance_.load()->language_;
}

uint8_t DrevConfig::getDisableSwitchTheme()
{
    return instance_.load()->disableSwitchTheme_;
}

uint8_t DrevConfig::lockedPollingValue(uint8_t DrevConfig::*member)
{
    const DrevConfig* store = instance_.load();
    std::lock_guard<std::mutex> lock(store->pollingMutex_);
    return store->*member;
}

uint8_t DrevConfig::getEventPolling()
{
    return lockedPollingValue(&DrevConfig::eventPoll_);
}

uint8_t DrevConfig::getSMARTPolling()
{
    return lockedPollingValue(&DrevConfig::smartPoll_);
}

uint8_t DrevConfig::getEventPollingInterval()
{
    return lockedPollingValue(&DrevConfig::eventPollInterval_);
}

uint8_t DrevConfig::getSMARTPollingInterval()
{
    return lockedPollingValue(&DrevConfig::smartPollInterval_);
}

bool DrevConfig::setTheme(ThemeType theme, bool disableSwitchTheme)
{
    DrevConfig* store = instance_.load();
    store->theme_ = theme;
    store->disableSwitchTheme_ = disableSwitchTheme ? 1 : 0;
    return writeConfigToFile(CONFIG_THEME);
}

bool DrevConfig::setLanguage(std::string locale)
{
    instance_.load()->language_ = std::move(locale);
    return writeConfigToFile(CONFIG_LANGUAGE);
}

bool DrevConfig::setPollingSettings(uint8_t eventPoll, uint8_t smartPoll, uint8_t eventPollInterval,
                                    uint8_t smartPollInterval)
{
    DrevConfig* store = instance_.load();
    // Held over the rewrite too, so that a reader sees all old or all new values.
    std::lock_guard<std::mutex> lock(store->pollingMutex_);
    store->eventPoll_ = eventPoll;
    store->smartPoll_ = smartPoll;
    store->eventPollInterval_ = eventPollInterval;
    store->smartPollInterval_ = smartPollInterval;
    return writeConfigToFile(CONFIG_POLLING);
}

void DrevConfig::readConfigFromFile()
{
    DrevConfig* store = instance_.load();
    store->readTraceSettings();
    if (!QFileInfo::exists(QString::fromLatin1(kConfigFileName)))
    {
        store->buildConfigDocument();
        store->saveConfigDocument();
        return;
    }
    store->readUserSettings();
}

void DrevConfig::readTraceSettings()
{
    QFile file(QString::fromLatin1(kTraceSettingsFileName));
    if (!file.open(QIODevice::ReadOnly) || !traceDocument_.setContent(&file))
    {
        return;
    }
    QString text;
    if (single_Element_Text(traceDocument_, "DEBUGLEVEL", &text))
    {
        traceLevel_ = text.trimmed().toInt(nullptr, 10); // no number reads as 0: no tracing
    }
    if (single_Element_Text(traceDocument_, "SIZE", &text))
    {
        sizeInMB_ = text.trimmed().toInt(nullptr, 10);
    }
}

void DrevConfig::readUserSettings()
{
    QFile file(QString::fromLatin1(kConfigFileName));
    if (!file.open(QIODevice::ReadOnly) || !configDocument_.setContent(&file))
    {
        // Unreadable: the defaults stay, and the first write replaces the file by a whole one.
        buildConfigDocument();
        return;
    }
    QString text;
    if (single_Element_Text(configDocument_, "THEME", &text))
    {
        theme_ = read_Theme(text);
    }
    if (single_Element_Text(configDocument_, "DISABLESWITCHTHEME", &text))
    {
        const uint8_t value = read_Byte(text);
        disableSwitchTheme_ = value > 1 ? 0 : value;
    }
    if (single_Element_Text(configDocument_, "LANGUAGE", &text))
    {
        language_ = text.toUtf8().toStdString();
    }
    if (single_Element_Text(configDocument_, "EVENTPOLL", &text))
    {
        const uint8_t value = read_Byte(text);
        eventPoll_ = value > 1 ? 1 : value;
    }
    if (single_Element_Text(configDocument_, "SMARTPOLL", &text))
    {
        const uint8_t value = read_Byte(text);
        smartPoll_ = value > 1 ? 1 : value;
    }
    if (single_Element_Text(configDocument_, "EVENTPOLLINTERVAL", &text))
    {
        const uint8_t value = read_Byte(text);
        eventPollInterval_ = (value == 5 || value == 10 || value == 20) ? value : 5;
    }
    if (single_Element_Text(configDocument_, "SMARTPOLLINTERVAL", &text))
    {
        const uint8_t value = read_Byte(text);
        smartPollInterval_ = (value == 30 || value == 60 || value == 180) ? value : 30;
    }
}

void DrevConfig::buildConfigDocument()
{
    configDocument_ = QDomDocument();
    QDomElement root = configDocument_.createElement(QStringLiteral("DREVCONFIG"));
    configDocument_.appendChild(root);
    const QString values[] = {theme_Word(theme_),
                              QString::fromStdString(language_),
                              QString::number(disableSwitchTheme_),
                              QString::number(eventPoll_),
                              QString::number(eventPollInterval_),
                              QString::number(smartPoll_),
                              QString::number(smartPollInterval_)};
    for (size_t index = 0; index < sizeof(kUserElements) / sizeof(kUserElements[0]); ++index)
    {
        QDomElement element = configDocument_.createElement(QString::fromLatin1(kUserElements[index]));
        element.appendChild(configDocument_.createTextNode(values[index]));
        root.appendChild(element);
    }
}

bool DrevConfig::saveConfigDocument() const
{
    return replace_File(kConfigFileName, configDocument_.toByteArray(kIndent));
}

bool DrevConfig::writeConfigToFile(ConfigType group)
{
    DrevConfig* store = instance_.load();
    QDomDocument& document = store->configDocument_;
    switch (group)
    {
    case CONFIG_THEME:
        set_Element_Text(document, "THEME", theme_Word(store->theme_));
        set_Element_Text(document, "DISABLESWITCHTHEME", QString::number(store->disableSwitchTheme_));
        break;
    case CONFIG_LANGUAGE:
        set_Element_Text(document, "LANGUAGE", QString::fromStdString(store->language_));
        break;
    case CONFIG_POLLING:
        set_Element_Text(document, "EVENTPOLL", QString::number(store->eventPoll_));
        set_Element_Text(document, "SMARTPOLL", QString::number(store->smartPoll_));
        set_Element_Text(document, "EVENTPOLLINTERVAL", QString::number(store->eventPollInterval_));
        set_Element_Text(document, "SMARTPOLLINTERVAL", QString::number(store->smartPollInterval_));
        break;
    }
    return store->saveConfigDocument();
}
