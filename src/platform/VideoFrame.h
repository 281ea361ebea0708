#pragma once

#include "platform/Clock.h"

class QImage;
class QUrl;

/// Plays the video at an http or https address, without sound, as far as its first frame.
///
/// Answers once, never before it has returned; the frame is null when the video cannot be played or stays silent.
Subscription grabFirstVideoFrame(const QUrl &url, Clock &clock, std::function<void(const QImage &frame)> done);
