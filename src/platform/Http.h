#pragma once

#include "platform/Clock.h"

#include <QUrl>

#include <optional>

struct HttpRequest
{
    QUrl url;
    QByteArray method = "GET";
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    /// The transfer fails when nothing was sent or received for this long.
    std::chrono::milliseconds idleTimeout = 20s;

    /// A post of the fields as an HTML form.
    static HttpRequest formPost(const QUrl &url, const QList<std::pair<QString, QString>> &fields);
};

struct HttpError
{
    /// True when the peer could not be trusted; false for any other failure, an HTTP error status included.
    bool isSecurityError = false;
    int id = 0;
    QString text;
};

struct HttpReply
{
    /// 0 when no server answered.
    int status = 0;
    QByteArray body;
    std::optional<HttpError> error;
};

/// Transfers over http and https.
class Http
{
public:
    virtual ~Http() = default;

    /// Answers exactly once, never before it has returned. Cancelling closes the transfer.
    virtual Subscription send(const HttpRequest &request, std::function<void(const HttpReply &)> done) = 0;
};
