#pragma once

#include "framework/Context.h"

/// Wires the whole app. Nothing else makes commands, models or mediators.
class AttendanceContext final : public Context
{
public:
    using Context::Context;

    void startup();

private:
    void mapCommands();
    void mapSingletons();
    void mapMediators();
};
