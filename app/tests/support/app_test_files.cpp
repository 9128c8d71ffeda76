// Test files: working directory, whole-file helpers and catalogues made with lrelease and rcc.
#include "app_test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QResource>
#include <QStandardPaths>
#include <QStringList>

namespace
{
// Qt's own tools live in its binaries directory; PATH is the fall-back.
QString qt_Tool(const QString& name)
{
    const QString beside = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QLatin1Char('/') + name;
    // This check is false for a missing file as well as for one that cannot be run, so either case
    // goes on to PATH.
    if (QFileInfo(beside).isExecutable())
    {
        return beside;
    }
    return QStandardPaths::findExecutable(name);
}

bool run_Tool(const QString& name, const QStringList& arguments)
{
    const QString program = qt_Tool(name);
    if (program.isEmpty())
    {
        return false;
    }
    QProcess process;
    // The tool's error output appears in the test's own output; its standard output is dropped
    // with the process.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    // There is no time limit. The wait also fails when the program could not be started, and the
    // exit code means something only after a normal exit, so it is tested last.
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString escaped(const QString& text)
{
    // Quotes are escaped along with <, > and &, so the result fits in element text and in a quoted
    // attribute such as the prefix or alias.
    return text.toHtmlEscaped();
}
} // namespace

TempWorkingDir::TempWorkingDir() : previous_(QDir::currentPath())
{
    // previous_ was taken in the initialiser list, before this changes the working directory.
    valid_ = dir_.isValid() && QDir::setCurrent(dir_.path());
}

TempWorkingDir::~TempWorkingDir()
{
    // The body runs before dir_ is destroyed, so the process has left the directory by the time it
    // is removed.
    QDir::setCurrent(previous_);
}

QByteArray read_Whole_File(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write_Whole_File(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QString compile_Translation(const QString& directory, const QString& name, const QString& context,
                            const TranslationPairs& pairs)
{
    QString ts = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                "<TS version=\"2.1\">\n<context>\n<name>%1</name>\n")
                     .arg(escaped(context));
    for (const auto& pair : pairs)
    {
        // The two-argument arg() fills both places in one pass. With two chained calls, a source
        // text such as "%1 drives" would have its own %1 replaced by the translation.
        ts += QStringLiteral("<message>\n<source>%1</source>\n<translation>%2</translation>\n</message>\n")
                  .arg(escaped(pair.first), escaped(pair.second));
    }
    ts += QStringLiteral("</context>\n</TS>\n");
    const QString tsPath = directory + QLatin1Char('/') + name + QStringLiteral(".ts");
    const QString qmPath = directory + QLatin1Char('/') + name + QStringLiteral(".qm");
    if (!write_Whole_File(tsPath, ts.toUtf8()) ||
        !run_Tool(QStringLiteral("lrelease"), {QStringLiteral("-silent"), tsPath, QStringLiteral("-qm"), qmPath}))
    {
        return QString();
    }
    // A normal exit is not enough: the catalogue must also be there before its path is returned.
    return QFileInfo::exists(qmPath) ? qmPath : QString();
}

bool register_Resource_Files(const QString& directory, const QString& prefix, const QStringList& files)
{
    QString qrc = QStringLiteral("<RCC>\n<qresource prefix=\"%1\">\n").arg(escaped(prefix));
    for (const QString& file : files)
    {
        // The alias drops the directories: "/tmp/x/app_de.qm" under the prefix "/i18n" reads as
        // ":/i18n/app_de.qm". File names must therefore differ even when their directories do.
        qrc += QStringLiteral("<file alias=\"%1\">%2</file>\n").arg(escaped(QFileInfo(file).fileName()), escaped(file));
    }
    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    // Both names are fixed, so a second call with the same directory writes over the files of the
    // first.
    const QString qrcPath = directory + QStringLiteral("/resources.qrc");
    const QString rccPath = directory + QStringLiteral("/resources.rcc");
    return write_Whole_File(qrcPath, qrc.toUtf8()) &&
           run_Tool(QStringLiteral("rcc"), {QStringLiteral("--binary"), qrcPath, QStringLiteral("-o"), rccPath}) &&
           QResource::registerResource(rccPath);
}
