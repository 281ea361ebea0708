#pragma once

#include "controllers/FormFields.h"
#include "controllers/ServerReply.h"
#include "framework/Command.h"
#include "framework/View.h"
#include "platform/Clock.h"

class StatusSpinner;
struct HttpReply;

/// How a request is sent and what covers the screen meanwhile.
struct RequestOptions
{
    bool retryOnFailed = false;
    /// The message of the modal busy indicator; none shows no indicator.
    Text statusSpinnerMessage = {};
    /// False keeps the indicator after the reply, until the command ends.
    bool autoClosedStatusSpiner = true;
    /// The face search wraps its answer differently.
    bool isFaceRcognition = false;
};

/// The base of the server commands: one form post at a time, with its watchdog, its resends and its busy indicator.
/// Every request ends in onAPIResult or in onAPIFailed, unless the teacher logs out first.
class CustomCommand : public Command
{
public:
    static constexpr int SUCCESS = 1;
    static constexpr int EXPIRED = -2;
    static constexpr int maxRetryCount = 3;

    explicit CustomCommand(Context &context);
    ~CustomCommand() override;

protected:
    enum class StoreOutcome { Committed, NotBegun, NotCommitted };

    /// Posts to the configured request address.
    void processAPI(FormFields fields, RequestOptions options = {});
    void processAPI(const QString &requestURL, FormFields fields, RequestOptions options);

    /// Gets the reply's result object. Throwing UnreadableReply makes the send a failed one.
    virtual void onAPIResult(const QJsonObject & /*resultObj*/) {}
    /// The request has failed for good; connected tells whether the server can be reached at all.
    virtual void onAPIFailed(bool /*connected*/, const QString & /*error*/) {}
    /// Ends the command without an outcome: a late answer would bring back what the logout has cleared.
    virtual void onLoggedOut() { end(); }

    void showStatusSpinner(const QString &message, bool modal);
    void removeStatusSpinner();

    /// Makes the writes in one transaction of the main cache and answers how it ended; a failed one keeps nothing.
    void storeAtOnce(std::function<void()> write, std::function<void(StoreOutcome, const QString &error)> done);

    /// The system message of that key, or NO_CONNECTION_MESSAGE when the server is out of reach.
    QString failureMessage(bool connected, const QString &key) const;

    /// Drops whatever the command waits for, takes its indicator away and finishes it.
    void end();
    /// Announces the outcome and ends.
    void endWith(const Event &outcome);

    const QString NO_CONNECTION_MESSAGE;
    /// The one answer that the command waits for, be it the server's, the store's or a model's.
    Subscription m_answer;

private:
    void callAPI();
    void onReply(const HttpReply &reply);
    void readReply(const QByteArray &body);
    void onError(const QString &source, const QString &error);
    void giveUp(const QString &errorMessage);
    Text field(const QString &name) const;

    QString m_requestURL;
    FormFields m_fields;
    RequestOptions m_options;
    int m_retryCount = 0;
    Timer m_watchdog;
    ViewPtr<StatusSpinner> m_statusSpinner;
    Subscription m_logout;
};
