#pragma once

#include <QList>
#include <QString>

/// The two packaged fonts, and the names by which every text asks for them.
///
/// Qt documents adding an application font as thread-safe, but not a substitution of a font's name. So the files may
/// be read on any thread, while the names are given to them on the application thread only.
namespace AppFonts {

struct File
{
    /// The name the texts use.
    QString name;
    QString path;
    /// Once read: the family the file holds, or "" when it cannot be read.
    QString family;
};

/// The files of the names that have no substitution yet; a second start in the same process finds none.
QList<File> unregistered(const QString &applicationFolder);
/// Reads the files into the font database and notes their families. Safe on any thread.
QList<File> read(QList<File> files);
/// Lets each name stand for its file's family. On the application thread only.
void substitute(const QList<File> &files);

} // namespace AppFonts
