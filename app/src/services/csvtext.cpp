// CSV fields and the atomic write of the export.
#include "csvtext.h"

#include <QFileInfo>
#include <QSaveFile>

QByteArray csv_Field(const QByteArray& utf8, bool text)
{
    QByteArray field = utf8;
    if (text && !field.isEmpty() && QByteArray("=+-@\t").contains(field.at(0)))
        field.prepend('\'');
    if (field.contains(',') || field.contains('"') || field.contains('\n') || field.contains('\r'))
    {
        field.replace("\"", "\"\"");
        field = '"' + field + '"';
    }
    return field;
}

QByteArray csv_Line(const QList<QByteArray>& fields)
{
    QByteArray line;
    for (int i = 0; i < fields.size(); ++i)
    {
        if (i > 0)
            line += ',';
        line += fields.at(i);
    }
    return line + '\n';
}

SaveResult write_File_Atomically(const QString& path, const QByteArray& bytes)
{
    if (QFileInfo(path).isSymLink())
        return SaveResult::NotOpened;
    QSaveFile file(path);
    // Unbuffered, so that a short write shows at once: a buffered one is lost at the commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return SaveResult::NotOpened;
    qint64 done = 0;
    while (done < bytes.size())
    {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
        {
            file.cancelWriting();
            file.commit(); // drops the temporary file
            return SaveResult::NotWritten;
        }
        done += written;
    }
    return file.commit() ? SaveResult::Written : SaveResult::NotWritten;
}
