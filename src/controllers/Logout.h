#pragma once

#include "events/LogoutEvent.h"
#include "framework/Command.h"

/// Forgets the teacher's login, choices and data. Unlike the main screen's logout, it also resets the settings.
class Logout final : public Command
{
public:
    Logout(Context &context, const LogoutEvent &) : Command(context) {}

    void execute() override;
};
