/*
 * Ties the listener, the API and the log book together and puts the injected faults between them.
 * Each request from the listener enters receive(), which records it, lets takeFault() pick a fault
 * and then either holds the request with its socket or passes it to answer(). There the API or the
 * picture code makes the reply, which goes back through the listener. The centre lives in the
 * API's roster, and its setters replace that roster as a whole, while the logs live apart in the
 * log book and outlast such a change.
 */
#include "standin/CentreServer.h"

#include "standin/CentreApi.h"
#include "standin/HttpListener.h"
#include "standin/LogBook.h"
#include "standin/pictures/Pictures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>

#include <algorithm>
#include <utility>

namespace {

ServerReply notFound()
{
    return {"404 Not Found", "text/plain", "Not found"};
}

// Only the last part of the path counts as the picture's name. A name that yields no bytes gives a
// 404, not an empty picture.
ServerReply pictureReply(const QString &path)
{
    const QString fileName = path.section('/', -1);
    const QByteArray picture = pictureFile(fileName);
    if (picture.isEmpty())
        return notFound();
    return {"200 OK", fileName.endsWith(".png") ? "image/png" : "image/jpeg", picture};
}

} // namespace

// The members are built in the order of their declaration, and that order matters: the API holds a
// reference to the log book, and its roster needs picture addresses with the real port, which with
// port 0 is known only once the listener has bound. The handler uses `m_api`, which is set by the
// time the event loop delivers a first request.
CentreServer::CentreServer(CentreServerOptions options)
    : m_clock(std::move(options.clock)), m_logs(std::make_unique<LogBook>(options.stateFile)),
      m_listener(std::make_unique<HttpListener>(
          options.port, [this](const ServerRequest &request, QTcpSocket *socket) { receive(request, socket); })),
      m_api(std::make_unique<CentreApi>(Roster(options.centre, pictureUrl({}).toString()), *m_logs))
{}

CentreServer::~CentreServer() = default;

QString CentreServer::error() const
{
    return m_logs->error().isEmpty() ? m_listener->error() : m_logs->error();
}

quint16 CentreServer::port() const
{
    return m_listener->port();
}

QUrl CentreServer::url() const
{
    return {QString("http://127.0.0.1:%1").arg(port())};
}

QUrl CentreServer::requestUrl() const
{
    return {url().toString() + ServerPath::request};
}

QUrl CentreServer::faceUrl() const
{
    return {url().toString() + ServerPath::face};
}

QUrl CentreServer::speechUrl() const
{
    return {url().toString() + ServerPath::speech};
}

QUrl CentreServer::pictureUrl(const QString &fileName) const
{
    return {url().toString() + ServerPath::pictures + fileName};
}

QJsonObject CentreServer::centre() const
{
    return m_api->roster().data();
}

// The picture address is passed in anew, because each roster is built from scratch. Logs, fault
// rules and a forced login result stay as they are.
void CentreServer::setCentre(const QJsonObject &centre)
{
    m_api->setRoster(Roster(centre, pictureUrl({}).toString()));
}

QString CentreServer::username() const
{
    return m_api->roster().section("login")["username"].toString();
}

QString CentreServer::password() const
{
    return m_api->roster().section("login")["password"].toString();
}

void CentreServer::setPassword(const QString &password)
{
    changeCentre("login", "password", password);
}

void CentreServer::setLoginResult(std::optional<int> result)
{
    m_api->setLoginResult(result);
}

void CentreServer::setLatestVersion(const QString &version, const QString &updateUrl)
{
    changeCentre("app", "version", version);
    changeCentre("app", "url", updateUrl);
}

void CentreServer::setFaceCandidate(int childId, double score)
{
    changeCentre("faceCandidate", "childId", childId);
    changeCentre("faceCandidate", "score", score);
}

void CentreServer::setWefieEnabled(bool enabled)
{
    changeCentre("centre", "wefie", enabled);
}

// The roster is read-only from here, so this copies the section, changes one member and installs a
// whole new centre. The section's other members are kept.
void CentreServer::changeCentre(const QString &section, const QString &key, const QJsonValue &value)
{
    QJsonObject members = m_api->roster().section(section);
    members[key] = value;
    QJsonObject changed = centre();
    changed[section] = members;
    setCentre(changed);
}

void CentreServer::failNext(Fault fault, int count, const QString &action)
{
    if (count > 0)
        m_rules.append({fault, action, count});
}

// Without a count the rule is never used up, so later rules for the same requests stay out of
// reach until clearFaults().
void CentreServer::failAlways(Fault fault, const QString &action)
{
    m_rules.append({fault, action, std::nullopt});
}

void CentreServer::setFaultChooser(FaultChooser chooser)
{
    m_chooser = std::move(chooser);
}

void CentreServer::clearFaults()
{
    m_rules.clear();
    m_chooser = nullptr;
}

// The pointer turns null when the socket is deleted; a socket that still exists may already have
// been disconnected.
bool CentreServer::StalledRequest::isAwaited() const
{
    return socket && socket->state() == QAbstractSocket::ConnectedState;
}

int CentreServer::stalledCount() const
{
    return static_cast<int>(std::ranges::count_if(m_stalled, &StalledRequest::isAwaited));
}

// A released request skips receive(), so it is neither recorded twice nor given another fault. One
// whose client has gone is dropped without its work being done: a stalled "saveLogItems" then
// stores nothing.
void CentreServer::releaseStalled(const QString &action)
{
    const auto isReleased = [&action](const StalledRequest &stalled) {
        return action.isEmpty() || stalled.request.action == action;
    };
    QList<StalledRequest> released;
    // The list is emptied first and gets back only the requests that stay held, all before any
    // answer goes out.
    for (StalledRequest &stalled : std::exchange(m_stalled, {}))
        (isReleased(stalled) ? released : m_stalled).append(std::move(stalled));
    for (const StalledRequest &stalled : released) {
        if (stalled.isAwaited())
            answer(stalled.request, stalled.socket, Fault::None);
    }
}

void CentreServer::setOnline(bool online)
{
    m_listener->setOnline(online);
}

void CentreServer::setReplyRewriter(ReplyRewriter rewriter)
{
    m_rewriter = std::move(rewriter);
}

QList<ServerRequest> CentreServer::requests(const QString &action) const
{
    QList<ServerRequest> found = m_requests;
    if (!action.isEmpty())
        found.removeIf([&](const ServerRequest &request) { return request.action != action; });
    return found;
}

void CentreServer::clearRequests()
{
    m_requests.clear();
}

void CentreServer::setRecording(bool recording)
{
    m_recording = recording;
}

QList<StoredLog> CentreServer::logs() const
{
    return m_logs->all();
}

int CentreServer::addLog(StoredLog log)
{
    const QDateTime now = m_clock();
    log.fillInTimes(now);
    // The counter keeps codes apart within one millisecond: "other-tablet-1_..." is followed by
    // "other-tablet-2_...".
    if (log.referenceCode.isEmpty())
        log.referenceCode = QString("other-tablet-%1_%2").arg(++m_addedLogs).arg(now.toMSecsSinceEpoch());
    // The last of the staff stands for the colleague, since the first is the one who logs in; with
    // a single staff member they are the same person.
    if (log.teacherId == 0) {
        const QJsonArray staff = m_api->roster().list("staff");
        const QJsonValue colleague = staff.at(staff.size() - 1);
        log.teacherId = colleague["id"].toInt();
        log.teacherName = colleague["name"].toString();
    }
    return m_logs->store(log).value_or(StoredLog{}).logid;
}

void CentreServer::receive(const ServerRequest &request, QTcpSocket *socket)
{
    if (m_recording)
        m_requests.append(request);
    const Fault fault = takeFault(request);
    if (fault == Fault::Stall) {
        // Requests whose clients gave up are cleared out here, so that a long run does not pile
        // them up with their contents.
        m_stalled.removeIf([](const StalledRequest &stalled) { return !stalled.isAwaited(); });
        m_stalled.append({request, socket});
    } else {
        answer(request, socket, fault);
    }
}

// Uses up one turn of the first rule that fits. After failNext(DropReply, 2) the count goes from 2
// to 1, then to 0, and the rule is gone. A rule with Fault::None also counts as a fit and keeps
// the chooser from being asked.
CentreServer::Fault CentreServer::takeFault(const ServerRequest &request)
{
    const auto rule = std::ranges::find_if(
        m_rules, [&](const FaultRule &each) { return each.action.isEmpty() || each.action == request.action; });
    if (rule == m_rules.end())
        return m_chooser ? m_chooser(request) : Fault::None;
    // Read before the erase below, which invalidates `rule`.
    const Fault fault = rule->fault;
    if (rule->remaining && --*rule->remaining == 0)
        m_rules.erase(rule);
    return fault;
}

// The order of the branches decides whether the work gets done. HttpError, Rubbish and Refuse
// never reach the API's answer(), so they change nothing, while DropReply takes the normal path,
// stores what was sent and only then loses half the body. The rewriter sees refusals too. The 404
// set at the start remains for unknown paths and refused pictures.
void CentreServer::answer(const ServerRequest &request, QTcpSocket *socket, Fault fault)
{
    ServerReply reply = notFound();
    if (fault == Fault::HttpError) {
        reply = {"500 Internal Server Error", "text/plain", "Internal server error"};
    } else if (fault == Fault::Rubbish) {
        reply = {"200 OK", "text/html", "<html><body><h1>Please sign in to the Wi-Fi</h1></body></html>"};
    } else if (CentreApi::serves(request)) {
        const QJsonObject json =
            fault == Fault::Refuse ? CentreApi::refusal(request, refusalReason) : m_api->answer(request);
        reply = {"200 OK", "application/json",
                 m_rewriter ? m_rewriter(request.action, json) : QJsonDocument(json).toJson(QJsonDocument::Compact)};
    } else if (request.path.startsWith(ServerPath::pictures) && fault != Fault::Refuse) {
        reply = pictureReply(request.path);
    }
    reply.headOnly = request.isHead;
    reply.cutShort = fault == Fault::DropReply;
    HttpListener::send(socket, reply);
}
