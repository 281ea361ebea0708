#pragma once

#include "controllers/CustomCommand.h"
#include "events/AttendanceEvent.h"

class AttendanceModel;

/// Uploads the pending logs page by page. The first page that fails ends the pass.
class SaveLogItems final : public CustomCommand
{
public:
    SaveLogItems(Context &context, const AttendanceEvent &);

    void execute() override;

private:
    static constexpr int numLimit = 5;

    void sendNextPage();
    void onAPIResult(const QJsonObject &resultObj) override;
    void onAPIFailed(bool connected, const QString &error) override;
    QJsonArray confirmationsOfPage(const QJsonArray &items) const;
    void fail(const Text &message);

    AttendanceModel &m_attendance;
    /// The logs of this pass; the page under way reaches from m_start up to, not including, m_end.
    AttendanceLogList m_logs;
    int m_start = 0;
    int m_end = 0;
};
