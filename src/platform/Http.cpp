#include "platform/Http.h"

HttpRequest HttpRequest::formPost(const QUrl &url, const QList<std::pair<QString, QString>> &fields)
{
    // QUrlQuery would leave "+" as it is, and the server would read a blank into Base64 text and passwords.
    QByteArrayList pairs;
    for (const auto &[name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return {.url = url,
            .method = "POST",
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = pairs.join('&')};
}
