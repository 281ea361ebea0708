#pragma once

#include "events/Payloads.h"
#include "views/UiView.h"

class MainScreen;

/// One of the five screens inside the main screen. It lives for one visit.
class ChildScreen : public UiView
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ChildScreen(MainScreen &parentView) : m_parentView(parentView) {}

    MainScreen &parentView() const { return m_parentView; }

    /// The person whose record is on this screen. The lists have none, nor has a record page that is still loading.
    virtual AttendancePtr shownRecord() const { return nullptr; }
    /// Cancels the screen's delayed start of the scanner, if it has one.
    virtual void clearCameraTimeout() {}

private:
    MainScreen &m_parentView;
};
