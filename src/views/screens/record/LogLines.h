/*
 * Holds the log lines with the subscriptions to their taps, and one delete question with the
 * subscription to its answer. The lines are read through the model, which show refills.
 */
#pragma once

#include "events/AttendanceEvent.h"
#include "framework/ViewList.h"
#include "views/ui/item/LogItem.h"
#include "views/ui/popup/ConfirmPopUp.h"

class ChildSummaryScreen;

/// The record's log lines, and the question that comes before one is deleted.
class LogLines
{
public:
    explicit LogLines(ChildSummaryScreen &screen) : m_screen(screen) {}

    void show(const AttendanceLogList &logs);
    void updateLanguage();
    void closeQuestion() { m_question.reset(); }
    QAbstractItemModel *model() { return m_lines.model(); }

private:
    void stayOnRecord();
    void askToDelete(const AttendanceLogPtr &log);

    ChildSummaryScreen &m_screen;
    ViewList<LogItem> m_lines;
    Subscriptions m_taps;
    ViewPtr<ConfirmPopUp> m_question;
    // A single slot, so a new question replaces the answer awaited for the one before.
    Subscription m_answer;
};
