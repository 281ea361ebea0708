#pragma once

#include "database/DBConnection.h"
#include "platform/SqlConnection.h"

#include <QSemaphore>

/// While it lives, the store answers nothing that is asked from now on.
class SlowDisk
{
public:
    SlowDisk() : m_read(DBConnection::conn()->read([done = m_done](SqlSession &) { done->acquire(); }, {})) {}
    ~SlowDisk() { m_done->release(); }
    Q_DISABLE_COPY_MOVE(SlowDisk)

private:
    const std::shared_ptr<QSemaphore> m_done = std::make_shared<QSemaphore>();
    const Subscription m_read;
};
