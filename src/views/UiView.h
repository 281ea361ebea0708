#pragma once

#include "framework/View.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// A view that QML draws. Class X is drawn by XView.qml, which takes it as its required property "view".
class UiView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QUrl source READ source CONSTANT)

public:
    virtual QUrl source() const;

    /// Has the texts that the view chooses read again from the loaded message file.
    virtual void updateLanguage() { emit changed(); }

signals:
    /// The one notification of a view's properties.
    void changed();

protected:
    /// Sets a member behind a property.
    template <class T, class Value>
    void change(T &member, Value &&value)
    {
        member = std::forward<Value>(value);
        emit changed();
    }
};
