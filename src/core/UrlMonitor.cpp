#include "core/UrlMonitor.h"

#include "platform/Http.h"
#include "platform/Platform.h"

void UrlMonitor::start()
{
    if (m_probe.isActive())
        return;
    m_probe = platform().http->send({.url = m_url, .idleTimeout = 5s}, [this](const HttpReply &reply) {
        // Any status proves that the server is there, also one that refuses a request without a form.
        m_isAvailable = reply.status != 0;
        dispatch(STATUS);
    });
}

Subscription UrlMonitor::check(std::function<void(bool)> answer)
{
    // The probe ends with its report. Stopping here would cut off one that an earlier listener has just started.
    Subscription report = once(STATUS, [this, answer = std::move(answer)] { answer(m_isAvailable); });
    start();
    return report;
}
