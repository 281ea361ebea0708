#include "views/ui/item/ChildItem.h"

#include "models/vo/Attendance.h"
#include "platform/Platform.h"
#include "views/ui/custom/StatusIcons.h"

void ChildItem::cleanUp()
{
    m_longPress.cancel();
    m_photo.clear();
    releaseRow();
}

void ChildItem::releaseRow()
{
    if (const AttendancePtr row = std::exchange(m_row, nullptr))
        row->clearTexture();
}

void ChildItem::commit(const AttendancePtr &row, bool isToday, const ChangeIds &hasChangeIds)
{
    if (row != m_row)
        releaseRow();
    m_row = row;
    m_personId = row->personId();
    m_name = row->personName().value_or("");
    m_modeIcon = StatusIcons::modeSmiley(*row, isToday);
    m_visualCheckIcon = StatusIcons::visualCheckIcon(*row, isToday);
    m_isPending = row->pendingLogCount > 0 || (hasChangeIds && hasChangeIds->contains(m_personId));
    // A touch on the new pending mark must not repeat the quick action that brought it. A touch under way is not
    // over, and keeps its zone.
    if (!isPressed())
        m_zone = NoZone;
    emit changed();

    if (m_isRevealed || !row->photoTexture.isNull())
        m_photo.show(row);
    else
        m_photo.clear();
}

void ChildItem::reveal()
{
    if (!std::exchange(m_isRevealed, true) && m_photo.image().isNull())
        m_photo.show(m_row);
}

void ChildItem::press(Zone zone)
{
    constexpr auto holdTime = 500ms;
    if (zone != NoZone)
        m_zone = zone;
    m_longPress = platform().frameClock.after(holdTime, [this] {
        emit pressedChanged();
        emit longPressed();
    });
    emit pressedChanged();
}

void ChildItem::release()
{
    if (!isPressed())
        return;
    cancelPress();
    emit triggered();
}

void ChildItem::cancelPress()
{
    m_longPress.cancel();
    emit pressedChanged();
}
