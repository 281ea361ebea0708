#pragma once

#include <QString>

class MainScreen;

/// Checks every temperature, from whichever device, and raises UPDATE_TEMPERATURE_VALUE for a plausible one.
class TemperatureInput
{
public:
    explicit TemperatureInput(MainScreen &host) : m_host(host) {}

    /// A record is shown, or a scanned person's is on its way.
    bool isExpected() const;

    void takeThermometerReading(const QString &reading);
    /// Refuses a reading that nobody expects, and checks the range of any other.
    void validate(const QString &reading);
    void checkRange(const QString &reading);
    /// Tells the teacher that there is no record to put a temperature on.
    void refuse();

private:
    MainScreen &m_host;
};
