#pragma once

#include "standin/CentreData.h"
#include "standin/ServerRequest.h"
#include "standin/StoredLog.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class CentreApi;
class HttpListener;
class LogBook;
class QTcpSocket;

/// How a CentreServer starts.
struct CentreServerOptions
{
    QJsonObject centre = demoCentre();
    quint16 port = 0;    ///< 0 takes a free one.
    QString stateFile{}; ///< Where logs survive a restart; empty keeps them in memory.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
};

/// A stand-in for a centre's server, on 127.0.0.1. It listens from construction on and works on the caller's thread,
/// so it answers only while that thread's event loop turns. None of its switches can be reached over HTTP.
///
///     CentreServer server({.centre = generatedCentre(300, 30, 40)});
///     server.failNext(CentreServer::Fault::DropReply, 1, "saveLogItems");
///     // ... point the app at server.url(), log in with server.username() and server.password() ...
///     EXPECT_EQ(server.logs().size(), 1);
///
/// Wherever an action is named it is the form's `action` field ("attlogin", "searchfacebase64", ...), or one of
/// "probe" (a GET or HEAD of the request address), "picture" and "speech". The empty action means every request.
class CentreServer
{
public:
    enum class Fault {
        None,
        Refuse,    ///< Result 0 with `refusalReason` (the face and speech services' own error; 404 for a picture).
        HttpError, ///< Status 500.
        Stall,     ///< Does nothing and holds the connection open, until releaseStalled().
        Rubbish,   ///< Status 200 with a body that is neither JSON nor a picture.
        DropReply, ///< Does the work, then closes the connection halfway through the reply.
    };
    using FaultChooser = std::function<Fault(const ServerRequest &)>;
    /// Takes a whole JSON reply, envelope included, and gives the bytes to send in its place.
    using ReplyRewriter = std::function<QByteArray(const QString &action, const QJsonObject &reply)>;

    static constexpr auto refusalReason = "The server refused the request.";

    explicit CentreServer(CentreServerOptions options = {});
    ~CentreServer();
    Q_DISABLE_COPY_MOVE(CentreServer)

    /// Why the port or the state file could not be opened; empty when all is well.
    QString error() const;
    quint16 port() const;
    /// "http://127.0.0.1:PORT"
    QUrl url() const;
    QUrl requestUrl() const;
    QUrl faceUrl() const;
    QUrl speechUrl() const;
    /// The address of a picture of the centre, such as "girl-100001.png".
    QUrl pictureUrl(const QString &fileName) const;

    // The centre. Changes hold from the next request on.
    QJsonObject centre() const;
    void setCentre(const QJsonObject &centre);
    QString username() const;
    QString password() const;
    void setPassword(const QString &password);
    /// Makes every login answer this result (-2 expired, -3, 0 ...); none checks the password again.
    void setLoginResult(std::optional<int> result);
    void setLatestVersion(const QString &version, const QString &updateUrl);
    /// The one candidate of every face search; child id 0 finds nobody.
    void setFaceCandidate(int childId, double score);
    void setWefieEnabled(bool enabled);

    // Faults. The first rule that fits a request decides, so failNext(None, 1, "saveLogItems") followed by
    // failNext(Refuse, 1, "saveLogItems") refuses the second page. The chooser is asked when no rule fits.
    // To the app, a refused "attlogin" is a wrong password.
    void failNext(Fault fault, int count = 1, const QString &action = {});
    void failAlways(Fault fault, const QString &action = {});
    void setFaultChooser(FaultChooser chooser);
    /// Forgets the rules and the chooser. Stalled requests stay held, and an offline server stays offline.
    void clearFaults();
    /// The stalled requests whose clients still wait.
    int stalledCount() const;
    /// Carries out and answers those requests now; with an action, only those of that action.
    void releaseStalled(const QString &action = {});
    /// Offline, open connections are cut and new ones refused. The port stays the same.
    void setOnline(bool online);
    void setReplyRewriter(ReplyRewriter rewriter);

    // The record of requests, oldest first, failed and stalled ones included.
    QList<ServerRequest> requests(const QString &action = {}) const;
    void clearRequests();
    /// Long runs switch the record off, since it keeps every uploaded photo.
    void setRecording(bool recording);

    /// The stored logs, in the order they came.
    QList<StoredLog> logs() const;
    /// Stores a log as another tablet would and gives its id. A missing date-time is the clock's; the day, time,
    /// session, reference code and recording teacher are filled in when missing:
    /// `addLog({.childId = 100001, .action = "mode", .value = "1"})`.
    int addLog(StoredLog log);

private:
    struct FaultRule
    {
        Fault fault;
        QString action;
        std::optional<int> remaining;
    };
    struct StalledRequest
    {
        ServerRequest request;
        QPointer<QTcpSocket> socket;

        bool isAwaited() const;
    };

    void receive(const ServerRequest &request, QTcpSocket *socket);
    Fault takeFault(const ServerRequest &request);
    void answer(const ServerRequest &request, QTcpSocket *socket, Fault fault);
    void changeCentre(const QString &section, const QString &key, const QJsonValue &value);

    std::function<QDateTime()> m_clock;
    QList<FaultRule> m_rules;
    FaultChooser m_chooser;
    ReplyRewriter m_rewriter;
    QList<StalledRequest> m_stalled;
    QList<ServerRequest> m_requests;
    bool m_recording = true;
    int m_addedLogs = 0;
    std::unique_ptr<LogBook> m_logs;
    std::unique_ptr<HttpListener> m_listener;
    std::unique_ptr<CentreApi> m_api;
};
