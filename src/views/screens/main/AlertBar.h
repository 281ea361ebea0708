#pragma once

#include "framework/Stage.h"
#include "platform/Clock.h"
#include "views/UiView.h"

#include <QColor>

/// How an alert looks and how long it stays. The defaults are the thermometer's style.
struct AlertOptions
{
    QRgb bgColor = 0x000000;
    double bgAlpha = 0.7;
    QRgb txtColor = 0x00A65A;
    bool isAutomaticRemove = false;
    std::chrono::milliseconds timeout = 3s;

    /// Red on white, removed by itself.
    static AlertOptions error(std::chrono::milliseconds timeout = 3s) { return {0xFFFFFF, 1, 0xFF0000, true, timeout}; }
};

/// The bar above the footer that shows one alert at a time.
class AlertBar : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString message MEMBER m_message NOTIFY changed)
    Q_PROPERTY(QColor barColor MEMBER m_barColor NOTIFY changed)
    Q_PROPERTY(QColor textColor MEMBER m_textColor NOTIFY changed)

public:
    void show(const QString &message, const AlertOptions &options, Stage::Layer layer);
    void updateMessage(const QString &message) { change(m_message, message); }
    void remove() { Stage::current().remove(*this); }
    void clearTimeout() { m_removal.cancel(); }

private:
    QString m_message;
    QColor m_barColor;
    QColor m_textColor;
    Timer m_removal;
};
