#pragma once

#include "models/vo/AttendanceModeType.h"
#include "models/vo/PictureOwner.h"
#include "models/vo/VisualCheck.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

/// One child's or staff member's day. The record screens also use it as the draft that they edit.
class Attendance : public PictureOwner
{
public:
    /// The mode of a draft in which none was chosen.
    static constexpr int NO_MODE = -2;

    /// From an entry of a server list.
    void parseJSON(const QJsonObject &entry, bool isStaff = false);
    /// A row given column by column: the value of a name, undefined where the row has no such column.
    using RowField = std::function<QJsonValue(QLatin1StringView name)>;

    /// From a day row of the store.
    void parseDB(const QJsonObject &row, bool isStaff = false);
    void parseDBFields(const RowField &row, bool isStaff = false);
    /// From the store's summary of a person's logs of one day.
    void parseLocalAttendance(const QJsonObject &summary, bool isStaff = false);
    static VisualCheckList parseVisualCheckFromObject(const QJsonArray &items) { return parseVisualCheckItems(items); }
    void setDefault();

    /// A blank draft that names this person.
    AttendancePtr makeDraft(const std::optional<QDateTime> &begun = {}) const;
    /// The time under which this draft is saved: now, unless it was begun on an earlier day, to which it then belongs.
    QDateTime entryTime(const QDateTime &now) const { return begunAt && begunAt->date() < now.date() ? *begunAt : now; }

    bool isStaff() const { return childId == 0; }
    /// The child's id, or the staff member's. The two kinds of id may overlap.
    int personId() const { return isStaff() ? teacherId : childId; }
    Text personName() const { return isStaff() ? teacherName : childName; }
    bool isSamePerson(const Attendance &other) const
    {
        return childId == other.childId && personId() == other.personId();
    }
    bool isInClass(int classId) const { return classIds && classIds->contains(QString("|%1|").arg(classId)); }
    bool visualCheckProblem() const { return visualCheckLists && !visualCheckLists->empty(); }

    void loadPhoto() override;
    /// Without an address it does nothing and does not answer.
    void loadPhotoTexture() override;
    Text pictureAddress() const override { return img; }
    void clearTexture();

    int id = 0;
    /// 0 for a staff member.
    int childId = 0;
    Text childName;
    int teacherId = 0;
    Text teacherName;
    Text img;
    int mode = NO_MODE;
    bool visualCheck = false;
    std::optional<VisualCheckList> visualCheckLists;
    Text visualCheckListsString;
    /// In a draft: the ticked items, each as {"<code>": "<title>"}.
    std::optional<QJsonArray> visualCheckListsSelected;
    /// In a draft: the photos of the ticked items.
    std::optional<QStringList> visualCheckImages;
    /// None, "" and "0" all mean no temperature.
    Text tempCheck;
    int stuSession = 0;
    QImage photo;
    /// The person's logs of the day, newest first.
    std::optional<AttendanceLogList> checkLog;
    Text remarks;
    Text lastUpdated;
    /// Each class id between two "|".
    Text classIds;
    int pendingLogCount = 0;
    Text cardNumber;
    Text username;

    /// In a draft: when its record came on the screen.
    std::optional<QDateTime> begunAt;
    // In a draft: who brought the child, and who fetched it.
    Text presentWith;
    int presentWithId = 0;
    Text presentWithImage;
    Text goneHomeWith;
    int goneHomeWithId = 0;
    Text goneHomeWithImage;

private:
    void parsePerson(const RowField &entry, bool isStaff);
};
