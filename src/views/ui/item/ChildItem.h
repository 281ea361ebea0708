#pragma once

#include "events/Payloads.h"
#include "platform/Clock.h"
#include "views/UiView.h"
#include "views/ui/custom/LivePicture.h"

/// The status tile of one person's day. It tells taps from long presses and notes where they landed; what they mean
/// is the list's business.
class ChildItem : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int personId MEMBER m_personId NOTIFY changed)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(QString modeIcon MEMBER m_modeIcon NOTIFY changed)
    Q_PROPERTY(QString visualCheckIcon MEMBER m_visualCheckIcon NOTIFY changed)
    Q_PROPERTY(bool isPending MEMBER m_isPending NOTIFY changed)
    Q_PROPERTY(bool isPressed READ isPressed NOTIFY pressedChanged)
    Q_PROPERTY(LivePicture *photo READ photo CONSTANT)

public:
    enum Zone { NoZone, UserThumb, ModeIcon, VisualCheck };
    Q_ENUM(Zone)

    /// The persons whose logs were deleted since the last upload pass.
    using ChangeIds = std::optional<QList<int>>;

    void cleanUp() override;

    AttendancePtr attendance() const { return m_row; }
    void commit(const AttendancePtr &row, bool isToday, const ChangeIds &hasChangeIds);

    LivePicture *photo() { return &m_photo; }
    /// The tile has come into sight. Until then its photo is not loaded.
    Q_INVOKABLE void reveal();

    Q_INVOKABLE void press(ChildItem::Zone zone);
    Q_INVOKABLE void release();
    Q_INVOKABLE void cancelPress();
    bool isPressed() const { return m_longPress.isActive(); }
    bool isTouchUserThumb() const { return m_zone == UserThumb; }
    bool isTouchModeIcon() const { return m_zone == ModeIcon; }
    bool isTouchVisualCheck() const { return m_zone == VisualCheck; }

signals:
    /// Apart from the other properties: a change of the tile that hides the part held down ends the press, and that
    /// must not draw the tile again in the middle of the change.
    void pressedChanged();
    void triggered();
    void longPressed();

private:
    void releaseRow();

    AttendancePtr m_row;
    int m_personId = 0;
    QString m_name;
    QString m_modeIcon;
    QString m_visualCheckIcon;
    bool m_isPending = false;
    LivePicture m_photo;
    bool m_isRevealed = false;
    Zone m_zone = NoZone;
    Timer m_longPress;
};

/// A row knows whether it is a child's or a staff member's, so one tile serves both.
using TeacherItem = ChildItem;
