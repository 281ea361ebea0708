#pragma once

#include "database/ConnectionHolder.h"
#include "framework/Current.h"

/// The state behind DBConnection and LoginDBConnection. It lives as long as the app, within the life of its Platform.
/// Destroying it finishes the queued writes and closes the files.
class Databases : public Current<Databases>
{
public:
    Databases();

    ConnectionHolder cache;
    ConnectionHolder login;
};

/// The static face of one of the two files.
template <ConnectionHolder Databases::*member>
class StaticConnection
{
public:
    StaticConnection() = delete;

    static constexpr auto DB_FOLDER = ConnectionHolder::DB_FOLDER;

    /// Answers DatabaseEvent::COMPLETE, or FAILED with the reason, on eventDispatcher(); again at every further call.
    static void connect() { holder().connect(); }
    static void close() { holder().close(); }
    /// Null until connect(), and again after close().
    static SqlConnection *conn() { return holder().conn(); }
    static EventDispatcher &eventDispatcher() { return holder(); }

private:
    static ConnectionHolder &holder() { return Databases::current().*member; }
};
