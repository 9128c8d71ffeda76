#pragma once
// CSV lines for the log export, and writing them as a whole file or not at all.
#include <QByteArray>
#include <QString>
#include <QStringList>

// One field: quoted when it holds a comma, a quote or a line break (inner quotes doubled). A text
// field (a name, a source, a description) that begins with =, +, -, @ or a tab gets an apostrophe
// first, so that a spreadsheet shows it as text instead of running it as a formula.
QByteArray csv_Field(const QByteArray& utf8, bool text);

// The fields joined by commas and a line feed at the end.
QByteArray csv_Line(const QList<QByteArray>& fields);

enum class SaveResult
{
    Written,
    NotOpened,  // the temporary file could not be created, or the path is a symbolic link
    NotWritten, // a write or the final rename failed
};

// Writes the bytes as they are (UTF-8 whatever the locale) to a temporary file beside the path
// and renames it over the path, so the path holds the whole text or is left as it was. A path
// that is a symbolic link is refused rather than written through.
SaveResult write_File_Atomically(const QString& path, const QByteArray& bytes);
