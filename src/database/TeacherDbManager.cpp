/*
 * Stores the logged-in teacher, with the centre in the same row, and the centre's staff in a table
 * of their own. The save methods collect rows in a ReferenceTable and write its replacement, while
 * the profile updates change single columns of the teacher's row. The reads turn rows into Teacher
 * objects through Parsers and answer with GET_DATA_COMPLETE.
 */
#include "database/TeacherDbManager.h"

#include "core/DateTimeManager.h"
#include "core/LooseValue.h"
#include "database/Parsers.h"
#include "database/tables/ReferenceTable.h"
#include "models/vo/Teacher.h"

namespace {
// Wraps the values meant for columns that the schema declares NOT NULL; a column without it here
// either allows null or is always given a value.
constexpr auto required = ReferenceTable::required;
}

void TeacherDbManager::saveTeacher(const Teacher &teacher)
{
    // A teacher without a centre gets a default one, so that the centre's columns can be filled
    // without a test at each.
    const CentrePtr centre = teacher.centre ? teacher.centre : std::make_shared<Centre>();
    ReferenceTable table("main.teacher");
    table.add({{"id", teacher.id},
               {"name", required(teacher.name)},
               {"img", required(teacher.img)},
               {"role_id", teacher.roleId},
               {"mobile", required(teacher.mobile)},
               {"email", required(teacher.email)},
               {"distribution_id", required(teacher.distributionId)},
               {"center_id", required(centre->id)},
               {"center_name", required(centre->name)},
               {"center_logo", required(centre->logo)},
               {"dcode_id", required(centre->dcodeId)},
               {"created", DateTimeManager::getFormattedDateTimeDashed(DateTimeManager::now())},
               {"modules", required(centre->modules)},
               {"isEnableAuthInAttendance", centre->isEnableAuthInAttendance},
               {"isEnableWefieInAttendance", centre->isEnableWefieInAttendance}});
    write(table.replacement());
}

void TeacherDbManager::getTeacher()
{
    // Only the first row is parsed, under the table's own column names.
    read({"SELECT * FROM main.teacher", {}}, SQLDataEvent::GET_DATA_COMPLETE, Parsers::first(&Teacher::parseCache));
}

void TeacherDbManager::removeTeacherLoginCache()
{
    write({"DELETE FROM main.teacher", {}});
}

void TeacherDbManager::updateProfile(const Profile &profile)
{
    // Matches by id: a profile of anyone but the stored teacher changes nothing.
    write({"UPDATE main.teacher SET name = :name, email = :email, img = :img WHERE id = :id",
           {{"id", profile.id},
            {"name", required(profile.name)},
            {"email", required(profile.email)},
            {"img", required(profile.img)}}});
}

void TeacherDbManager::updateNameAndImage(const Profile &profile)
{
    // Leaves the stored email as it is, unlike updateProfile.
    write({"UPDATE main.teacher SET name = :name, img = :img WHERE id = :id",
           {{"id", profile.id}, {"name", required(profile.name)}, {"img", required(profile.img)}}});
}

void TeacherDbManager::saveStaff(const std::optional<QJsonArray> &lists)
{
    // No list differs from an empty one: an empty array goes on to the replacement.
    if (!lists)
        return;
    ReferenceTable table("main.staff");
    for (const QJsonValue entry : *lists) {
        // The server's names differ from the columns: image goes to img, and email_account to
        // email. The role may stay null.
        table.addWithId(entry["id"], {{"name", required(Loose::toText(entry["name"]))},
                                      {"img", required(Loose::toText(entry["image"]))},
                                      {"role_id", entry["role_id"]},
                                      {"mobile", required(Loose::toText(entry["mobile"]))},
                                      {"email", required(Loose::toText(entry["email_account"]))}});
    }
    write(table.replacement());
}

void TeacherDbManager::getStaff()
{
    // The aliases rename the columns for Teacher::parse, whereas getTeacher uses parseCache.
    read({"SELECT id AS teacherId, name AS teacherName, img AS image FROM main.staff", {}},
         SQLDataEvent::GET_DATA_COMPLETE, Parsers::list(&Teacher::parse));
}
