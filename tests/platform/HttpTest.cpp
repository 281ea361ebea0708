/*
 * Sends real requests over the loopback interface to a canned server and checks the reply that the
 * HTTP client hands to its callback. A test either fetches, which waits for exactly one reply, or
 * starts a transfer that stays silent and then moves the simulated clock or cancels. Failures must
 * come back as an error without a body, and certificate problems must be told apart from the
 * others.
 */
#include "support/CannedServer.h"
#include "support/TestDevice.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>

namespace {

QSslConfiguration selfSignedIdentity()
{
    QProcess openssl;
    // Needs the openssl command on the machine. Key and certificate both go to standard output, so
    // the same text serves to read each of them.
    openssl.startCommand("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout - "
                         "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1");
    openssl.waitForFinished();
    const QByteArray pem = openssl.readAllStandardOutput();

    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(pem));
    identity.setPrivateKey(QSslKey(pem, QSsl::Ec));
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    return identity;
}

class HttpTest : public testing::Test
{
protected:
    void start(const HttpRequest &request)
    {
        replies.clear();
        transfer = device.http->send(request, [this](const HttpReply &reply) { replies.append(reply); });
        // The callback must not run inside send(), before the caller holds the subscription.
        EXPECT_TRUE(replies.isEmpty());
    }

    HttpReply fetch(const HttpRequest &request)
    {
        start(request);
        device.settle();
        EXPECT_EQ(replies.size(), 1);
        // value(0) gives an empty reply if none came, so the test fails on its checks instead of
        // reading past the list.
        return replies.value(0);
    }

    void startSilentTransfer()
    {
        start({.url = server.serveRaw("/silent", ""), .idleTimeout = 20s});
        // Waits until the request has reached the server, so that the clock is moved during the
        // transfer and not before it.
        ASSERT_TRUE(pumpUntil([this] { return !server.requests.isEmpty(); }));
    }

    TestDevice device;
    CannedServer server;
    QList<HttpReply> replies;
    // Declared last and so destroyed first, while the list that its callback fills still exists.
    Subscription transfer;
};

TEST_F(HttpTest, AFormKeepsPlusSignsSeparatorsAndChinese)
{
    const HttpReply reply =
        fetch(HttpRequest::formPost(server.serve("/form", "thanks"), {{"img", "a+b/c="}, {"name", "陈 &%"}}));

    EXPECT_FALSE(reply.error);
    EXPECT_EQ(reply.body, "thanks");
    const std::string request = server.requests.value(0).toStdString();
    EXPECT_THAT(request, testing::HasSubstr("application/x-www-form-urlencoded"));
    EXPECT_THAT(request, testing::EndsWith("\r\n\r\nimg=a%2Bb%2Fc%3D&name=%E9%99%88%20%26%25"));
}

TEST_F(HttpTest, FailedTransfersGiveAnErrorAndNoBody)
{
    // The status is whatever the server managed to send: the cut reply has 200 but 4 of its 100
    // bytes, and is an error all the same. Where no HTTP answer came at all, it is 0.
    const std::pair<QString, int> cases[] = {
        {server.address("/missing"), 404},
        {server.serveRaw("/broken", "HTTP/1.1 500 Oops\r\nContent-Length: 2\r\n\r\n{}"), 500},
        {server.serveRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf"), 200},
        {"http://127.0.0.1:1/refused", 0},
        {"file:///etc/passwd", 0},
    };
    for (const auto &[address, status] : cases) {
        SCOPED_TRACE(qPrintable(address));
        const HttpReply reply = fetch({.url = address});
        ASSERT_TRUE(reply.error);
        EXPECT_FALSE(reply.error->isSecurityError);
        EXPECT_EQ(reply.status, status);
        EXPECT_TRUE(reply.body.isEmpty());
    }
}

TEST_F(HttpTest, ASilentTransferIsGivenUp)
{
    startSilentTransfer();

    device.clock->advance(19s);
    EXPECT_TRUE(replies.isEmpty());
    // Completes the 20 s of idle time set in startSilentTransfer().
    device.clock->advance(1s);
    device.settle();

    ASSERT_EQ(replies.size(), 1);
    EXPECT_TRUE(replies[0].error);
}

TEST_F(HttpTest, ACancelledTransferNeverAnswers)
{
    startSilentTransfer();

    transfer.cancel();
    // Goes well past the idle limit, so a timeout must not answer after the cancel either.
    device.advance(1min);

    EXPECT_TRUE(replies.isEmpty());
}

TEST_F(HttpTest, AnUntrustedCertificateIsRefused)
{
    QSslServer impostor;
    impostor.setSslConfiguration(selfSignedIdentity());
    // Stops here if no key could be made, because the handshake would then fail for another reason
    // than the certificate.
    ASSERT_FALSE(impostor.sslConfiguration().privateKey().isNull());
    ASSERT_TRUE(impostor.listen(QHostAddress::LocalHost));

    const HttpReply reply = fetch({.url = QString("https://127.0.0.1:%1/").arg(impostor.serverPort())});

    ASSERT_TRUE(reply.error);
    EXPECT_TRUE(reply.error->isSecurityError);
    EXPECT_THAT(reply.error->text.toStdString(), testing::ContainsRegex("handshake|self-signed"));
}

} // namespace
