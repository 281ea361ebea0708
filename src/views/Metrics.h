/*
 * Passes the figures of ScreenManager on to QML; as the properties are declared constant, bindings
 * do not follow a value that changes later.
 */
#pragma once

#include "core/ScreenManager.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The screen's size and scale, for the Theme.
class Metrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int height READ height CONSTANT)
    Q_PROPERTY(double scale READ scale CONSTANT)

public:
    int width() const { return ScreenManager::width(); }
    int height() const { return ScreenManager::height(); }
    double scale() const { return ScreenManager::scale(); }
};
