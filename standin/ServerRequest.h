#pragma once

#include <QMap>
#include <QString>

class QHttpServerRequest;

/// Where the server answers. Letter case counts.
struct ServerPath
{
    static constexpr auto request = "/pexa/teacherApp/teacherAppRequest.php";
    static constexpr auto face = "/tencentAPI/face.php";
    static constexpr auto speech = "/tenCentAPI/tts.php";
    static constexpr auto pictures = "/public/assets/media/";
};

/// One request as the stand-in server understood it.
struct ServerRequest
{
    QString action;                ///< The form's `action`, or "probe", "picture" or "speech".
    QMap<QString, QString> fields; ///< The decoded form, `action` included. A file part holds one character a byte.
    QString path;                  ///< Without the query.
    QString query;
    bool isHead = false;

    static ServerRequest read(const QHttpServerRequest &http);
};
