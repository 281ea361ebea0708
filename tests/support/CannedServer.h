#pragma once

#include <QMap>
#include <QTcpServer>

/// A web server on loopback that answers each path with fixed bytes, and 404 for any other.
class CannedServer
{
public:
    CannedServer();

    QString address(const QString &path) const;
    /// Serves the body with status 200 and gives its address.
    QString serve(const QString &path, const QByteArray &body);
    /// Serves these bytes as the whole reply. For none it keeps the connection open and says nothing.
    QString serveRaw(const QString &path, const QByteArray &reply);

    /// Each request as it came, head and body.
    QByteArrayList requests;

private:
    void answerWhenComplete(QTcpSocket &socket);

    QMap<QString, QByteArray> m_replies;
    QTcpServer m_server;
};
