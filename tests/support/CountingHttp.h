#pragma once

#include "platform/NetworkHttp.h"

#include <QDeadlineTimer>
#include <QUrlQuery>

#include <map>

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
        const int number = ++m_lastNumber;
        m_open.emplace(number, describe(request));
        state->onEnd = [this, transfer, number] {
            m_open.erase(number);
            if (transfer->isActive())
                m_closing.setRemainingTime(500ms);
        };
        return Subscription(std::move(state));
    }

    int openCount() const { return int(m_open.size()); }
    /// What each open transfer asks for, oldest first: its method, its address and the action of a form post.
    QStringList openTransfers() const
    {
        QStringList transfers;
        for (const auto &[number, transfer] : m_open)
            transfers.append(transfer);
        return transfers;
    }
    /// A transfer was cancelled so recently that the server may not have seen its connection close.
    bool isClosing() const { return !m_closing.hasExpired(); }

private:
    // Of a form, only the action: the other fields may hold a password.
    static QString describe(const HttpRequest &request)
    {
        const QString action = QUrlQuery(QString::fromUtf8(request.body)).queryItemValue("action");
        return QString("%1 %2%3").arg(request.method, request.url.toString(), action.isEmpty() ? "" : " " + action);
    }

    NetworkHttp m_http;
    int m_lastNumber = 0;
    std::map<int, QString> m_open;
    QDeadlineTimer m_closing;
};
