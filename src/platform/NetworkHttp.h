/*
 * Declares the Http adapter that holds a share of the clock for its idle timeouts and makes its
 * network manager on the first web request.
 */
#pragma once

#include "platform/Http.h"

class QNetworkAccessManager;

/// HTTP through Qt Network, which checks TLS certificates.
class NetworkHttp final : public Http
{
public:
    explicit NetworkHttp(std::shared_ptr<Clock> clock);
    ~NetworkHttp() override;

    Subscription send(const HttpRequest &request, std::function<void(const HttpReply &)> done) override;

private:
    std::shared_ptr<Clock> m_clock;
    std::unique_ptr<QNetworkAccessManager> m_network;
};
