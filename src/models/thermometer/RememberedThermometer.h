#pragma once

#include "database/AttendanceDBManager.h"

/// The peripheral to look for again: the one in memory, behind it the store's first of its type.
class RememberedThermometer
{
public:
    RememberedThermometer();

    const Text &id() const { return m_id; }

    /// Calls back at once with an identifier in memory, else when the store has answered. Calls that overlap share one
    /// answer.
    void recall(const QString &type, std::function<void()> done);
    /// Keeps the peripheral, in the store too, unless one is remembered already.
    void learn(const QString &id, const QString &type);
    /// In memory only.
    void forget();
    /// Deletes the stored peripherals of the type.
    void erase(const QString &type, const std::function<void(bool isErased)> &done);
    /// No answer that the store still owes will be acted on.
    void stopWaiting();

private:
    void takeAnswer(const Text &id);

    AttendanceDBManager m_dbManager;
    Text m_id;
    std::function<void()> m_onRecalled;
    // The store answers in order and without the type, so counting is how to tell a late answer for the other model.
    int m_openReads = 0;
    int m_unwantedReads = 0;
    Subscriptions m_readAnswers;
    Subscription m_eraseAnswer;
};
