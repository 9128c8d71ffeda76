// The message boxes' standard buttons read in the chosen language, also in the languages that Qt itself has no
// catalogue of (Thai, Vietnamese): the program's catalogues carry their texts in Qt's own context.
#include "gui_test_main.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

// Loads one of the program's catalogues, builds a message box with Yes, No and OK, and compares
// the buttons' texts with the row's. The order matters: the catalogue is installed before the box
// is made, the texts are copied, and the catalogue is removed before the first comparison. The box
// is never shown, so no one has to answer it.
class StandardButtonsTest : public QObject
{
    Q_OBJECT

  private slots:
    void buttonsFollowTheLanguage_data();
    void buttonsFollowTheLanguage();
};

void StandardButtonsTest::buttonsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("ok");
    // The ampersand marks the shortcut letter and is part of text(), so the expected strings
    // include it.
    QTest::newRow("English") << "en_US" << "&Yes" << "&No" << "OK";
    QTest::newRow("German") << "de_DE" << "&Ja" << "&Nein" << "OK";
    // The Russian OK is in Cyrillic letters, so it is not equal to the Latin one in the rows
    // above.
    QTest::newRow("Russian") << "ru_RU" << "&Да" << "&Нет" << "ОК";
    // The shortcut is a Latin letter in brackets, as the Thai words have none on the usual keys.
    QTest::newRow("Thai") << "th_TH" << "ใช่(&Y)" << "ไม่ใช่(&N)" << "ตกลง";
    QTest::newRow("Vietnamese") << "vi_VI" << "&Có" << "&Không" << "OK";
    QTest::newRow("Chinese (Taiwan)") << "zh_TW" << "是(&Y)" << "否(&N)" << "確定";
}

void StandardButtonsTest::buttonsFollowTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    QFETCH(QString, ok);
    QTranslator catalogue;
    // A failed load ends the test here; otherwise the box would show English and the English row
    // could pass without a catalogue.
    QVERIFY(catalogue.load(locale, QStringLiteral(":/translations")));
    QCoreApplication::installTranslator(&catalogue);
    // The buttons get their texts while the box is built, so the translator must already be in
    // place.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Drevane"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok);
    const QString shownYes = box.button(QMessageBox::Yes)->text();
    const QString shownNo = box.button(QMessageBox::No)->text();
    const QString shownOk = box.button(QMessageBox::Ok)->text();
    // A failing QCOMPARE returns at once, so the removal comes first and no later row starts with
    // this language installed.
    QCoreApplication::removeTranslator(&catalogue);
    QCOMPARE(shownYes, yes);
    QCOMPARE(shownNo, no);
    QCOMPARE(shownOk, ok);
}

GUI_TEST_MAIN(StandardButtonsTest)
#include "standard_buttons_test.moc"
