#pragma once

#include "controllers/CustomCommand.h"
#include "events/AttendanceEvent.h"

/// Has a spoken answer scored by the speech service.
class ProcessAudioAPI final : public CustomCommand
{
public:
    ProcessAudioAPI(Context &context, const AttendanceEvent &event)
        : CustomCommand(context), m_audio(event.searchVars.audio)
    {}

    void execute() override;

private:
    void onScored(const HttpReply &reply);
    void fail(const QString &message);

    QByteArray m_audio;
};
