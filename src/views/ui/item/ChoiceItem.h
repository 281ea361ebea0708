#pragma once

#include "views/UiView.h"

#include <QColor>

/// What a level tab and a class tile share: a text in the selected or the plain look, and a tap.
class ChoiceItem : public UiView
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)
    Q_PROPERTY(bool selected MEMBER m_isSelected NOTIFY changed)
    Q_PROPERTY(QColor background READ background NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY changed)

public:
    QColor background() const { return QColor::fromRgb(m_isSelected ? 0xFCECAB : 0xD3DDE4); }
    QColor textColor() const { return QColor::fromRgb(m_isSelected ? 0xF97720 : 0x545C69); }

    Q_INVOKABLE void tap() { emit triggered(); }

signals:
    void triggered();

protected:
    void setText(const QString &text) { change(m_text, text); }
    void setSelected(bool isSelected) { change(m_isSelected, isSelected); }

private:
    QString m_text;
    bool m_isSelected = false;
};
