#include "models/attendance/PhotoWalk.h"

#include "events/AppEvent.h"
#include "framework/Defer.h"
#include "platform/Platform.h"

#include <utility>

namespace {

constexpr int MAX_RETRIES = 3;
constexpr int MAX_TIMEOUTS = 2;
/// A failure that took this long is a time-out, or as bad as one.
constexpr auto TIMEOUT = 10s;

} // namespace

void PhotoWalk::start(Items items, std::function<void()> done)
{
    m_step.cancel();
    m_items = std::move(items);
    m_done = std::move(done);
    loadNext();
}

void PhotoWalk::loadNext()
{
    if (m_items.empty() || m_timeouts >= MAX_TIMEOUTS) {
        m_items.clear();
        std::exchange(m_done, {})();
        return;
    }
    const auto onError = [this, start = platform().clock->elapsed()] { onFailed(platform().clock->elapsed() - start); };
    PictureOwner &item = *m_items.front();
    m_step = item.once({AppEvent::COMPLETE, [this] { goOn(true); }}, {AppEvent::IO_ERROR, onError});
    item.loadPhoto();
}

void PhotoWalk::onFailed(std::chrono::milliseconds waited)
{
    const bool isTimeout = waited >= TIMEOUT;
    const bool triesAgain = !isTimeout && m_retries < MAX_RETRIES;
    m_timeouts += isTimeout ? 1 : 0;
    m_retries = triesAgain ? m_retries + 1 : 0;
    goOn(!triesAgain);
}

// On the next turn, since an item without an address answers inside loadPhoto.
void PhotoWalk::goOn(bool isItemDone)
{
    m_step = defer([this, isItemDone] {
        if (isItemDone)
            m_items.pop_front();
        loadNext();
    });
}
