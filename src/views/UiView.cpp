/*
 * Derives a view's QML address from its runtime class name: MainApp gives MainAppView.qml.
 */
#include "views/UiView.h"

QUrl UiView::source() const
{
    return QString("qrc:/qt/qml/Sorvell/%1View.qml").arg(metaObject()->className());
}
