#include "standin/CentreServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QSocketNotifier>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>

#include <unistd.h>

namespace {

// A signal handler may do next to nothing, so it wakes the event loop through a pipe.
void quitOnSignals(QCoreApplication &app)
{
    static std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0)
        return;
    auto *notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    for (const int number : {SIGTERM, SIGINT})
        std::signal(number, [](int) { [[maybe_unused]] const ssize_t written = write(pipeEnds[1], "q", 1); });
}

void printWelcome(const CentreServer &server)
{
    QTextStream out(stdout);
    out << "Listening on " << server.url().toString() << '\n';
    out << "Login: " << server.username() << "  Password: " << server.password() << '\n';
    out << "Cards (type the six digits):\n";
    const QJsonArray children = server.centre().value("children").toArray();
    const qsizetype step = std::max<qsizetype>(children.size() / 5, 1);
    for (qsizetype index = 0; index < children.size(); index += step)
        out << "  " << children[index]["id"].toInt() << "  " << children[index]["name"].toString() << '\n';
    out.flush();
}

int fail(const QString &message)
{
    QTextStream(stderr) << "centre-server: " << message << Qt::endl;
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for a childcare centre's server, on 127.0.0.1.");
    parser.addHelpOption();
    parser.addOptions({{"port", "The port to listen on; a free one by default.", "N", "0"},
                       {"centre", "The centre's data; the demo centre by default.", "FILE"},
                       {"state", "Where the logs survive a restart; nowhere by default.", "FILE"}});
    parser.process(app);

    bool isPort = false;
    const quint16 port = parser.value("port").toUShort(&isPort);
    if (!isPort)
        return fail("Not a port: " + parser.value("port"));
    const std::optional<QJsonObject> centre =
        parser.isSet("centre") ? readCentre(parser.value("centre")) : demoCentre();
    if (!centre)
        return fail("Cannot read a centre from " + parser.value("centre"));

    CentreServer server({.centre = *centre, .port = port, .stateFile = parser.value("state")});
    if (!server.error().isEmpty())
        return fail(server.error());
    server.setRecording(false);
    quitOnSignals(app);
    printWelcome(server);
    return QCoreApplication::exec();
}
