/*
 * Holds the shared steps of the record tests, built on the tapping, scanning and clock helpers of
 * AppTest. open() must come first, as the other steps act on a running, logged-in app.
 */
#include "record/RecordTest.h"

#include "views/screens/MainScreen.h"

#include <QQuickItem>

void RecordTest::open(bool requiresVisualCheck)
{
    startLoggedIn();
    // This is a local copy, so the change takes effect only when it is handed back to the screen.
    ScannerSettings settings = mainScreen().scannerSettings();
    settings.isVisualCheckRequired = requiresVisualCheck ? "yes" : "no";
    settings.updateScannerStates();
    mainScreen().setScannerSettings(settings);
}

void RecordTest::loadLists()
{
    bus().dispatch(AttendanceEvent::GET_ALL_LISTS);
    settle();
}

void RecordTest::switchMode()
{
    tap("headerTeacher");
    tap("menuMode");
}

void RecordTest::takeSelfie()
{
    advance(1s);
    tap("shutter");
    advance(3s);
}

void RecordTest::deleteLine(const QString &text)
{
    const QStringList shown = lines();
    const QStringList matches = shown.filter(text);
    ASSERT_EQ(matches.size(), 1) << qPrintable(shown.join('\n'));
    // Relies on "logLine" and "logText" items coming in the same order. The button gets a name of
    // its own because tap() finds items by name and each deletable line has a "btnDelete".
    findAll("logLine")[shown.indexOf(matches.first())]->findChild<QQuickItem *>("btnDelete")->setObjectName("doomed");
    tap("doomed");
    // The name is restored if the button still exists, so that later searches for "btnDelete" find
    // it again.
    if (QQuickItem *icon = find("doomed"))
        icon->setObjectName("btnDelete");
    tap("messageBoxOk");
}

void RecordTest::scanElijahBehindAvasRecord()
{
    open();
    tap("class14");
    tap("tile100035/photo");
    advance(10s);
    alterStore("DELETE FROM attendance WHERE child_id = 100040");
    server.failAlways(CentreServer::Fault::Stall, "getAttendances");
    scan(elijah);
    ASSERT_EQ(server.stalledCount(), 1);
}

QStringList RecordTest::lines()
{
    QStringList texts;
    for (const QQuickItem *line : findAll("logText"))
        texts.append(line->property("text").toString());
    return texts;
}

QStringList RecordTest::uploaded()
{
    advance(90s);
    QStringList logs;
    for (const StoredLog &log : server.logs())
        logs.append(QString("%1 %2 %3").arg(log.person()).arg(log.action, log.value).trimmed());
    return logs;
}
