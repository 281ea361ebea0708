#pragma once

#include "framework/EventDispatcher.h"
#include "models/Person.h"

#include <QDateTime>

class AttendanceModel;
class ScanGate;

/// Reads the selected person's row, logs and authorised persons of the selected day. A day that the store does not
/// hold is first asked of the server.
class RecordLoad
{
public:
    /// The row and its logs are the model's selectedAttendance.
    using Done = std::function<void(const AuthorizationList &persons)>;

    RecordLoad(EventDispatcher &bus, ScanGate &gate, AttendanceModel &model) : m_bus(bus), m_gate(gate), m_model(model)
    {}

    // Each replaces a load under way.
    void start(std::function<void()> waitsForServer, Done done);
    void startWithoutRow(Done done);

    bool isUnderWay() const { return m_answer.isActive(); }
    void cancel();

private:
    enum class Row { Read, Missing };

    void loadLocalRecord(const std::function<void()> &onMissing);
    void askServer();
    void loadLocalLogDetails(Row row = Row::Read);
    Person person() const;
    QDateTime date() const;

    EventDispatcher &m_bus;
    ScanGate &m_gate;
    AttendanceModel &m_model;
    Done m_done;
    Subscription m_gateHold;
    Subscription m_answer;
    Subscription m_timeOut;
};
