#include "standin/ServerRequest.h"

#include <QHttpServerRequest>
#include <QRegularExpression>

namespace {

using Fields = QMap<QString, QString>;

// A bare '+' is a blank, so a client that forgets to encode Base64 or a password is found out.
QString decodeFormText(QByteArray text)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
}

Fields readUrlEncoded(const QByteArray &body)
{
    Fields fields;
    for (const QByteArray &pair : body.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals > 0)
            fields.insert(decodeFormText(pair.left(equals)), decodeFormText(pair.mid(equals + 1)));
    }
    return fields;
}

Fields readMultipart(const QByteArray &body, const QString &boundary)
{
    static const QRegularExpression namePattern("; name=\"([^\"]*)\"");
    Fields fields;
    for (const QString &part : QString::fromLatin1(body).split("--" + boundary)) {
        const QString head = part.section("\r\n\r\n", 0, 0);
        const QRegularExpressionMatch name = namePattern.match(head);
        if (!name.hasMatch())
            continue;
        QString value = part.mid(head.size() + 4);
        value.chop(2);
        fields.insert(name.captured(1), head.contains("filename=") ? value : QString::fromUtf8(value.toLatin1()));
    }
    return fields;
}

Fields readForm(const QHttpServerRequest &http)
{
    const QString type = QString::fromLatin1(http.value("Content-Type"));
    if (type.startsWith("multipart/form-data"))
        return readMultipart(http.body(), type.section("boundary=", 1).remove('"'));
    if (type.startsWith("application/x-www-form-urlencoded"))
        return readUrlEncoded(http.body());
    return {};
}

} // namespace

ServerRequest ServerRequest::read(const QHttpServerRequest &http)
{
    ServerRequest request;
    request.path = http.url().path();
    request.query = http.url().query();
    request.isHead = http.method() == QHttpServerRequest::Method::Head;
    request.fields = readForm(http);

    if (request.path.startsWith(ServerPath::pictures))
        request.action = "picture";
    else if (request.path == ServerPath::speech)
        request.action = "speech";
    else if (request.path == ServerPath::request && http.method() != QHttpServerRequest::Method::Post)
        request.action = "probe";
    else
        request.action = request.fields.value("action");
    return request;
}
