/*
 * Sends requests through Qt and reports the outcome to the done callback. Finishing and cancelling
 * meet in one shared state: whichever comes first ends it, and a finish that comes second is
 * ignored. The state's end callback stops the silence timer and disposes of the reply, so both
 * ways clean up alike.
 */
#include "platform/NetworkHttp.h"

#include "framework/Defer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace {

HttpReply outcomeOf(QNetworkReply &reply)
{
    // Without an answer the attribute is an invalid QVariant, which toInt() turns into 0.
    HttpReply outcome{.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
    // abort() shows up as OperationCanceledError. A caller's cancel has ended the state and never
    // gets here, so that error means the silence timer fired and is reported as a timeout. With
    // any error the body stays empty.
    if (reply.error() == QNetworkReply::NoError)
        outcome.body = reply.readAll();
    else if (reply.error() == QNetworkReply::OperationCanceledError)
        outcome.error = HttpError{.id = QNetworkReply::TimeoutError, .text = "The server stayed silent"};
    else
        outcome.error =
            HttpError{reply.error() == QNetworkReply::SslHandshakeFailedError, reply.error(), reply.errorString()};
    return outcome;
}

/// Aborts the reply when no bytes move for the given time, for as long as the returned timer is kept.
std::shared_ptr<Timer> abortWhenSilent(QNetworkReply *reply, Clock &clock, std::chrono::milliseconds limit)
{
    auto timer = std::make_shared<Timer>();
    // The connections keep this lambda as long as the reply lives. A weak pointer lets the timer
    // go with its owner, after which progress starts nothing anew.
    const auto restart = [reply, &clock, limit, weak = std::weak_ptr(timer)] {
        if (const auto held = weak.lock())
            *held = clock.after(limit, [reply] { reply->abort(); });
    };
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, restart);
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, restart);
    // Started at once so that the limit also covers the wait before the first progress signal,
    // such as connecting.
    restart();
    return timer;
}

} // namespace

NetworkHttp::NetworkHttp(std::shared_ptr<Clock> clock) : m_clock(std::move(clock)) {}

NetworkHttp::~NetworkHttp() = default;

Subscription NetworkHttp::send(const HttpRequest &request, std::function<void(const HttpReply &)> done)
{
    // Qt would also read file: and qrc: addresses.
    if (request.url.scheme() != "http" && request.url.scheme() != "https") {
        return defer([done = std::move(done)] {
            done({.error = HttpError{.id = QNetworkReply::ProtocolUnknownError, .text = "Not a web address"}});
        });
    }

    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest networkRequest(request.url);
    for (const auto &[name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    QNetworkReply *reply = request.method == "HEAD"
                               ? m_network->head(networkRequest)
                               : m_network->sendCustomRequest(networkRequest, request.method, request.body);

    auto state = std::make_shared<Subscription::State>();
    // The reply may be destroyed before the subscription ends, for instance along with the network
    // manager, hence the QPointer.
    state->onEnd = [reply = QPointer(reply), silence = abortWhenSilent(reply, *m_clock, request.idleTimeout)] {
        silence->cancel();
        if (!reply)
            return;
        reply->abort();
        reply->deleteLater();
    };
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, state, done = std::move(done)] {
        // Cancelling aborts the reply, which emits finished as well; the caller wants no answer
        // then.
        if (!state->isActive())
            return;
        // Read before end(), which aborts the reply and marks it for deletion. The callback comes
        // last, when the transfer is already closed.
        const HttpReply outcome = outcomeOf(*reply);
        state->end();
        done(outcome);
    });
    return Subscription(std::move(state));
}
