#pragma once

#include "events/Payloads.h"
#include "framework/EventDispatcher.h"
#include "platform/Http.h"

/// Uploads one log by itself, outside any upload pass. It answers on itself, with
/// PROCESS_ATTENDANCE_LOG_IN_BACKGROUND_DONE or PROCESS_ATTENDANCE_LOG_IN_BACKGROUND_FAILED.
class AttendanceBGProcess : public EventDispatcher
{
public:
    AttendanceBGProcess(AttendanceLogPtr logData, int classId) : logData(std::move(logData)), classId(classId) {}

    void initiate();

    AttendanceLogPtr logData;
    int classId;

private:
    HttpRequest makeRequest() const;
    void onReply(const HttpReply &reply);
    void fail(const QString &message);

    Subscription m_answer;
    Timer m_poll;
};
