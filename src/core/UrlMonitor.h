#pragma once

#include "framework/EventDispatcher.h"

#include <QUrl>

/// Probes an address and reports STATUS once for each start; those who start it during a probe share its report.
class UrlMonitor : public EventDispatcher
{
public:
    static constexpr EventType<Event> STATUS{"status"};

    explicit UrlMonitor(QUrl url) : m_url(std::move(url)) {}

    void start();
    void stop() { m_probe.cancel(); }
    bool available() const { return m_isAvailable; }

    /// Starts the monitor and answers, with its next report, whether the address was reachable.
    Subscription check(std::function<void(bool available)> answer);

private:
    QUrl m_url;
    bool m_isAvailable = false;
    Subscription m_probe;
};
