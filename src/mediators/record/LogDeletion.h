#pragma once

#include "models/Person.h"
#include "views/screens/MainScreen.h"

class AttendanceModel;

/// Deletes a log from the store, and from the server when that holds it too.
class LogDeletion
{
public:
    /// The log has left the store. The deletion's busy indicator goes once this has returned, so that what follows
    /// can show its own without a gap. `failure` says why the server kept the log.
    using Done = std::function<void(Person person, const Text &failure)>;

    LogDeletion(EventDispatcher &bus, MainScreen &host, AttendanceModel &model)
        : m_bus(bus), m_host(host), m_model(model), m_busy(host)
    {}

    void start(const AttendanceLogPtr &log, const Done &done);
    void cancel();

private:
    void removeLogItem(const AttendanceLogPtr &log, const Done &done);
    void deleteFromServer(const AttendanceLogPtr &log, const Done &done);
    void markAsChanged(Person person);
    void finish(const Done &done, Person person, const Text &failure);

    EventDispatcher &m_bus;
    MainScreen &m_host;
    AttendanceModel &m_model;
    BusyIndicator m_busy;
    Subscription m_reachability;
    Subscription m_gateHold;
    Subscription m_answer;
};
