#pragma once

#include "views/UiView.h"

/// The tile with which the teacher chooses present, absent or gone home.
class StatusButton : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString statusType MEMBER m_statusType CONSTANT)
    Q_PROPERTY(QString symbol MEMBER m_symbol CONSTANT)
    Q_PROPERTY(QString labelKey MEMBER m_labelKey CONSTANT)
    Q_PROPERTY(bool offered MEMBER m_isOffered NOTIFY changed)
    Q_PROPERTY(bool highlighted MEMBER m_isHighlighted NOTIFY changed)

public:
    /// One of the StatusType words.
    explicit StatusButton(const QString &statusType);

    void setState(bool isOffered, bool isHighlighted);
    /// Triggers unless this is the status already chosen.
    Q_INVOKABLE void tap();

signals:
    void triggered();

private:
    QString m_statusType;
    QString m_symbol;
    QString m_labelKey;
    bool m_isOffered = false;
    bool m_isHighlighted = false;
};
