#pragma once

#include "events/AttendanceEvent.h"
#include "framework/ViewList.h"
#include "views/screens/ChildScreen.h"
#include "views/ui/custom/ShownDay.h"
#include "views/ui/item/ChildItem.h"

/// One day's status tiles of a class, of the staff or of the children changed last.
class ChildrenListsScreen : public ChildScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString className MEMBER m_className NOTIFY changed)
    Q_PROPERTY(LivePicture *classPicture READ classPicture CONSTANT)
    Q_PROPERTY(bool hasDateBar MEMBER m_hasDateBar NOTIFY changed)
    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY changed)
    Q_PROPERTY(bool isToday READ isToday NOTIFY changed)
    Q_PROPERTY(QString syncIcon READ syncIcon NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel *tiles READ tiles CONSTANT)
    Q_PROPERTY(bool isEmpty MEMBER m_isEmpty NOTIFY changed)

public:
    using ChildScreen::ChildScreen;

    void cleanUp() override;

    void setCurrentClass(const TeacherClassPtr &teacherClass);
    const ShownDay &day() const { return m_day; }
    void setCurrentSelectedDate(const QDateTime &date) { change(m_day, ShownDay(date)); }
    void setUIHasChanges(bool value) { change(m_hasChanges, value); }
    void setHasChangeIds(const ChildItem::ChangeIds &ids) { m_hasChangeIds = ids; }
    /// The same people keep their tiles, and with them the scroll position.
    void setAttendances(const AttendanceList &rows);
    void scrollToChild(const Attendance &person);
    /// The row of this person that a tile shows; null when none does.
    AttendancePtr shownRowOf(const Attendance &person) const;
    /// What the gesture of a tile event would raise now, on the row that the tile of its person shows. Other events,
    /// and a gesture whose person no tile shows any more, stay as they are.
    AttendanceEvent routedAgain(const AttendanceEvent &gesture) const;

    Q_INVOKABLE void tapPrevious();
    Q_INVOKABLE void tapNext();
    Q_INVOKABLE void tapSync();

    LivePicture *classPicture() { return &m_classPicture; }
    QString dateLabel() const { return m_day.label(); }
    bool isToday() const { return m_day.isToday(); }
    QString syncIcon() const { return m_hasChanges ? "btnRefresh_Alert_up" : "btnRefresh_up"; }
    QAbstractItemModel *tiles() { return m_tiles.model(); }

signals:
    void scrollRequested(int index);
    /// The tiles have moved, and those taken out are about to go with their delegates.
    void tilesArranged();

private:
    std::optional<int> indexOf(const Attendance &person) const;
    void handOnPhoto(Attendance &row) const;
    ViewPtr<ChildItem> makeTile();
    bool offersActions(const Attendance &row) const;
    void onGesture(const ChildItem &tile, bool isLongPress);
    /// A tap opens the record, or today's visual check of a present person from its icon; a long press on a present
    /// person's smiley or visual-check icon today is a quick action, and elsewhere opens the record.
    AttendanceEvent routed(const TileGesture &gesture, const AttendancePtr &row) const;

    QString m_className;
    LivePicture m_classPicture;
    bool m_hasDateBar = true;
    ShownDay m_day;
    bool m_hasChanges = false;
    ChildItem::ChangeIds m_hasChangeIds;
    ViewList<ChildItem> m_tiles;
    /// The day has been read and has no rows.
    bool m_isEmpty = false;
};
