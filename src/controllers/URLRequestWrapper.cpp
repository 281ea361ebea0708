#include "controllers/URLRequestWrapper.h"

#include <QRandomGenerator>

namespace {

QByteArray randomLetters(int count)
{
    QByteArray letters;
    while (letters.size() < count)
        letters.append(char(QRandomGenerator::global()->bounded('a', 'y' + 1)));
    return letters;
}

const QByteArray &boundary()
{
    static const QByteArray letters = randomLetters(32);
    return letters;
}

QByteArray partHeader(const QString &name)
{
    return "--" + boundary() + "\r\nContent-Disposition: form-data; name=\"" + name.toUtf8() + '"';
}

QByteArray fieldPart(const QString &name, const QString &value)
{
    return partHeader(name) + "\r\n\r\n" + value.toUtf8() + "\r\n";
}

QByteArray filePart(const QByteArray &file, const QString &fileName)
{
    return partHeader("Filedata") + "; filename=\"" + fileName.toUtf8()
           + "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + file + "\r\n\r\n";
}

} // namespace

URLRequestWrapper::URLRequestWrapper(const QByteArray &file, const QString &fileName, const Text &destination,
                                     FormFields parameters)
{
    parameters.append({"Filename", fileName});
    if (destination)
        parameters.append({"dir", *destination});

    for (const auto &[name, value] : std::as_const(parameters))
        m_request.body += fieldPart(name, value);
    m_request.body += filePart(file, fileName) + fieldPart("Upload", "Submit Query") + "--" + boundary() + "--";
    m_request.method = "POST";
    m_request.headers = {{"Cache-Control", "no-cache"},
                         {"Content-Type", "multipart/form-data; boundary=" + boundary()}};
}
