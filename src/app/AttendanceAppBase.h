#pragma once

#include "app/AttendanceContext.h"
#include "core/Core.h"
#include "database/Databases.h"
#include "framework/Stage.h"
#include "platform/Platform.h"

class MainApp;
class QQmlEngine;
class QQuickView;
class StageWindow;

/// One run of the app: its state, its window and its root view. Destroying it stops the app and leaves its files.
class AttendanceAppBase
{
public:
    AttendanceAppBase(DeviceInfo device, Folders folders, Devices devices, std::optional<QUrl> server);
    virtual ~AttendanceAppBase();

    /// Shows the window with the launch image and starts the root view behind it.
    virtual void start();

    QQuickView &window() const { return *m_window; }
    Context &context() { return m_context; }
    MainApp &root() const { return *m_root; }

private:
    void openWindow();
    void followForeground();

    Platform m_platform;
    Core m_core;
    Databases m_databases;
    Stage m_stage;
    AttendanceContext m_context;
    ViewPtr<StageWindow> m_stageWindow;
    ViewPtr<MainApp> m_root;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickView> m_window;
};
