/*
 * Carries login requests and their outcomes in one class, so credentials, ids and message are
 * filled only as far as the type needs them.
 */
#pragma once

#include "events/Payloads.h"
#include "framework/Event.h"

/// A login and its outcome.
class LoginEvent : public Event
{
public:
    using Type = EventType<LoginEvent>;

    static constexpr Type LOGIN{"login"};
    static constexpr Type LOGIN_ATTENDANCE{"loginAttendance"};
    // Hides Event::COMPLETE within this class; the texts differ, "loginComplete" against
    // "complete".
    static constexpr Type COMPLETE{"loginComplete"};
    // The bare text "failed" has no login prefix, so it is easily repeated by another event.
    static constexpr Type FAILED{"failed"};
    static constexpr Type GET_LOGIN_INFO_COMPLETE{"getLoginInfoComplete"};
    static constexpr Type GET_USER_INFO{"getUserInfo"};

    explicit LoginEvent(Type type, Text username = {}, Text password = {}, int classId = 0, int userId = 0,
                        Text message = {}, bool cached = false)
        : Event(type), username(std::move(username)), password(std::move(password)), classId(classId), userId(userId),
          message(std::move(message)), cached(cached)
    {}

    /// A failure with the text to show.
    static LoginEvent failed(const QString &message) { return LoginEvent(FAILED, {}, {}, 0, 0, message); }

    Text username;
    Text password;
    // Both ids are 0 when not given, as in failed().
    int classId;
    int userId;
    Text message;
    bool cached;
};
