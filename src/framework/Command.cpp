/*
 * Ties a command to its context's bus and, when finished, stops its listening before giving up its
 * ownership.
 */
#include "framework/Command.h"

#include "framework/Context.h"

Command::Command(Context &context) : m_context(context), m_bus(context.bus()) {}

void Command::finish()
{
    m_bus.close();
    m_context.release(*this);
}
