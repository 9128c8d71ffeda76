// The language service: the catalogue of the configured language, changes of language in the one
// installed translator, and the help page's place.
#include "app_test_files.h"
#include "drevconfig.h"
#include "translator.h"
#include "utils/operationinformation.h"

#include <QEvent>
#include <QResource>
#include <QUrl>
#include <QtTest>

namespace
{
// Counts the application's language-change events.
class LanguageChangeCounter : public QObject
{
  public:
    int count = 0;

  protected:
    // Only counts: the base class returns false, so the event still reaches the application
    // object.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
        {
            ++count;
        }
        return QObject::eventFilter(watched, event);
    }
};

QString spin_Down(bool translate)
{
    return OperationInformation::getOperationName(OP_SPIN_DOWN, translate);
}
} // namespace

// The catalogues are compiled and registered as resources once for the whole run, while each test
// gets its own working directory and its own services. A test begins with startWith, which writes
// the configuration and starts both services; cleanup removes them after every test and every data
// row, so no language carries over.
class TranslatorTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void configuredLanguageIsInstalled_data();
    void configuredLanguageIsInstalled();
    void changesReplaceTheOneTranslation();
    void helpPageIsALocalFile_data();
    void helpPageIsALocalFile();
    void removalLeavesEnglish();
    void qtTextsFollowTheLanguage_data();
    void qtTextsFollowTheLanguage();

  private:
    void startWith(const QByteArray& language);

    QTemporaryDir catalogues_;
    // Kept because the resource must be unregistered with the same file that was registered.
    QString resources_;
    // Owned from init to cleanup; a plain pointer, so that each test gets a new directory from the
    // one test object.
    TempWorkingDir* workingDir_ = nullptr;
    LanguageChangeCounter counter_;
};

void TranslatorTest::initTestCase()
{
    QVERIFY(catalogues_.isValid());
    // Has to be the context in which the operation names are looked up, or the translations would
    // be in the catalogue and never be found.
    const QString context = QStringLiteral("OperationInformation");
    const QString french = compile_Translation(catalogues_.path(), QStringLiteral("fr_FR"), context,
                                               {{QStringLiteral("Spin Down"), QStringLiteral("Arrêt de rotation")}});
    const QString japanese = compile_Translation(catalogues_.path(), QStringLiteral("ja_JP"), context,
                                                 {{QStringLiteral("Spin Down"), QStringLiteral("スピンダウン")}});
    QVERIFY2(!french.isEmpty() && !japanese.isEmpty(), "lrelease could not build the catalogues");
    resources_ = register_Resource_Files(catalogues_.path(), QStringLiteral("/translations"), {french, japanese});
    QVERIFY2(!resources_.isEmpty(), "rcc could not pack the catalogues");
    // Checks the prefix and the file name together before any test depends on them.
    QVERIFY(QFile::exists(QStringLiteral(":/translations/fr_FR.qm")));
    QCoreApplication::instance()->installEventFilter(&counter_);
}

void TranslatorTest::cleanupTestCase()
{
    QCoreApplication::instance()->removeEventFilter(&counter_);
    // Succeeds only when nothing refers to the resource any more; the service that loads the
    // catalogues has been removed by the last cleanup.
    QVERIFY(QResource::unregisterResource(resources_));
}

void TranslatorTest::init()
{
    workingDir_ = new TempWorkingDir();
    QVERIFY(workingDir_->isValid());
    counter_.count = 0;
}

void TranslatorTest::cleanup()
{
    // The reverse of the order in startWith. After removalLeavesEnglish the service is already
    // gone, so this call has to bear a second removal.
    Translator::deInitializeObject();
    DrevConfig::deInitializeObject();
    // Deleted last, so both services end while the directory still exists.
    delete workingDir_;
    workingDir_ = nullptr;
}

// Needs the working directory that init makes, since the configuration is written under a relative
// name. The configuration is started first because the translator takes its language from it. A
// failed check here marks the test as failed but returns only from this helper, not from the test
// that called it.
void TranslatorTest::startWith(const QByteArray& language)
{
    QVERIFY(write_Whole_File(QStringLiteral(".drevconfig.xml"),
                             "<DREVCONFIG><LANGUAGE>" + language + "</LANGUAGE></DREVCONFIG>"));
    QCOMPARE(DrevConfig::initializeObject(), 0);
    QCOMPARE(Translator::initializeObject(), 0);
    QVERIFY(Translator::getInstance() != nullptr);
}

void TranslatorTest::configuredLanguageIsInstalled_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("french") << QByteArray("fr_FR") << QStringLiteral("Arrêt de rotation");
    QTest::newRow("japanese") << QByteArray("ja_JP") << QStringLiteral("スピンダウン");
    // The part from the dot on is dropped, so this finds the same catalogue as plain fr_FR.
    QTest::newRow("cut at the dot") << QByteArray("fr_FR.UTF-8") << QStringLiteral("Arrêt de rotation");
    QTest::newRow("outside the list") << QByteArray("xx_YY") << QStringLiteral("Spin Down");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("Spin Down");
}

void TranslatorTest::configuredLanguageIsInstalled()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, shown);
    startWith(language);
    QCOMPARE(spin_Down(true), shown);
    // Without translation the name stays English whatever language is installed.
    QCOMPARE(spin_Down(false), QStringLiteral("Spin Down"));
    // A second call keeps the one service.
    Translator* service = Translator::getInstance();
    QCOMPARE(Translator::initializeObject(), 0);
    QCOMPARE(Translator::getInstance(), service);
}

void TranslatorTest::changesReplaceTheOneTranslation()
{
    startWith("en_US");
    QCOMPARE(spin_Down(true), QStringLiteral("Spin Down"));

    // The start may have sent events of its own; from here only those of the next change count.
    counter_.count = 0;
    Translator::getInstance()->loadLanguage(QStringLiteral("ja_JP"));
    QCOMPARE(spin_Down(true), QStringLiteral("スピンダウン"));
    // Taking out one translator and installing another can each send an event, so the test asks
    // for at least one, not for an exact number.
    QVERIFY(counter_.count > 0);

    counter_.count = 0;
    Translator::getInstance()->loadLanguage(QStringLiteral("ja_JP")); // again: reloaded, announced again
    QCOMPARE(spin_Down(true), QStringLiteral("スピンダウン"));
    QVERIFY(counter_.count > 0);

    Translator::getInstance()->loadLanguage(QStringLiteral("fr_FR"));
    QCOMPARE(spin_Down(true), QStringLiteral("Arrêt de rotation"));
    // A language without a catalogue leaves none: no earlier translation stays installed.
    Translator::getInstance()->loadLanguage(QStringLiteral("de_DE"));
    QCOMPARE(spin_Down(true), QStringLiteral("Spin Down"));
    // The service does not store the language itself.
    QCOMPARE(DrevConfig::getLanguage(), std::string("en_US"));
}

void TranslatorTest::qtTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::newRow("german") << QStringLiteral("de_DE") << QStringLiteral("&Ja") << QStringLiteral("&Nein");
    QTest::newRow("japanese") << QStringLiteral("ja_JP") << QStringLiteral("はい(&Y)") << QStringLiteral("いいえ(&N)");
    QTest::newRow("english") << QStringLiteral("en_US") << QStringLiteral("&Yes") << QStringLiteral("&No");
    // The test starts in French, so English here shows that the French texts were taken out and
    // not merely that nothing new was loaded.
    QTest::newRow("no catalogue of Qt's") << QStringLiteral("xx_YY") << QStringLiteral("&Yes") << QStringLiteral("&No");
}

// The standard buttons' texts come from Qt's catalogue of the chosen language; a change of language replaces it,
// so no earlier language's button texts stay behind.
void TranslatorTest::qtTextsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    startWith("fr_FR");
    // Proves that Qt's French catalogue is found at all. Without it, the English rows below would
    // pass even if no catalogue had ever been loaded.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Oui"));
    Translator::getInstance()->loadLanguage(language);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), no);
}

void TranslatorTest::helpPageIsALocalFile_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    // The end of the page's name is what follows the underscore: DE for de_DE, TW for zh_TW,
    // Nowhere for xx_Nowhere.
    QTest::newRow("german") << QStringLiteral("de_DE") << QStringLiteral("Drevane.README-DE.html");
    QTest::newRow("taiwan") << QStringLiteral("zh_TW") << QStringLiteral("Drevane.README-TW.html");
    QTest::newRow("outside the list") << QStringLiteral("xx_Nowhere") << QStringLiteral("Drevane.README-Nowhere.html");
    // With no underscore there is nothing to append, and the name ends in a bare hyphen.
    QTest::newRow("two letters") << QStringLiteral("de") << QStringLiteral("Drevane.README-.html");
}

void TranslatorTest::helpPageIsALocalFile()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    startWith("fr_FR");
    // Checked before the change, so that the page compared below must come from the new language.
    QCOMPARE(Translator::getInstance()->getHelp(),
             QCoreApplication::applicationDirPath() + QStringLiteral("/help/Drevane.README-FR.html"));
    Translator::getInstance()->loadLanguage(language);
    const QString help = Translator::getInstance()->getHelp();
    const QString expected = QCoreApplication::applicationDirPath() + QStringLiteral("/help/") + page;
    QCOMPARE(help, expected);
    // What the Help action does with it: a valid file URL of that very page.
    const QUrl url = QUrl::fromLocalFile(help);
    QVERIFY(url.isValid());
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), expected);
    QVERIFY(url.toString().startsWith(QStringLiteral("file:///")));
    // A fourth slash would mean that the path itself began with two.
    QVERIFY(!url.toString().startsWith(QStringLiteral("file:////")));
}

void TranslatorTest::removalLeavesEnglish()
{
    startWith("fr_FR");
    // French must be showing first, or the English text after the removal would prove nothing.
    QCOMPARE(spin_Down(true), QStringLiteral("Arrêt de rotation"));
    Translator::deInitializeObject();
    QVERIFY(Translator::getInstance() == nullptr);
    // The lookup still works without the service and falls back to the source text.
    QCOMPARE(spin_Down(true), QStringLiteral("Spin Down"));
}

QTEST_GUILESS_MAIN(TranslatorTest)
#include "translator_test.moc"
