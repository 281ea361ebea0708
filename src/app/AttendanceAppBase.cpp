#include "app/AttendanceAppBase.h"

#include "core/ScreenManager.h"
#include "views/MainApp.h"
#include "views/StageWindow.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickView>

#include <future>

Q_IMPORT_QML_PLUGIN(SorvellPlugin)

namespace {

QImage readLaunchImage(const QString &applicationFolder)
{
    const QString path = applicationFolder + "/Default@2x.png";
    QImage image(path);
    if (image.isNull())
        qWarning("The launch image %s cannot be read", qPrintable(path));
    return image;
}

} // namespace

AttendanceAppBase::AttendanceAppBase(DeviceInfo device, Folders folders, Devices devices, std::optional<QUrl> server)
    : m_platform(std::move(device), std::move(folders), std::move(devices)), m_core(std::move(server)),
      m_stage(m_platform.device.screenSize), m_context(m_stage), m_stageWindow(makeView<StageWindow>())
{}

AttendanceAppBase::~AttendanceAppBase()
{
    // The looks go before their views, and the views while their mediators and the models still exist.
    if (m_window)
        m_window->disconnect(m_stageWindow.get());
    qGuiApp->disconnect(m_stageWindow.get());
    m_window.reset();
    m_engine.reset();
    m_root.reset();
}

void AttendanceAppBase::start()
{
    constexpr QSize design(640, 960);
    ScreenManager::init(m_stage.height(), m_stage.width(), design.height(), design.width());
    openWindow();
    followForeground();

    m_context.startup();
    m_root = makeView<MainApp>();
    m_stage.add(*m_root);
    m_stageWindow->setRoot(m_root.get());
}

void AttendanceAppBase::openWindow()
{
    // Text is never scaled, and distance fields of Chinese glyphs are slow to make.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);

    // Making the first window loads the graphics driver. Meanwhile other threads read the launch image and the look.
    auto launchImage = std::async(std::launch::async, readLaunchImage, m_platform.folders.application);
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath("qrc:/qt/qml");
    const QQmlComponent look(m_engine.get(), m_stageWindow->source(), QQmlComponent::Asynchronous);
    m_window = std::make_unique<QQuickView>(m_engine.get(), nullptr);
    m_stageWindow->setLaunchImage(launchImage.get());

    m_window->setTitle(m_platform.device.appName);
    m_window->setMinimumSize(m_platform.device.screenSize);
    m_window->setMaximumSize(m_platform.device.screenSize);
    m_window->resize(m_platform.device.screenSize);
    m_window->setResizeMode(QQuickView::SizeRootObjectToView);
    m_window->setInitialProperties({{"view", QVariant::fromValue(m_stageWindow.get())}});
    m_window->setSource(m_stageWindow->source());

    // The root view exists by the time the first frame is on the screen.
    QObject::connect(
        m_window.get(), &QQuickWindow::frameSwapped, m_stageWindow.get(), [this] { m_stageWindow->setLaunchImage({}); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    m_platform.keyboard.watch(*m_window);
    m_window->show();
}

// A window that has merely lost the focus is still in the foreground. Qt draws nothing in a hidden one.
void AttendanceAppBase::followForeground()
{
    const auto update = [this] {
        const bool isShown = m_window->isVisible() && m_window->visibility() != QWindow::Minimized;
        m_platform.lifecycle.setActive(isShown && QGuiApplication::applicationState() > Qt::ApplicationHidden);
    };
    QObject::connect(m_window.get(), &QWindow::visibilityChanged, m_stageWindow.get(), update);
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, m_stageWindow.get(), update);
}
