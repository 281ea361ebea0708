#pragma once

#include "framework/ScopedBus.h"

class Context;

/// One piece of work, made by the context for one event on the bus. It lives until it calls finish().
class Command
{
public:
    explicit Command(Context &context);
    virtual ~Command() = default;

    virtual void execute() = 0;

protected:
    /// Ends the command's bus subscriptions and has it deleted once the running handlers have returned.
    void finish();

    Context &m_context;
    ScopedBus m_bus;
};
