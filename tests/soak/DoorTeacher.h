#pragma once

#include "soak/Visit.h"

class SoakTest;

/// A teacher who records visits with the card reader, the wedge thermometer and her finger. When the app does not
/// offer what she needs she gives the visit up, and it is for the caller to bring it again.
class DoorTeacher
{
public:
    explicit DoorTeacher(SoakTest &app) : m_app(app) {}

    /// Opens the person's record and fills it in.
    bool enter(const Visit &visit);
    void confirm(const Visit &visit);
    /// Saves and leaves an open record.
    void goHome();

private:
    bool open(const Visit &visit);
    bool openStaffList();
    void scrollTo(const QString &grid, int index);
    bool tapWhenFree(const QString &path);

    SoakTest &m_app;
};
