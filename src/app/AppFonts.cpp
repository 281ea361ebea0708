/*
 * Maps the font names used by texts to packaged files in three steps, with a list of files handed
 * from unregistered() through read() to substitute().
 */
#include "app/AppFonts.h"

#include "app/AttendanceAppStandAlone.h"

#include <QFont>
#include <QFontDatabase>

namespace AppFonts {

QList<File> unregistered(const QString &applicationFolder)
{
    const QString folder = applicationFolder + "/fonts/";
    QList<File> files;
    for (const File &file : {File{AttendanceAppStandAlone::YAHEI, "NotoSansCJKsc-Regular.otf", {}},
                             File{AttendanceAppStandAlone::YAHEI_BOLD, "NotoSansCJKsc-Bold.otf", {}}}) {
        if (QFont::substitutes(file.name).isEmpty())
            files.append({file.name, folder + file.path, {}});
    }
    return files;
}

QList<File> read(QList<File> files)
{
    for (File &file : files) {
        // A file that fails to load gets the id -1, which has no families, so value(0) yields an
        // empty string.
        file.family = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file.path)).value(0);
        if (file.family.isEmpty())
            qWarning("The font %s cannot be read", qPrintable(file.path));
    }
    return files;
}

void substitute(const QList<File> &files)
{
    for (const File &file : files) {
        // A name whose file failed gets no substitution from here, so unregistered() can list it
        // again.
        if (!file.family.isEmpty())
            QFont::insertSubstitution(file.name, file.family);
    }
}

} // namespace AppFonts
