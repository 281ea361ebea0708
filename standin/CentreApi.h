#pragma once

#include "standin/Roster.h"
#include "standin/ServerRequest.h"

#include <QJsonObject>

#include <optional>
#include <utility>

class LogBook;

/// What the centre's server does and answers for each action, the face search and the speech scoring.
class CentreApi
{
public:
    CentreApi(Roster roster, LogBook &logs);

    const Roster &roster() const { return m_roster; }
    void setRoster(Roster roster) { m_roster = std::move(roster); }
    void setLoginResult(std::optional<int> result) { m_loginResult = result; }

    /// Whether the request went to one of the addresses that answer in JSON.
    static bool serves(const ServerRequest &request);
    QJsonObject answer(const ServerRequest &request);
    /// A failure in the form of the service that the request went to.
    static QJsonObject refusal(const ServerRequest &request, const QString &reason);

private:
    using Fields = QMap<QString, QString>;

    QJsonObject perform(const QString &action, const Fields &fields);
    QJsonObject logIn(const Fields &fields) const;
    QJsonObject userInfo(const Fields &fields) const;
    QJsonObject attendances(const Fields &fields) const;
    QJsonObject childAttendance(const Fields &fields) const;
    QJsonObject authorisationLists(const Fields &fields) const;
    QJsonObject checkForNewerData(const Fields &fields) const;
    QJsonObject saveLogItems(const Fields &fields);
    QJsonObject saveSingleLog(const Fields &fields);
    QJsonObject deleteLog(const Fields &fields);
    QJsonObject searchFace(const ServerRequest &request) const;

    Roster m_roster;
    LogBook &m_logs;
    std::optional<int> m_loginResult;
};
