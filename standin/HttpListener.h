#pragma once

#include "standin/ServerRequest.h"

#include <QAbstractHttpServer>
#include <QTcpSocket>

#include <functional>

/// What goes back over one connection.
struct ServerReply
{
    QByteArray status;
    QByteArray contentType;
    QByteArray body;
    bool headOnly = false;
    bool cutShort = false;
};

/// The loopback port. It hands on each request with its socket, so that an answer can come late, in part or never.
class HttpListener : public QAbstractHttpServer
{
public:
    using Handler = std::function<void(const ServerRequest &, QTcpSocket *)>;

    HttpListener(quint16 port, Handler handler);

    quint16 port() const { return m_port; }
    QString error() const { return m_error; }
    void setOnline(bool online);

    /// Sends the reply and closes the connection.
    static void send(QTcpSocket *socket, const ServerReply &reply);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}

private:
    void goOnline();
    void goOffline();

    Handler m_handler;
    QTcpServer *m_server;
    QTcpSocket m_portKeeper;
    quint16 m_port;
    QString m_error;
};
