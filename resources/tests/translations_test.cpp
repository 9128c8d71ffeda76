// The embedded catalogues: each names its own language the way the language pages list it, and the folder listing
// gives them in the order of those pages.
#include <QDir>
#include <QTranslator>
#include <QtTest>

namespace {

struct Language {
  const char *locale;
  const char *name;
};

// The language pages' rows, in order.
const Language kLanguages[] = {
    {"de_DE", "Deutsch"},    {"en_US", "English"},   {"es_ES", "español"},  {"fr_FR", "français"},
    {"it_IT", "italiano"},   {"ja_JP", "日本語"},    {"ko_KR", "한국어"},   {"pt_BR", "português"},
    {"ru_RU", "русский"},    {"th_TH", "ภาษาไทย"},   {"vi_VI", "Tiếng Việt"}, {"zh_CN", "简体中文"},
    {"zh_TW", "繁體中文"},
};

} // namespace

class TranslationsTest : public QObject {
  Q_OBJECT

private slots:
  // The pages list the folder with QDir's default sort (by name, ignoring case) and number the rows in that order,
  // so the listing itself must already be the rows' order.
  void listingGivesTheLanguageOrder() {
    const QStringList files =
        QDir(QStringLiteral(":/translations")).entryList(QStringList{QStringLiteral("*.qm")});
    QStringList expected;
    for (const Language &language : kLanguages)
      expected << QString::fromLatin1(language.locale) + QStringLiteral(".qm");
    QCOMPARE(files, expected);
  }

  void namesItsOwnLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");
    for (const Language &language : kLanguages)
      QTest::newRow(language.locale) << QString::fromLatin1(language.locale) << QString::fromUtf8(language.name);
  }

  // Loaded the way the language service loads it (locale and folder); the name answers only in its own context.
  void namesItsOwnLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, name);
    QTranslator translator;
    QVERIFY2(translator.load(locale, QStringLiteral(":/translations")), qPrintable(locale));
    QCOMPARE(translator.translate("LanguageSettingsW", "English"), name);
    QCOMPARE(translator.translate("ConsumerMain", "English"), QString());
  }

  // Texts that the program tells apart by their translation (the title-bar menu finds its entry by comparing the
  // action's text) or that a user must tell apart (operation names in titles, status words on the tiles): a
  // catalogue translates all of a group or none of it, and never two of them to the same text.
  void groupsStayDistinct_data() {
    QTest::addColumn<QString>("context");
    QTest::addColumn<QStringList>("sources");
    QTest::newRow("title-bar menu") << QStringLiteral("ConsumerMain")
                                    << QStringList{"Events", "About", "Settings", "Help"};
    QTest::newRow("tabs") << QStringLiteral("ConsumerMain") << QStringList{"Health", "Advanced", "Erase", "Utility"};
    QTest::newRow("operation names")
        << QStringLiteral("OperationInformation")
        << QStringList{"Firmware Update",   "Fix All Short",     "Fix All Long",         "Format",
                       "Instant Secure Erase", "Long Generic Test", "Long Self Test",    "Sanitize Crypto Erase",
                       "Sanitize Overwrite", "Set Max LBA",       "Short Generic Test", "Short Self Test",
                       "Simple Overwrite",  "Spin Down",         "Tunable Capacity",     "Two Minute Test",
                       "Write Same Erase",  "Sanitize Block Erase"};
    QTest::newRow("status words") << QStringLiteral("OperationInformation")
                                  << QStringList{"Failed To Start", "Started", "Aborted", "Failed", "Passed",
                                                 "Cancelled", "Unknown"};
  }

  void groupsStayDistinct() {
    QFETCH(QString, context);
    QFETCH(QStringList, sources);
    for (const Language &language : kLanguages) {
      QTranslator translator;
      QVERIFY(translator.load(QString::fromLatin1(language.locale), QStringLiteral(":/translations")));
      QStringList texts;
      for (const QString &source : sources)
        texts << translator.translate(context.toLatin1().constData(), source.toLatin1().constData());
      const int translated = int(texts.size() - texts.count(QString()));
      QVERIFY2(translated == 0 || translated == sources.size(), language.locale);
      texts.removeDuplicates();
      QVERIFY2(translated == 0 || texts.size() == sources.size(), language.locale);
    }
  }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
