/*
 * Groups a day's logs by person, then replays one person's logs over a blank row to get the state
 * at the end of the day. The order of the logs is kept throughout, and the result depends on it.
 */
#include "standin/DaySheet.h"

#include <QJsonDocument>

#include <cstdlib>

namespace {

// A log lists its findings as [{code: title}]; a day row spells each one out.
QString findingsForRow(const QString &logValue)
{
    // A value that is not a JSON array gives no findings, and so an empty string.
    const QJsonArray findings = QJsonDocument::fromJson(logValue.toUtf8()).array();
    QJsonArray items;
    for (const auto &entry : findings) {
        const QJsonObject finding = entry.toObject();
        for (const QString &code : finding.keys())
            items.append(QJsonObject{{"title", finding[code]}, {"value", code}, {"checked", "1"}});
    }
    return items.isEmpty() ? "" : QString::fromUtf8(QJsonDocument(items).toJson(QJsonDocument::Compact));
}

void addToRow(const StoredLog &log, QJsonObject &row)
{
    // Set for every log, even one whose action changes nothing else in the row.
    row["lastUpdated"] = log.datetime;
    if (log.action == "mode") {
        row["attendance"] = log.value;
    } else if (log.action == "tempcheck") {
        row["Temperature"] = log.value;
    } else if (log.action == "remarks") {
        row["Remark"] = log.value;
    } else if (log.action == "visualcheck") {
        row["VisualCheck"] = "1";
        row["VisualCheckItems"] = findingsForRow(log.value);
    }
}

} // namespace

DaySheet::DaySheet(const QList<StoredLog> &logs)
{
    for (const StoredLog &log : logs)
        m_logsByPerson[log.person()].append(log);
}

QJsonObject DaySheet::row(int person, QJsonObject identity) const
{
    // The key may be negative, but the row shows the id without its sign. The lookup below needs
    // the sign.
    identity["id"] = std::abs(person);
    identity["attendance"] = -1;
    identity["Temperature"] = 0;
    identity["VisualCheck"] = "0";
    identity["VisualCheckItems"] = "";
    identity["Remark"] = QJsonValue();
    identity["lastUpdated"] = "0000-00-00 00:00:00";
    // Later logs overwrite earlier ones: "mode" with "1" and then "2" leaves attendance "2".
    for (const StoredLog &log : m_logsByPerson.value(person))
        addToRow(log, identity);
    return identity;
}

void DaySheet::appendLogs(int person, QJsonArray &logs) const
{
    for (const StoredLog &log : m_logsByPerson.value(person))
        logs.append(log.toJson());
}
