#include "app/AttendanceContext.h"

void AttendanceContext::startup()
{
    mapCommands();
    mapSingletons();
    mapMediators();
}

void AttendanceContext::mapCommands() {}

void AttendanceContext::mapSingletons() {}

void AttendanceContext::mapMediators() {}
