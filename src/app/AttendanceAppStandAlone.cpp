#include "app/AttendanceAppStandAlone.h"

#include <QFontDatabase>

#include <future>

namespace {

void registerFont(const QString &name, const QString &file)
{
    if (!QFont::substitutes(name).isEmpty())
        return;
    const QString path = platform().folders.application + "/fonts/" + file;
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
    if (families.isEmpty())
        qWarning("The font %s cannot be read", qPrintable(path));
    else
        QFont::insertSubstitution(name, families.first());
}

} // namespace

// No text is laid out before the event loop runs, so the fonts are read while the window opens.
void AttendanceAppStandAlone::start()
{
    auto fonts = std::async(std::launch::async, [] {
        registerFont(YAHEI, "NotoSansCJKsc-Regular.otf");
        registerFont(YAHEI_BOLD, "NotoSansCJKsc-Bold.otf");
    });
    AttendanceAppBase::start();
    fonts.get();
}
