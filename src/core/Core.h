#pragma once

#include "core/AssetBase.h"
#include "core/Configuration.h"
#include "core/UrlMonitor.h"
#include "framework/Current.h"

#include <QDateTime>

/// The state behind this layer's static classes. It lives as long as the app, within the life of its Platform.
class Core : public Current<Core>
{
public:
    /// serverOverride replaces the scheme, host and port of every endpoint.
    explicit Core(std::optional<QUrl> serverOverride = {});

    Configuration configuration;
    std::optional<UrlMonitor> urlMonitor;
    QDateTime cachedInstant;

    QSize screenSize{0, 0};
    double screenScale = 1;

    AssetBase uiAtlas;
    AssetBase attendanceAtlas;
    std::optional<double> logoScale;
};
