#pragma once

#include "views/UiView.h"

#include <QColor>

class ChildSummaryScreen;

/// The form's temperature row: a reading from a device, or two wheels on which the teacher dials one.
class TemperatureEntry : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// As it arrived; "" while the row prompts for one.
    Q_PROPERTY(QString reading MEMBER m_reading NOTIFY changed)
    Q_PROPERTY(QColor readingColor READ readingColor NOTIFY changed)
    Q_PROPERTY(bool wheelsOpen MEMBER m_areWheelsOpen NOTIFY changed)
    Q_PROPERTY(int degrees MEMBER m_degrees NOTIFY changed)
    Q_PROPERTY(int tenths MEMBER m_tenths NOTIFY changed)
    Q_PROPERTY(QList<int> degreeValues READ degreeValues CONSTANT)
    Q_PROPERTY(QList<int> tenthValues READ tenthValues CONSTANT)

public:
    explicit TemperatureEntry(ChildSummaryScreen &screen) : m_screen(screen) {}

    /// A live reading also speaks its prompt, or completes the record two seconds later.
    void take(const QString &reading, bool isLive);
    void clear();

    Q_INVOKABLE void toggleWheels();
    Q_INVOKABLE void dial(int degrees, int tenths);

    QColor readingColor() const;
    static QList<int> degreeValues() { return {35, 36, 37, 38, 39, 40}; }
    static QList<int> tenthValues() { return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}; }

private:
    void show(const QString &reading);
    void actOn(double degrees);
    void startAutomaticStep();

    ChildSummaryScreen &m_screen;
    QString m_reading;
    bool m_areWheelsOpen = false;
    int m_degrees = 0;
    int m_tenths = 0;
};
