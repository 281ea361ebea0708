#pragma once

#include "support/app/AppTest.h"

#include <QQuickItem>

/// The app at the demo centre, with what the tests of the lists look at.
class ListsTest : public AppTest
{
public:
    using Fault = CentreServer::Fault;
    using Ids = QList<int>;

    /// Logs in and taps the class; the requests of the start are forgotten.
    void startAtClass(int classId);
    /// Logs on the server, as another tablet would, that the child arrived today.
    void arrive(int childId);
    void addLog(int childId, const QString &action, const QString &value);

    /// The numbers in the names of the items "<prefix><number>" that exist, in reading order.
    Ids idsOf(const QString &prefix);
    static QString tile(int personId) { return "tile" + QString::number(personId); }
    /// The tile's symbols, joined with blanks.
    QString iconsOf(int personId) { return symbolsIn(tile(personId)).join(' '); }
    QImage photoOf(int personId);
    QList<ServerRequest> listRequests() const { return server.requests("getAttendances"); }
};
