// Prints a line for each frame that reaches the screen, with the paths of the named items in it, and carries out the
// lines "tap NAME" and "scroll NAME" from the standard input.
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>

#include <iostream>

#include <unistd.h>

namespace {

using Items = QMap<QString, QQuickItem *>;

// An item without an image property passes; one that has the property is held back until it
// contains a picture.
bool lacksItsPicture(const QQuickItem &item)
{
    const QVariant image = item.property("image");
    return image.isValid() && image.value<QImage>().isNull();
}

// The path is passed by value, so siblings don't see each other's names. Unnamed items add nothing
// to it: a photo in an unnamed row of tile3 on mainScreen is listed as /mainScreen/tile3/photo. An
// invisible item hides its whole branch, while one that lacks its picture is left out alone and
// its children are still visited.
void collectShown(QQuickItem &item, QString path, Items &shown)
{
    if (!item.isVisible())
        return;
    if (!item.objectName().isEmpty() && !lacksItsPicture(item))
        shown.insert(path += '/' + item.objectName(), &item);
    for (QQuickItem *child : item.childItems())
        collectShown(*child, path, shown);
}

class FrameProbe : public QObject
{
public:
    explicit FrameProbe(QQuickWindow &window) : QObject(&window), m_window(window)
    {
        // With a threaded render loop both signals come from the render thread. While
        // beforeSynchronizing is emitted the GUI thread is blocked, so the items can be read
        // without a race; at frameSwapped it runs again, so the line has to be ready by then. The
        // direct connections keep both steps on that thread, in this order.
        const auto describe = [this] { m_frame = shownItems().keys().join(' ').toStdString(); };
        // The flush by endl matters: the reader at the other end of the pipe times the frame by
        // the arrival of its line.
        const auto print = [this] { std::cout << m_frame << std::endl; };
        connect(&window, &QQuickWindow::beforeSynchronizing, this, describe, Qt::DirectConnection);
        connect(&window, &QQuickWindow::frameSwapped, this, print, Qt::DirectConnection);
        connect(&m_input, &QSocketNotifier::activated, this, &FrameProbe::obey);
    }

private:
    Items shownItems() const
    {
        Items shown;
        collectShown(*m_window.contentItem(), {}, shown);
        return shown;
    }

    void obey()
    {
        std::string verb;
        std::string name;
        // The input ends when the launching process closes it or dies, and the program then ends
        // too. quit only asks the event loop to stop; the loop below finds nothing, as listed
        // items have names.
        if (!(std::cin >> verb >> name))
            QCoreApplication::quit();
        // Goes by the order of the paths, so of several items with the same name the first path
        // wins. A name that isn't shown is ignored, and each verb but tap scrolls.
        for (QQuickItem *item : shownItems()) {
            if (item->objectName().toStdString() == name)
                return verb == "tap" ? tap(*item) : scroll(*item);
        }
    }

    void tap(const QQuickItem &item)
    {
        const QPointF point = item.mapToScene(item.boundingRect().center());
        QMouseEvent press(QEvent::MouseButtonPress, point, point, Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&m_window, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, point, Qt::LeftButton, {}, {});
        QCoreApplication::sendEvent(&m_window, &release);
    }

    static void scroll(QQuickItem &list)
    {
        // Half a height leaves an overlap between one stop and the next. Setting contentY can
        // overshoot the end, and returnToBounds brings the list back.
        list.setProperty("contentY", list.property("contentY").toDouble() + list.height() / 2);
        QMetaObject::invokeMethod(&list, "returnToBounds");
    }

    QQuickWindow &m_window;
    QSocketNotifier m_input{STDIN_FILENO, QSocketNotifier::Read};
    std::string m_frame;
};

/// Gives a probe to the first window that is shown.
class WindowFinder : public QObject
{
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (auto *window = qobject_cast<QQuickWindow *>(watched); window && event->type() == QEvent::Show) {
            // The window owns the probe and deletes it. With the filter removed, later windows get
            // none.
            new FrameProbe(*window);
            qApp->removeEventFilter(this);
        }
        return false;
    }
};

void install()
{
    // A filter on the application object sees the events of all objects in its thread, so the
    // window need not be known beforehand.
    QCoreApplication::instance()->installEventFilter(new WindowFinder(QCoreApplication::instance()));
}

} // namespace

// Calls install as soon as the application object is constructed, so a program takes the probe
// without any change to its own code.
Q_COREAPP_STARTUP_FUNCTION(install)
