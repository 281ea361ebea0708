/*
 * These helpers put logs on the test server, open a class, and read tiles back from the Qt Quick
 * scene by their object names.
 */
#include "lists/ListsTest.h"

#include <QRegularExpression>

void ListsTest::startAtClass(int classId)
{
    startLoggedIn();
    // Cleared between the login and the tap, so that requests made by opening the class still
    // count.
    server.clearRequests();
    tap("class" + QString::number(classId));
}

void ListsTest::arrive(int childId)
{
    addLog(childId, "mode", "1");
}

void ListsTest::addLog(int childId, const QString &action, const QString &value)
{
    // Moves on first, so that no two logs share a time and the order of changes is certain.
    device.clock->setNow(device.clock->now().addSecs(1));
    server.addLog({.childId = childId, .action = action, .value = value});
}

ListsTest::Ids ListsTest::idsOf(const QString &prefix)
{
    const QQuickItem *grid = find(prefix + "Grid");
    const QRegularExpression pattern('^' + prefix + "(-?\\d+)$");
    // Keyed by y and then x, so the map sorts the items row by row, whatever order the grid
    // created them in.
    std::map<std::pair<double, double>, int> idsByPlace;
    for (const QQuickItem *item : grid->property("contentItem").value<QQuickItem *>()->childItems()) {
        if (const auto match = pattern.match(item->objectName()); match.hasMatch() && item->isVisible())
            idsByPlace[{item->y(), item->x()}] = match.captured(1).toInt();
    }
    Ids ids;
    for (const auto &entry : idsByPlace)
        ids.append(entry.second);
    return ids;
}

QImage ListsTest::photoOf(int personId)
{
    return find(tile(personId) + "/photo")->property("image").value<QImage>();
}
