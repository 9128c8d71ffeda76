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

  // The menu finds its entries by comparing texts: every catalogue that translates one entry of the title-bar
  // menu translates all four, and to four different texts.
  void menuEntriesStayDistinct() {
    for (const Language &language : kLanguages) {
      QTranslator translator;
      QVERIFY(translator.load(QString::fromLatin1(language.locale), QStringLiteral(":/translations")));
      QStringList entries;
      for (const char *entry : {"Events", "About", "Settings", "Help"})
        entries << translator.translate("ConsumerMain", entry);
      const int translated = int(std::count_if(entries.begin(), entries.end(), [](const QString &t) { return !t.isEmpty(); }));
      QVERIFY2(translated == 0 || translated == 4, language.locale);
      entries.removeDuplicates();
      QVERIFY2(translated == 0 || entries.size() == 4, language.locale);
    }
  }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
