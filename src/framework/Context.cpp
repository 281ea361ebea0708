/*
 * Connects stage and bus to the objects that serve them: it owns running commands, lazily made
 * singletons and one mediator per mapped view. Finished commands and removed mediators are retired
 * first and destroyed on a later turn, because their own code may still be running.
 */
#include "framework/Context.h"

#include "framework/Defer.h"
#include "framework/Stage.h"

#include <utility>

Context::Context(Stage &stage)
{
    m_subscriptions += stage.viewAdded.add([this](View &view) { addMediator(view); });
    m_subscriptions += stage.viewRemoved.add([this](View &view) { removeMediator(view); });
}

Context::~Context()
{
    // Cleared first, so that no stage or bus notice adds anything during the teardown. Each
    // removal then extracts its entry, which ends the loop.
    m_subscriptions.clear();
    while (!m_mediators.empty())
        removeMediator(*m_mediators.begin()->first);
}

void Context::run(const std::shared_ptr<Command> &command)
{
    // Stored before execute(), since a command may call finish() at once and release() must find
    // it.
    m_commands.emplace(command.get(), command);
    command->execute();
}

void Context::release(Command &command)
{
    if (auto entry = m_commands.extract(&command))
        deleteLater(std::move(entry.mapped()));
}

void *Context::singleton(std::type_index type)
{
    auto &instance = m_singletons[type];
    if (!instance) {
        const auto maker = m_singletonMakers.find(type);
        if (maker == m_singletonMakers.end())
            qFatal("%s is not mapped as a singleton", type.name());
        instance = maker->second();
    }
    return instance.get();
}

void Context::addMediator(View &view)
{
    const auto maker = m_mediatorMakers.find(typeid(view));
    if (maker == m_mediatorMakers.end())
        return;
    const auto mediator = maker->second(view);
    m_mediators.emplace(&view, mediator);
    mediator->onRegister();
}

void Context::removeMediator(View &view)
{
    auto entry = m_mediators.extract(&view);
    if (!entry)
        return;
    entry.mapped()->remove();
    deleteLater(std::move(entry.mapped()));
}

void Context::deleteLater(std::shared_ptr<void> object)
{
    m_retired.push_back(std::move(object));
    // Objects retired in the same turn share one sweep. The sweep empties the list before
    // destroying them, so a destructor may retire more.
    if (!m_sweep.isActive())
        m_sweep = defer([this] { const auto retired = std::exchange(m_retired, {}); });
}
