#pragma once

#include "platform/camera/FaceDetector.h"

class MainScreen;

/// Raises SEND_FACE for the first preview that shows a face, and for no other until it is armed again.
class FaceFinder
{
public:
    static constexpr int MINIMUM_WINDOW = 30;

    explicit FaceFinder(MainScreen &host) : m_host(host) {}

    void arm() { m_isRequestOutstanding = false; }
    bool isRequestOutstanding() const { return m_isRequestOutstanding; }
    void search(const QImage &preview);

private:
    void send(const QImage &picture);

    MainScreen &m_host;
    FaceDetector m_detector{MINIMUM_WINDOW};
    bool m_isRequestOutstanding = false;
};
