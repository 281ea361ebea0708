/*
 * Prepares a generated centre in a temporary folder and starts a server process on it. A
 * CentreServer inside this process first produces the centre, the login and, on request, a day of
 * logs. The separate program then gets the same files as arguments. On destruction the process is
 * stopped before its folder is removed, because m_server is declared after m_folder.
 */
#include "bench/support/app/LargeCentre.h"

#include "standin/CentreServer.h"

#include <QJsonDocument>

namespace {

constexpr int STAFF_COUNT = 30;

void recordWholeDay(CentreServer &server)
{
    const StoredLog steps[] = {{.action = "mode", .value = "1"},
                               {.action = "tempcheck", .value = "36.5"},
                               {.action = "visualcheck"},
                               {.action = "mode", .value = "2"}};
    // Goes step by step, not child by child: all 300 arrivals precede the first temperature, 1,200
    // logs in all.
    for (StoredLog log : steps) {
        for (int n = 0; n < LargeCentre::CHILD_COUNT; ++n) {
            log.childId = LargeCentre::FIRST_CHILD_ID + n;
            server.addLog(log);
        }
    }
}

void write(const QString &path, const QJsonObject &json)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(json).toJson()) < 0)
        qFatal("%s cannot be written", qPrintable(path));
}

} // namespace

LargeCentre::LargeCentre(Day day)
{
    const QString centreFile = m_folder.filePath("centre.json");
    const QString stateFile = m_folder.filePath("logs");
    {
        CentreServer author({.centre = generatedCentre(CHILD_COUNT, STAFF_COUNT, CLASS_SIZE), .stateFile = stateFile});
        if (day == Day::Over)
            recordWholeDay(author);
        write(centreFile, author.centre());
        username = author.username();
        password = author.password();
    }
    m_server.emplace("centre-server", QStringList{"--centre", centreFile, "--state", stateFile});
    // The address is the last word of the first line the server prints. value() throws if no line
    // comes within 30 seconds.
    url = m_server->readLine().value().section(' ', -1);
}
