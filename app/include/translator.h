#pragma once
// The language service: the application's translator, loaded with the catalogue of the configured
// language (":/translations/<locale>.qm") beside Qt's own catalogue of that language, and the place of
// the matching help page.
#include <QObject>
#include <QString>
#include <QTranslator>

class Translator : public QObject
{
    Q_OBJECT

  public:
    // 0 when the service exists afterwards (also when it existed before), 7 when it cannot be made.
    static int initializeObject();
    static Translator* getInstance();
    // Deleting the service takes its translator out of the application.
    static void deInitializeObject();

    // Makes the locale current and reloads the translator with its catalogue (or none).
    void loadLanguage(QString language);
    // The local path of the help page of the current language, "<application dir>/help/
    // Drevane.README-<country>.html"; the caller makes it a URL with QUrl::fromLocalFile.
    QString getHelp() const;

  private:
    explicit Translator(QObject* parent = nullptr);
    void load();
    void install();

    QTranslator translator_;
    QTranslator qtTranslator_;
    QString language_;
    QString translationsDirectory_;
    QString helpDirectory_;

    static Translator* instance_;
};
