// The licence page of every language (embedded, ASCII HTML) and the help page of every country code beside the
// program.
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <QtTest>

namespace {

struct Page {
  const char *locale;
  const char *heading; // what the licence page's heading reads once its character references are resolved
};

const Page kPages[] = {
    {"de_DE", "Endbenutzer-Lizenzvereinbarung"},
    {"en_US", "End-User Licence Agreement"},
    {"es_ES", "Contrato de licencia de usuario final"},
    {"fr_FR", "Contrat de licence utilisateur final"},
    {"it_IT", "Contratto di licenza per l'utente finale"},
    {"ja_JP", "エンドユーザー使用許諾契約"},
    {"ko_KR", "최종 사용자 라이선스 계약"},
    {"pt_BR", "Contrato de licença do usuário final"},
    {"ru_RU", "Лицензионное соглашение с конечным пользователем"},
    {"th_TH", "สัญญาอนุญาตใช้งานสำหรับผู้ใช้"},
    {"vi_VI", "Thỏa thuận cấp phép người dùng cuối"},
    {"zh_CN", "最终用户许可协议"},
    {"zh_TW", "使用者授權合約"},
};

QByteArray readAll(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return file.readAll();
}

// An HTML page as the text box and the browser take it: one html element around a head and a body.
void checkPageShape(const QByteArray &page, const QString &path) {
  const QByteArray text = page.trimmed();
  QVERIFY2(text.size() > 500, qPrintable(path + QStringLiteral(" is empty or too short")));
  const QRegularExpression shape(QStringLiteral("^(<!DOCTYPE html>\\s*)?<html[^>]*>.*<head>.*</head>\\s*<body>.*"
                                                "</body>\\s*</html>$"),
                                 QRegularExpression::DotMatchesEverythingOption);
  QVERIFY2(shape.match(QString::fromUtf8(text)).hasMatch(), qPrintable(path + QStringLiteral(" is not one page")));
}

} // namespace

class PagesTest : public QObject {
  Q_OBJECT

private slots:
  void licencePage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("heading");
    for (const Page &page : kPages)
      QTest::newRow(page.locale) << QString::fromLatin1(page.locale) << QString::fromUtf8(page.heading);
  }

  // The wizard reads the page as plain text without choosing an encoding, so every byte is ASCII and other
  // letters are character references that the text box resolves.
  void licencePage() {
    QFETCH(QString, locale);
    QFETCH(QString, heading);
    const QString path = QStringLiteral(":/license/") + locale + QStringLiteral(".html");
    const QByteArray page = readAll(path);
    checkPageShape(page, path);
    for (int i = 0; i < page.size(); ++i)
      QVERIFY2(static_cast<unsigned char>(page[i]) < 0x80,
               qPrintable(QStringLiteral("%1: byte %2 is not ASCII").arg(path).arg(i)));
    QTextDocument shown;
    shown.setHtml(QString::fromLatin1(page));
    QVERIFY2(shown.toPlainText().startsWith(heading), qPrintable(shown.toPlainText().left(80)));
  }

  void helpPageBesideTheProgram_data() {
    QTest::addColumn<QString>("locale");
    for (const Page &page : kPages)
      QTest::newRow(page.locale) << QString::fromLatin1(page.locale);
  }

  // The language service names the page by the locale's country code (the part after "xx_").
  void helpPageBesideTheProgram() {
    QFETCH(QString, locale);
    const QString path = QStringLiteral(DREVANE_HELP_DIR "/Drevane.README-") + locale.mid(3) + QStringLiteral(".html");
    const QByteArray page = readAll(path);
    checkPageShape(page, path);
    QVERIFY2(page.contains("root"), qPrintable(path + QStringLiteral(" does not say that the program needs root")));
  }
};

QTEST_MAIN(PagesTest)
#include "pages_test.moc"
