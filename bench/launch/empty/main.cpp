/*
 * Loads a single QML file from the resources and runs the event loop.
 */
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    const QQmlApplicationEngine engine(QUrl("qrc:/Empty.qml"));
    return QGuiApplication::exec();
}
