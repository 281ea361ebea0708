/*
 * Keeps one peripheral identifier in memory and falls back on the store when there is none. Reads
 * are counted when they are sent and when they are answered, which lets answers that are no longer
 * wanted be skipped in order of arrival.
 */
#include "models/thermometer/RememberedThermometer.h"

#include <QJsonObject>

RememberedThermometer::RememberedThermometer()
{
    m_readAnswers += m_dbManager.on(SQLDataEvent::GET_DATA_COMPLETE, [this](const SQLDataEvent &answer) {
        takeAnswer(answer.dataAs<QJsonObject>().value_or(QJsonObject()).value("uuid").toString());
    });
    m_readAnswers += m_dbManager.on(SQLDataEvent::GET_DATA_COMPLETE_FAILED, [this] { takeAnswer({}); });
}

void RememberedThermometer::recall(const QString &type, std::function<void()> done)
{
    if (m_id) {
        done();
        return;
    }
    m_onRecalled = std::move(done);
    ++m_openReads;
    m_dbManager.getBluetoothUUID(type);
}

void RememberedThermometer::learn(const QString &id, const QString &type)
{
    if (m_id)
        return;
    m_id = id;
    m_dbManager.saveBluetoothUUID(id, type);
}

void RememberedThermometer::forget()
{
    m_id.reset();
    // If one read is open, its answer will be skipped, and the answer to a recall made after this
    // is the one that counts.
    m_unwantedReads = m_openReads;
}

void RememberedThermometer::erase(const QString &type, const std::function<void(bool)> &done)
{
    m_eraseAnswer = m_dbManager.once({SQLDataEvent::DELETE_COMPLETE, [done] { done(true); }},
                                     {SQLDataEvent::DELETE_FAILED, [done] { done(false); }});
    m_dbManager.clearBluetoothUUID(type);
}

void RememberedThermometer::stopWaiting()
{
    m_unwantedReads = m_openReads;
    m_eraseAnswer.cancel();
}

void RememberedThermometer::takeAnswer(const Text &id)
{
    --m_openReads;
    if (m_unwantedReads > 0) {
        --m_unwantedReads;
        return;
    }
    // With two reads open, the first answer serves the latest callback and marks the other as
    // unwanted.
    m_unwantedReads = m_openReads;
    if (id)
        m_id = id;
    // Emptied before the call, so the callback may itself call recall.
    std::exchange(m_onRecalled, nullptr)();
}
