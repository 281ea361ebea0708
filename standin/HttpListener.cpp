#include "standin/HttpListener.h"

#include <QTcpServer>

#include <utility>

HttpListener::HttpListener(quint16 port, Handler handler)
    : m_handler(std::move(handler)), m_server(new QTcpServer(this)), m_port(port)
{
    goOnline();
    if (m_server->isListening())
        bind(m_server);
}

void HttpListener::setOnline(bool online)
{
    if (online == m_server->isListening())
        return;
    if (online)
        goOnline();
    else
        goOffline();
}

void HttpListener::goOnline()
{
    if (m_server->listen(QHostAddress::LocalHost, m_port))
        m_port = m_server->serverPort();
    else
        m_error = QString("Cannot listen on port %1: %2").arg(m_port).arg(m_server->errorString());
    m_portKeeper.abort();
}

void HttpListener::goOffline()
{
    m_server->close();
    // A socket that is bound but not listening refuses connections, and keeps other programs from getting the port.
    m_portKeeper.bind(QHostAddress::LocalHost, m_port, QAbstractSocket::ShareAddress);
    for (QTcpSocket *socket : m_server->findChildren<QTcpSocket *>())
        socket->abort();
}

bool HttpListener::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    m_handler(ServerRequest::read(request), socket);
    return true;
}

void HttpListener::send(QTcpSocket *socket, const ServerReply &reply)
{
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    QByteArray message = "HTTP/1.1 " + reply.status + "\r\nContent-Type: " + reply.contentType + "\r\nContent-Length: "
                         + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
    // A lost reply is half a reply: a client silently repeats a request whose connection closed before any byte came.
    if (!reply.headOnly)
        message += reply.cutShort ? reply.body.left(reply.body.size() / 2) : reply.body;
    socket->write(message);
    socket->disconnectFromHost();
}
