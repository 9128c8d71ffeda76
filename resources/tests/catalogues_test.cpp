// The catalogues as they are written: every text of the program's sources that a user can see has a finished
// translation in each language, keeping the source's placeholders, line breaks and markup; the texts that stay
// English by design are listed below with their reason, and stay untranslated everywhere.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

namespace
{
const char* const kLocales[] = {"de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "ja_JP", "ko_KR",
                                "pt_BR", "ru_RU", "th_TH", "vi_VI", "zh_CN", "zh_TW"};

struct Entry
{
    QString translation;
    bool finished = false;
};

// Context and source; lupdate files a text under both.
using Key = QPair<QString, QString>;

// Texts that are shown untranslated on purpose.
struct Exception
{
    const char* context;
    const char* source;
    const char* reason;
};

const char kInterfaceKey[] = "an interface-type key: the details page shows the key itself, as in English";
const Exception kExceptions[] = {
    {"DetailWidgetBase", "IDE_INTERFACE", kInterfaceKey},
    {"DetailWidgetBase", "SCSI_INTERFACE", kInterfaceKey},
    {"DetailWidgetBase", "RAID_INTERFACE", kInterfaceKey},
    {"DetailWidgetBase", "NVME_INTERFACE", kInterfaceKey},
    {"DetailWidgetBase", "USB_INTERFACE", kInterfaceKey},
    {"DetailWidgetBase", "MMC_INTERFACE", kInterfaceKey},
    {"DetailWidgetBase", "SD_INTERFACE", kInterfaceKey},
    {"DetailWidgetBase", "IEEE_1394_INTERFACE", kInterfaceKey},
    {"DetailWidgetBase", "UNKNOWN_INTERFACE", kInterfaceKey},
};
// Not in any catalogue, because the code passes them untranslated: the message boxes' title "Drevane" and the
// start-up boxes, the version "5.1.249", the firmware file filter, the event viewer's source texts, "OS Drive" in
// the model line, the recommended actions and the long descriptions of event types 5, 6 and 9, and the operation
// names in traces. A form's window title that never shows keeps its context but needs no translation.

// Names that are the right word in every language.
const char* const kNames[] = {"Drevane", "SMART", "PSID", "WWN", "NCQ", "TBW", "Orrindale"};

QHash<Key, Entry> read_Catalogue(const QString& path, QSet<Key>* numerus = nullptr)
{
    QHash<Key, Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    Entry entry;
    bool plural = false;
    while (!xml.atEnd())
    {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("message"))
        {
            plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            entry = Entry();
        }
        else if (name == QLatin1String("source"))
            source = xml.readElementText();
        else if (name == QLatin1String("translation"))
        {
            const auto type = xml.attributes().value(QLatin1String("type"));
            entry.finished = type.isEmpty();
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            entries.insert(Key(context, source), entry);
            if (plural && numerus != nullptr)
                numerus->insert(Key(context, source));
        }
    }
    return entries;
}

// The window titles of the forms, by their class (the context of a form's texts).
QSet<Key> window_Titles()
{
    QSet<Key> titles;
    QDirIterator forms(QStringLiteral(DREVANE_GUI_SOURCES), {QStringLiteral("*.ui")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (forms.hasNext())
    {
        QFile file(forms.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        QString className;
        bool inTitle = false;
        while (!xml.atEnd())
        {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("property"))
                inTitle = false;
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("class") && className.isEmpty())
                className = xml.readElementText();
            else if (xml.name() == QLatin1String("property"))
                inTitle = xml.attributes().value(QLatin1String("name")) == QLatin1String("windowTitle");
            else if (inTitle && xml.name() == QLatin1String("string"))
                titles.insert(Key(className, xml.readElementText()));
        }
    }
    return titles;
}

bool is_Exception(const Key& key)
{
    for (const Exception& exception : kExceptions)
        if (key.first == QLatin1String(exception.context) && key.second == QLatin1String(exception.source))
            return true;
    return false;
}

QStringList sorted_Matches(const QString& text, const QRegularExpression& pattern)
{
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    found.sort();
    return found;
}

// What a translation must keep of its source; empty when it keeps all.
QString kept_Problem(const QString& source, const QString& translation)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    if (sorted_Matches(source, placeholder) != sorted_Matches(translation, placeholder))
        return QStringLiteral("placeholders differ");
    if (source.count(QLatin1Char('\n')) != translation.count(QLatin1Char('\n')) && !source.contains(QLatin1Char('<')))
        return QStringLiteral("line breaks differ");
    if (source.contains(QLatin1String("<html")))
    {
        QStringList sourceTags = sorted_Matches(source, tag);
        QStringList translationTags = sorted_Matches(translation, tag);
        if (sourceTags != translationTags)
            return QStringLiteral("markup differs");
    }
    return QString();
}

QString catalogue_Path(const char* locale)
{
    return QStringLiteral(DREVANE_RESOURCES_DIR "/translations/%1.ts").arg(QLatin1String(locale));
}
} // namespace

class CataloguesTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void exceptionsStayEnglish();
    void namesStayNames();

  private:
    QSet<Key> shown_;
    QSet<Key> numerus_;
};

void CataloguesTest::initTestCase()
{
    const QHash<Key, Entry> current = read_Catalogue(QStringLiteral(DREVANE_CURRENT_TEXTS), &numerus_);
    QVERIFY2(current.size() > 300, "the texts of the sources were not read");
    const QSet<Key> titles = window_Titles();
    QVERIFY2(titles.contains(Key(QStringLiteral("ConsumerMainGreen"), QStringLiteral("ConsumerMainGreen"))),
             "the forms' window titles were not read");
    for (auto it = current.constBegin(); it != current.constEnd(); ++it)
        if (!is_Exception(it.key()) && !titles.contains(it.key()))
            shown_.insert(it.key());
    // Every exception still names a text of the sources, so the list cannot hide a renamed one.
    for (const Exception& exception : kExceptions)
        QVERIFY2(current.contains(Key(QLatin1String(exception.context), QLatin1String(exception.source))),
                 exception.source);
}

void CataloguesTest::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("locale");
    for (const char* locale : kLocales)
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

// Each catalogue holds every text that the sources give a user, finished and not empty; English shows its source.
void CataloguesTest::everyTextIsTranslated()
{
    QFETCH(QString, locale);
    const QHash<Key, Entry> catalogue = read_Catalogue(catalogue_Path(locale.toLatin1().constData()));
    QStringList problems;
    for (const Key& key : shown_)
    {
        const QString where = key.first + QStringLiteral(" \"") + key.second.left(50) + QLatin1Char('"');
        if (numerus_.contains(key))
            continue;
        const auto found = catalogue.constFind(key);
        if (found == catalogue.constEnd())
            problems << where + QStringLiteral(": missing (refresh the catalogues)");
        else if (!found->finished || found->translation.isEmpty())
            problems << where + QStringLiteral(": not translated");
        else if (locale == QLatin1String("en_US") && found->translation != key.second &&
                 key.first != QLatin1String("LanguageSettingsW"))
            problems << where + QStringLiteral(": English differs from its source");
        else if (const QString problem = kept_Problem(key.second, found->translation); !problem.isEmpty())
            problems << where + QStringLiteral(": ") + problem;
    }
    problems.sort();
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1: %2 problems\n").arg(locale).arg(problems.size()) +
                                            problems.mid(0, 25).join(QLatin1Char('\n'))));
}

void CataloguesTest::exceptionsStayEnglish()
{
    for (const char* locale : kLocales)
    {
        const QHash<Key, Entry> catalogue = read_Catalogue(catalogue_Path(locale));
        for (const Exception& exception : kExceptions)
        {
            const Entry entry = catalogue.value(Key(QLatin1String(exception.context), QLatin1String(exception.source)));
            const bool english = !entry.finished || entry.translation.isEmpty() ||
                                 entry.translation == QLatin1String(exception.source);
            QVERIFY2(english, qPrintable(QStringLiteral("%1: %2 (%3)").arg(QLatin1String(locale),
                                                                             QLatin1String(exception.source),
                                                                             QLatin1String(exception.reason))));
        }
    }
}

// A name such as Drevane or SMART is the right word in every language: its translation is the name.
void CataloguesTest::namesStayNames()
{
    for (const char* locale : kLocales)
    {
        const QHash<Key, Entry> catalogue = read_Catalogue(catalogue_Path(locale));
        for (auto it = catalogue.constBegin(); it != catalogue.constEnd(); ++it)
            for (const char* name : kNames)
                if (it.key().second == QLatin1String(name) && it->finished)
                    QVERIFY2(it->translation == it.key().second,
                             qPrintable(QStringLiteral("%1: %2 in %3 reads %4")
                                            .arg(QLatin1String(locale), it.key().second, it.key().first,
                                                 it->translation)));
    }
}

QTEST_GUILESS_MAIN(CataloguesTest)
#include "catalogues_test.moc"
