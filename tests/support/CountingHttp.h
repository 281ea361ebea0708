#pragma once

#include "platform/NetworkHttp.h"

#include <QDeadlineTimer>

/// The real HTTP adapter, with a count of its open transfers so that a test knows when all have answered.
class CountingHttp final : public Http
{
public:
    explicit CountingHttp(std::shared_ptr<Clock> clock) : m_http(std::move(clock)) {}

    Subscription send(const HttpRequest &request, std::function<void(const HttpReply &)> done) override
    {
        auto state = std::make_shared<Subscription::State>();
        auto transfer = std::make_shared<Subscription>(m_http.send(request, [state, done](const HttpReply &reply) {
            state->end();
            done(reply);
        }));
        ++m_openCount;
        state->onEnd = [this, transfer] {
            --m_openCount;
            if (transfer->isActive())
                m_closing.setRemainingTime(500ms);
        };
        return Subscription(std::move(state));
    }

    int openCount() const { return m_openCount; }
    /// A transfer was cancelled so recently that the server may not have seen its connection close.
    bool isClosing() const { return !m_closing.hasExpired(); }

private:
    NetworkHttp m_http;
    int m_openCount = 0;
    QDeadlineTimer m_closing;
};
