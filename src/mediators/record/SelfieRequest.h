#pragma once

#include "events/Payloads.h"
#include "framework/EventDispatcher.h"

class AttendanceModel;
class MainScreen;

/// Asks for the photo of the person who fetches a child, and ties it to the departure it was asked for. Any other
/// photo that arrives is discarded.
class SelfieRequest
{
public:
    using Taken = std::function<void(const QString &photo)>;

    SelfieRequest(EventDispatcher &bus, MainScreen &host, AttendanceModel &attendance);

    /// Replaces an earlier request. There is no answer when the camera is left without a photo.
    void ask(const AttendancePtr &draft, Taken taken);
    /// Whether the camera was opened for this very draft and has not delivered yet.
    bool isAwaitedBy(const AttendancePtr &draft) const;
    void cancel();

private:
    void onPhoto();

    MainScreen &m_host;
    AttendanceModel &m_attendance;
    AttendancePtr m_draft;
    Taken m_taken;
    /// Active during the prompt. A photo that arrives then was taken for somebody before.
    Subscription m_cameraOpening;
    Subscription m_photos;
};
