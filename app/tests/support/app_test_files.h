#pragma once
// Files for the application's tests: a temporary working directory for the test's lifetime, and
// translation catalogues compiled at test time with Qt's own tools.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

// Makes a fresh directory the working directory; the previous one is restored (and the directory
// removed) by the destructor.
class TempWorkingDir
{
  public:
    TempWorkingDir();
    ~TempWorkingDir();
    TempWorkingDir(const TempWorkingDir&) = delete;
    TempWorkingDir& operator=(const TempWorkingDir&) = delete;

    bool isValid() const { return valid_; }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

  private:
    QTemporaryDir dir_;
    QString previous_;
    bool valid_ = false;
};

// The whole file, or an empty array when it cannot be read.
QByteArray read_Whole_File(const QString& path);
// Creates or empties the file and writes the bytes; false on any failure.
bool write_Whole_File(const QString& path, const QByteArray& bytes);

// English source text and its translation.
using TranslationPairs = QList<QPair<QString, QString>>;

// Compiles the pairs of one context with lrelease into "<directory>/<name>.qm"; the path of the
// catalogue, or an empty text when lrelease is missing or fails.
QString compile_Translation(const QString& directory, const QString& name, const QString& context,
                            const TranslationPairs& pairs);

// Packs catalogues (file paths) under the resource prefix with rcc and registers the result, so
// that they read as ":<prefix>/<file name>"; false when rcc is missing or fails.
bool register_Resource_Files(const QString& directory, const QString& prefix, const QStringList& files);
