#pragma once

#include "models/vo/PictureOwner.h"

#include <chrono>
#include <deque>

/// Loads a list of pictures into the photo file cache, one at a time. One that keeps failing is skipped.
///
/// The teacher waits behind a busy indicator meanwhile, and on a silent network every try lasts until its time-out.
/// So a picture that timed out is not tried again, and the second such picture ends the download; the screens then
/// fetch the pictures as they show them.
class PhotoWalk
{
public:
    using Items = std::deque<std::shared_ptr<PictureOwner>>;

    /// Takes the place of a walk that is still under way.
    void start(Items items, std::function<void()> done);
    /// A new download gives the network a new chance.
    void forgetTimeouts() { m_timeouts = 0; }

private:
    void loadNext();
    void onFailed(std::chrono::milliseconds waited);
    void goOn(bool isItemDone);

    Items m_items;
    std::function<void()> m_done;
    Subscription m_step;
    /// Shared by all pictures and walks: only a picture that uses it up sets it back.
    int m_retries = 0;
    int m_timeouts = 0;
};
