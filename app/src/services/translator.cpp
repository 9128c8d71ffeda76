// The language service.
#include "translator.h"

#include "drevconfig.h"
#include "drevtracer.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <new>

Translator* Translator::instance_ = nullptr;

Translator::Translator(QObject* parent)
    : QObject(parent), translationsDirectory_(QStringLiteral(":/translations")),
      helpDirectory_(QCoreApplication::applicationDirPath() + QStringLiteral("/help"))
{
    language_ = QString::fromStdString(DrevConfig::getLanguage());
    load(); // before installing, so no lookup can see a half-loaded translator
    install();
}

int Translator::initializeObject()
{
    if (instance_ != nullptr)
    {
        return 0;
    }
    instance_ = new (std::nothrow) Translator();
    if (instance_ == nullptr)
    {
        TRACE_OBJECT::PRINT(ERRO, "Error in creating Translator object.");
        return 7;
    }
    return 0;
}

Translator* Translator::getInstance()
{
    return instance_;
}

void Translator::deInitializeObject()
{
    delete instance_;
    instance_ = nullptr;
}

void Translator::loadLanguage(QString language)
{
    language_ = std::move(language);
    // Out of the application's list while it loads: lookups on other threads (Qt guards the list)
    // then find the old translation, none, or the new one.
    QCoreApplication::removeTranslator(&translator_);
    QCoreApplication::removeTranslator(&qtTranslator_);
    load();
    install();
}

QString Translator::getHelp() const
{
    return helpDirectory_ + QStringLiteral("/Drevane.README-") + language_.mid(3) + QStringLiteral(".html");
}

void Translator::load()
{
    // Tries "<locale>.qm", then shorter names cut at "_" or "."; no file leaves it empty, and the
    // program shows its English texts.
    translator_.load(language_, translationsDirectory_);
    // Qt's own texts (standard buttons, the file dialog) from Qt's catalogue of the language, where the system
    // has one ("qtbase_de", "qtbase_zh_TW", ...); without it they stay English. English itself needs none.
    if (language_.startsWith(QLatin1String("en")) || language_.isEmpty())
        qtTranslator_.load(QString());
    else
        qtTranslator_.load(QStringLiteral("qtbase_") + language_, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
}

void Translator::install()
{
    // The program's catalogue last, so that it is asked first.
    QCoreApplication::installTranslator(&qtTranslator_);
    QCoreApplication::installTranslator(&translator_);
}
