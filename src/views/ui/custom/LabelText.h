#pragma once

#include "framework/Subscription.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// One label of the message file, which follows the loaded language.
class LabelText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER m_key NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    LabelText();

    QString text() const;

signals:
    void changed();

private:
    QString m_key;
    Subscription m_languageLoaded;
};
