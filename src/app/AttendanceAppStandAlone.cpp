#include "app/AttendanceAppStandAlone.h"

#include "app/AppFonts.h"

#include <future>

// No text is laid out before the event loop runs, so the font files are read while the window opens.
void AttendanceAppStandAlone::start()
{
    auto fonts = std::async(std::launch::async, AppFonts::read, AppFonts::unregistered(platform().folders.application));
    AttendanceAppBase::start();
    AppFonts::substitute(fonts.get());
}
