#pragma once

#include "controllers/FormFields.h"
#include "events/Payloads.h"
#include "platform/Http.h"

/// Builds the multipart post of one file with its form fields.
class URLRequestWrapper
{
public:
    URLRequestWrapper(const QByteArray &file, const QString &fileName, const Text &destination = {},
                      FormFields parameters = {});

    void setUrl(const QString &url) { m_request.url = url; }
    const HttpRequest &request() const { return m_request; }

private:
    HttpRequest m_request;
};
