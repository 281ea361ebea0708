#pragma once

#include "framework/Command.h"
#include "framework/Mediator.h"

#include <typeindex>

class Stage;
class View;

/// The shared bus and the three maps: events to commands, classes to singletons, views to mediators.
class Context
{
public:
    explicit Context(Stage &stage);
    Context(const Context &) = delete;
    Context &operator=(const Context &) = delete;
    virtual ~Context();

    EventDispatcher &bus() { return m_bus; }

    /// Each such event on the bus makes and executes a C(context, event).
    template <class C, class E>
    void mapCommand(EventType<E> type)
    {
        m_subscriptions += m_bus.on(type, [this](const E &event) { run(std::make_shared<C>(*this, event)); });
    }

    /// The first get<T>() makes the one T(bus).
    template <class T>
    void mapSingleton()
    {
        m_singletonMakers[typeid(T)] = [this] { return std::make_shared<T>(m_bus); };
    }

    /// Each V that joins the stage gets an M(context, view) until it leaves.
    template <class V, class M>
    void mapMediator()
    {
        m_mediatorMakers[typeid(V)] = [this](View &view) { return std::make_shared<M>(*this, static_cast<V &>(view)); };
    }

    template <class T>
    T &get()
    {
        return *static_cast<T *>(singleton(typeid(T)));
    }

private:
    friend class Command;

    void run(const std::shared_ptr<Command> &command);
    void release(Command &command);
    void *singleton(std::type_index type);
    void addMediator(View &view);
    void removeMediator(View &view);
    void deleteLater(std::shared_ptr<void> object);

    EventDispatcher m_bus;
    std::map<std::type_index, std::function<std::shared_ptr<void>()>> m_singletonMakers;
    std::map<std::type_index, std::function<std::shared_ptr<Mediator>(View &)>> m_mediatorMakers;
    std::map<std::type_index, std::shared_ptr<void>> m_singletons;
    std::map<Command *, std::shared_ptr<Command>> m_commands;
    std::map<View *, std::shared_ptr<Mediator>> m_mediators;
    std::vector<std::shared_ptr<void>> m_retired;
    Subscription m_sweep;
    Subscriptions m_subscriptions;
};
