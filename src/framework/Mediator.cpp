/*
 * Removal closes the bus before it drops the other subscriptions, so onRemove can no longer
 * subscribe through it.
 */
#include "framework/Mediator.h"

#include "framework/Context.h"

Mediator::Mediator(Context &context) : m_bus(context.bus()) {}

void Mediator::remove()
{
    m_bus.close();
    m_subscriptions.clear();
    onRemove();
}
