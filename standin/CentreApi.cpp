#include "standin/CentreApi.h"

#include "standin/DaySheet.h"
#include "standin/LogBook.h"

#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

constexpr auto envelope = "quillora";
constexpr auto unreadableDate = "The date cannot be read.";
constexpr auto unwritableState = "The change cannot be stored.";

QJsonObject success(QJsonObject members = {})
{
    members["result"] = 1;
    return members;
}

QJsonObject failure(const QString &reason, int result = 0)
{
    return {{"result", result}, {"reason", reason}};
}

// "Wed Apr 12 15:30:17 GMT-0700 2006" is 12 April, whatever the server's own time zone.
std::optional<QString> dayKeyOf(const QString &dateText)
{
    static const QRegularExpression pattern(R"(^\w{3} (\w{3} \d{1,2}) \d\d:\d\d:\d\d GMT[+-]\d{4} (\d{4})$)");
    const QRegularExpressionMatch match = pattern.match(dateText);
    const QDate day = QLocale::c().toDate(match.captured(1) + ' ' + match.captured(2), "MMM d yyyy");
    return day.isValid() ? std::optional(serverDayKey(day)) : std::nullopt;
}

} // namespace

CentreApi::CentreApi(Roster roster, LogBook &logs) : m_roster(std::move(roster)), m_logs(logs) {}

bool CentreApi::serves(const ServerRequest &request)
{
    return request.path == ServerPath::request || request.path == ServerPath::face
           || request.path == ServerPath::speech;
}

QJsonObject CentreApi::answer(const ServerRequest &request)
{
    if (request.path == ServerPath::face)
        return searchFace(request);
    if (request.path == ServerPath::request)
        return {{envelope, perform(request.action, request.fields)}};
    if (request.fields.value("Filedata").isEmpty())
        return refusal(request, "No recording was sent.");
    return {{"status", "success"}, {"accuracy", 92.5}};
}

QJsonObject CentreApi::refusal(const ServerRequest &request, const QString &reason)
{
    if (request.path == ServerPath::face)
        return {{"Response", QJsonObject{{"Error", QJsonObject{{"Message", reason}}}}}};
    if (request.path == ServerPath::speech)
        return {{"status", "failed"}, {"reason", reason}};
    return {{envelope, failure(reason)}};
}

QJsonObject CentreApi::perform(const QString &action, const Fields &fields)
{
    if (action == "attlogin")
        return logIn(fields);
    if (action == "getapplatestversion")
        return success(m_roster.section("app"));
    if (action == "getUserInfo")
        return userInfo(fields);
    if (action == "getAttendances")
        return attendances(fields);
    if (action == "getChildAttendanceStatus")
        return childAttendance(fields);
    if (action == "getAuthorisationLists")
        return authorisationLists(fields);
    if (action == "checkIfServerHasLatestData")
        return checkForNewerData(fields);
    if (action == "saveLogItems")
        return saveLogItems(fields);
    if (action == "saveAttendanceLog")
        return saveSingleLog(fields);
    if (action == "deleteStatusLog" || action == "tempDeleteStatusLog")
        return deleteLog(fields);
    return failure("Unknown action.");
}

QJsonObject CentreApi::logIn(const Fields &fields) const
{
    if (m_loginResult && *m_loginResult != 1)
        return failure("The login is not possible.", *m_loginResult);
    const QJsonObject login = m_roster.section("login");
    const bool known = fields["username"].compare(login["username"].toString(), Qt::CaseInsensitive) == 0
                       && fields["password"] == login["password"].toString();
    if (!known && !m_loginResult)
        return failure("Wrong user name or password.");
    return success({{"teacherApp", m_roster.teacherApp()}});
}

QJsonObject CentreApi::userInfo(const Fields &fields) const
{
    const QJsonObject user = m_roster.find("staff", fields["userid"].toInt());
    if (user.isEmpty())
        return failure("Unknown user.");
    return success({{"userInfo", m_roster.userForm(user)},
                    {"distribution", m_roster.section("distribution")},
                    {"centre", m_roster.centreForm()}});
}

QJsonObject CentreApi::attendances(const Fields &fields) const
{
    const std::optional<QString> day = dayKeyOf(fields["date"]);
    if (!day)
        return failure(unreadableDate);
    const DaySheet sheet(m_logs.ofDay(*day));

    QJsonArray childRows;
    QJsonArray childLogs;
    for (const QJsonObject &child : m_roster.childrenOf(fields["classIds"])) {
        const int person = child["id"].toInt();
        childRows.append(sheet.row(person, m_roster.childForm(child)));
        sheet.appendLogs(person, childLogs);
    }

    QJsonArray staffRows;
    QJsonArray staffLogs;
    const QJsonArray staff = m_roster.list("staff");
    for (const QJsonValue member : staff) {
        const int person = -member["id"].toInt();
        staffRows.append(sheet.row(person, m_roster.staffRowForm(member.toObject())));
        sheet.appendLogs(person, staffLogs);
    }

    return success({{"date", *day},
                    {"attendanceList", childRows},
                    {"logs", childLogs},
                    {"teachersAttendanceList", staffRows},
                    {"teachersLogs", staffLogs}});
}

QJsonObject CentreApi::childAttendance(const Fields &fields) const
{
    const std::optional<QString> day = dayKeyOf(fields["date"]);
    if (!day)
        return failure(unreadableDate);
    const int childId = fields["childId"].toInt();
    const QJsonObject child = m_roster.find("children", childId);
    if (child.isEmpty())
        return failure("Unknown child.");

    const DaySheet sheet(m_logs.ofDay(*day));
    QJsonArray logs;
    sheet.appendLogs(childId, logs);
    const QJsonObject attendance{{"childInfo", sheet.row(childId, m_roster.childForm(child))}, {"logs", logs}};
    return success({{"date", *day}, {"attendance", attendance}});
}

QJsonObject CentreApi::authorisationLists(const Fields &fields) const
{
    QJsonArray lists;
    for (const QJsonObject &child : m_roster.childrenOf(fields["classIds"]))
        lists.append(m_roster.authorisedForm(child));
    return success({{"authorisationList", lists}});
}

QJsonObject CentreApi::checkForNewerData(const Fields &fields) const
{
    QSet<int> children;
    for (const QJsonObject &child : m_roster.childrenOf(fields["classIds"]))
        children.insert(child["id"].toInt());
    const QString known = fields["datetime"];
    const bool newer = std::ranges::any_of(m_logs.all(), [&](const StoredLog &log) {
        return log.datetime > known && (log.childId == 0 || children.contains(log.childId));
    });
    return newer ? success() : failure("No newer data.");
}

QJsonObject CentreApi::saveLogItems(const Fields &fields)
{
    const QJsonDocument page = QJsonDocument::fromJson(fields["logItems"].toUtf8());
    if (!page.isArray())
        return failure("The logs cannot be read.");

    const QJsonArray sent = page.array();
    QJsonArray items;
    for (const auto &entry : sent) {
        const StoredLog log = StoredLog::fromJson(entry.toObject(), "remark");
        if (log.person() == 0 || log.action.isEmpty())
            continue;
        const std::optional<StoredLog> stored = m_logs.store(log);
        if (!stored)
            return failure(unwritableState);
        items.append(stored->toJson());
    }
    return success({{"items", items}});
}

// The older upload of one child's log, with field names of its own.
QJsonObject CentreApi::saveSingleLog(const Fields &fields)
{
    StoredLog log{.childId = fields["childId"].toInt(),
                  .action = fields["mode"],
                  .value = fields["status"],
                  .datetime = fields["datetime"],
                  .session = fields["session"].toInt(),
                  .teacherId = fields["teacherId"].toInt(),
                  .referenceCode = fields["referenceCode"]};
    log.fillInTimes({});
    const std::optional<StoredLog> stored = m_logs.store(log);
    return stored ? success(stored->toJson()) : failure(unwritableState);
}

QJsonObject CentreApi::deleteLog(const Fields &fields)
{
    const std::optional<StoredLog> log = m_logs.find(fields["logId"].toInt());
    if (!log)
        return failure("Unknown log.");
    const bool wholeDay =
        log->action == "mode" && log->value == "1" && fields["isDeleteOtherRelatedIfPresent"] == "true";
    for (const StoredLog &each : m_logs.ofDay(log->date)) {
        const bool goes = wholeDay ? each.person() == log->person() : each.logid == log->logid;
        if (goes && !m_logs.remove(each.logid))
            return failure(unwritableState);
    }
    return success();
}

QJsonObject CentreApi::searchFace(const ServerRequest &request) const
{
    if (request.action != "searchfacebase64" || request.fields["pic"].isEmpty())
        return refusal(request, "No picture was sent.");
    const QJsonObject named = m_roster.section("faceCandidate");
    QJsonArray candidates;
    if (const int childId = named["childId"].toInt())
        candidates.append(QJsonObject{{"PersonId", QString::number(childId)}, {"Score", named["score"]}});
    return {{"Response", QJsonObject{{"Results", QJsonArray{QJsonObject{{"Candidates", candidates}}}}}}};
}
