/*
 * Plays a visit through the app's screens: enter() opens the record and fills it in, and confirm()
 * then ends it in the way that the visit names. Most taps go through tapWhenFree(), whose false
 * result makes enter() give up.
 */
#include "soak/DoorTeacher.h"

#include "models/vo/AttendanceModeType.h"
#include "soak/SoakTest.h"

#include <QQuickItem>

bool DoorTeacher::enter(const Visit &visit)
{
    if (!open(visit))
        return false;
    if (visit.mode == AttendanceModeType::ABSENT)
        return tapWhenFree("status_absent");
    // An absence is complete with its one tap, but a child gone home still needs the temperature
    // below.
    if (visit.mode == AttendanceModeType::GONE_HOME && !tapWhenFree("status_gone_home"))
        return false;
    m_app.type(visit.temperature);
    return true;
}

void DoorTeacher::confirm(const Visit &visit)
{
    switch (visit.ending) {
    case Visit::Ending::NextCard:
        break;
    case Visit::Ending::BackKey:
        m_app.pressBack();
        break;
    case Visit::Ending::OkButton:
        // She does not wait for the button: a normal reading would go on by itself meanwhile.
        if (m_app.isShown("spinner"))
            m_app.pressBack();
        else
            m_app.tap("btnOk");
        break;
    case Visit::Ending::Waiting:
        m_app.advance(2s);
        tapWhenFree("visualCheckScreen/btnOk");
        break;
    }
}

void DoorTeacher::goHome()
{
    // The first press leaves a record, which may uncover the list of children, so that screen is
    // looked for only afterwards.
    if (m_app.isShown("mainScreen") && !m_app.isShown("levelClassScreen"))
        m_app.pressBack();
    if (m_app.isShown("childrenScreen"))
        m_app.pressBack();
}

bool DoorTeacher::open(const Visit &visit)
{
    m_app.logInWhereAsked();
    if (!m_app.isShown("mainScreen"))
        return false;

    if (visit.isStaff()) {
        if (!openStaffList())
            return false;
        // Staff are visits with a negative person: -(FIRST_STAFF + 2) scrolls to index 2 and taps
        // the tile with the positive id.
        scrollTo("tileGrid", -visit.person - SoakTest::FIRST_STAFF);
        tapWhenFree(QString("tile%1/photo").arg(-visit.person));
    } else {
        m_app.type(QString::number(visit.person));
    }
    // Typing or tapping may have left another record open, so the person shown is compared before
    // anything is filled in.
    if (m_app.shownPerson() == visit.person)
        return m_app.isShown("form");

    // No card is known while the day has no rows, so she asks for the lists.
    if (openStaffList())
        tapWhenFree("syncIcon");
    return false;
}

bool DoorTeacher::openStaffList()
{
    goHome();
    scrollTo("classGrid", 0);
    return tapWhenFree("class0") && m_app.isShown("tileGrid");
}

void DoorTeacher::scrollTo(const QString &grid, int index)
{
    m_app.waitUntilFree();
    if (QQuickItem *item = m_app.find(grid))
        QMetaObject::invokeMethod(item, "scrollTo", Q_ARG(int, index));
}

bool DoorTeacher::tapWhenFree(const QString &path)
{
    // The wait comes before the look, because what is shown may change while the app is busy.
    m_app.waitUntilFree();
    if (!m_app.isShown(path))
        return false;
    m_app.tap(path);
    return true;
}
