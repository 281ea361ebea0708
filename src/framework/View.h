#pragma once

#include "framework/EventDispatcher.h"

#include <QObject>

/// The state and rules of something on the screen. It raises its events on itself, for its mediator or its holder.
class View : public QObject, public EventDispatcher
{
    Q_OBJECT

public:
    /// The stage calls these in order: initialize, the mediator's onRegister, creationComplete; and when the view
    /// leaves, the mediator's onRemove, then cleanUp.
    virtual void initialize() {}
    virtual void creationComplete() {}
    /// Cancels the view's timers and listeners and drops what it holds. May run more than once.
    virtual void cleanUp() {}
};

/// Takes a view off the stage at once and deletes it later, since one of its own operations is often still running.
struct ViewDeleter
{
    void operator()(View *view) const;
};

template <class T>
using ViewPtr = std::unique_ptr<T, ViewDeleter>;

template <class T, class... Arguments>
ViewPtr<T> makeView(Arguments &&...arguments)
{
    return ViewPtr<T>(new T(std::forward<Arguments>(arguments)...));
}
