/*
 * Replies are registered by path, and a request is answered once its bytes are all there. It is
 * then logged, looked up by its path without the query, answered and its connection closed. All
 * this runs on socket signals, so the event loop has to turn before a client gets its answer.
 */
#include "support/CannedServer.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace {

QByteArray replyWith(const QByteArray &status, const QByteArray &body)
{
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size())
           + "\r\n\r\n" + body;
}

bool isComplete(const QByteArray &request)
{
    // A request without this header captures nothing, which toInt() turns into 0, so it is
    // complete as soon as its head has ended.
    static const QRegularExpression length("Content-Length: ([0-9]+)", QRegularExpression::CaseInsensitiveOption);
    const qsizetype headEnd = request.indexOf("\r\n\r\n");
    return headEnd >= 0 && request.size() >= headEnd + 4 + length.match(request.left(headEnd)).captured(1).toInt();
}

} // namespace

CannedServer::CannedServer()
{
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        QTcpSocket *socket = m_server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answerWhenComplete(*socket); });
    });
}

QString CannedServer::address(const QString &path) const
{
    return QString("http://127.0.0.1:%1").arg(m_server.serverPort()) + path;
}

QString CannedServer::serve(const QString &path, const QByteArray &body)
{
    return serveRaw(path, replyWith("200 OK", body));
}

QString CannedServer::serveRaw(const QString &path, const QByteArray &reply)
{
    m_replies.insert(path, reply);
    return address(path);
}

void CannedServer::answerWhenComplete(QTcpSocket &socket)
{
    // Peeking leaves the bytes in the socket, so a request that comes in pieces is examined from
    // its start at each readyRead.
    if (!isComplete(socket.peek(socket.bytesAvailable())))
        return;
    requests.append(socket.readAll());
    // "GET /a/b?x=1 HTTP/1.1" gives "/a/b?x=1" and then "/a/b".
    const QString path = QString(requests.last()).section(' ', 1, 1).section('?', 0, 0);
    const QByteArray reply = m_replies.value(path, replyWith("404 Not Found", "No such file"));
    if (reply.isEmpty())
        return;
    socket.write(reply);
    socket.disconnectFromHost();
}
