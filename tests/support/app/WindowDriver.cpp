/*
 * Finds items in a Qt Quick window by a path of object names, and sends the window mouse and key
 * events. Each search lays out the scene first and then narrows the visible items name by name.
 * Presses, releases and typing end with settle(), so the caller sees the app's response. A release
 * reuses the point of the last press, and each key is stamped later than the one before.
 */
#include "support/app/WindowDriver.h"

#include "support/Testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <algorithm>

namespace {

// Parents come before their children, and an invisible item leaves out its whole subtree.
void collectVisible(QQuickItem *item, QList<QQuickItem *> &items)
{
    if (!item->isVisible())
        return;
    items.append(item);
    for (QQuickItem *child : item->childItems())
        collectVisible(child, items);
}

QList<QQuickItem *> visibleIn(const QList<QQuickItem *> &roots)
{
    QList<QQuickItem *> items;
    for (QQuickItem *root : roots)
        collectVisible(root, items);
    return items;
}

// Items are laid out just before a frame is drawn, and a test does not wait for frames.
void layOut(QQuickItem *item)
{
    // A picture would be drawn anew each time, and lays nothing out.
    if (item->inherits("BitmapItem") && item->childItems().isEmpty())
        return;
    // Polishing may place or resize the children, and their own layout may in turn affect this
    // item, hence the second call below.
    item->ensurePolished();
    for (QQuickItem *child : item->childItems())
        layOut(child);
    item->ensurePolished();
}

void scrollIntoView(QQuickItem &item)
{
    // Works from the innermost flickable outwards, measuring again at each level because the inner
    // ones may have moved the item.
    for (QQuickItem *flickable = item.parentItem(); flickable; flickable = flickable->parentItem()) {
        if (!flickable->inherits("QQuickFlickable"))
            continue;
        const QPointF middle = item.mapToItem(flickable, item.boundingRect().center());
        // Leaves an item alone when its middle is in view. Otherwise, with an extent of 400 and a
        // middle at 700, the content moves by 700 - 200 = 500, which brings the middle to 200.
        const auto scroll = [&](const char *position, double at, double extent) {
            if (at < 0 || at >= extent)
                flickable->setProperty(position, flickable->property(position).toDouble() + at - extent / 2);
        };
        scroll("contentX", middle.x(), flickable->width());
        scroll("contentY", middle.y(), flickable->height());
    }
}

} // namespace

QList<QQuickItem *> WindowDriver::findAll(const QString &path)
{
    layOut(window().contentItem());
    QList<QQuickItem *> matches{window().contentItem()};
    // "a/b" gives the visible items named b at or below one named a. An empty path leaves the
    // content item itself, so textsIn("") covers the whole window.
    for (const QString &name : path.split('/', Qt::SkipEmptyParts)) {
        matches = visibleIn(matches);
        matches.removeIf([&](const QQuickItem *item) { return item->objectName() != name; });
    }
    return matches;
}

QQuickItem *WindowDriver::find(const QString &path)
{
    // The first match in tree order, or null when there is none.
    return findAll(path).value(0);
}

bool WindowDriver::isEnabled(const QString &path)
{
    const QQuickItem *item = find(path);
    return item && item->isEnabled();
}

QStringList WindowDriver::valuesIn(const QString &path, const char *className, const char *property)
{
    QStringList values;
    for (const QQuickItem *item : visibleIn(findAll(path))) {
        // An item without the property yields an empty string and is passed over.
        if (const QString value = item->property(property).toString(); item->inherits(className) && !value.isEmpty())
            values.append(value);
    }
    return values;
}

QStringList WindowDriver::textsIn(const QString &path)
{
    // The common base of Text, TextInput and TextEdit.
    return valuesIn(path, "QQuickImplicitSizeItem", "text");
}

QStringList WindowDriver::symbolsIn(const QString &path)
{
    return valuesIn(path, "SheetImage", "name");
}

void WindowDriver::tap(const QString &path)
{
    press(path);
    release();
}

void WindowDriver::tapAt(QPoint point)
{
    pressAt(point);
    release();
}

void WindowDriver::press(const QString &path)
{
    QQuickItem *item = find(path);
    if (!item)
        throw std::runtime_error(qPrintable(path + " is not on the screen, which shows: " + textOf("")));
    scrollIntoView(*item);
    // Mapped only now, since scrolling has moved the item within the scene.
    pressAt(item->mapToScene(item->boundingRect().center()).toPoint());
}

void WindowDriver::pressAt(QPoint point)
{
    layOut(window().contentItem());
    // Kept for release(), which must hit the same point even if the item has moved or vanished
    // meanwhile.
    m_pressedAt = point;
    QTest::mousePress(&window(), Qt::LeftButton, {}, point);
    settle();
}

void WindowDriver::release()
{
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, m_pressedAt);
    settle();
}

// Stamps the keys without waiting between them. With keyTime() at 1000, the last key at 1004 and 5
// ms apart, they get 1005, 1010, 1015.
void WindowDriver::type(const QString &text, std::chrono::milliseconds apart)
{
    // Keys typed later were pressed later, even when those before were pressed ahead of the clock.
    quint64 pressedAt = std::max(keyTime(), m_lastKeyAt + 1);
    for (const QChar character : text) {
        // asciiToKey() knows ASCII only; other characters travel as the event's text.
        const Qt::Key key = character.unicode() < 128 ? QTest::asciiToKey(character.toLatin1()) : Qt::Key_unknown;
        click(key, character, pressedAt);
        pressedAt += apart.count();
    }
    settle();
}

void WindowDriver::pressKey(Qt::Key key)
{
    click(key, QChar::fromLatin1(QTest::keyToAscii(key)), std::max(keyTime(), m_lastKeyAt + 1));
    settle();
}

void WindowDriver::click(Qt::Key key, QChar character, quint64 pressedAt)
{
    m_lastKeyAt = pressedAt;
    // A key that stands for no character is sent without text.
    const QString text = character.isNull() ? QString() : QString(character);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        event.setTimestamp(pressedAt);
        QCoreApplication::sendEvent(&window(), &event);
        QCoreApplication::processEvents();
    }
}

void WindowDriver::screenshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("SORVELL_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // Lets 400 ms of real time pass while the event loop keeps the window's animations running.
    const QDeadlineTimer fadingIn(400);
    EXPECT_TRUE(pumpUntil([&] { return fadingIn.hasExpired(); }));
    EXPECT_TRUE(window().grabWindow().save(folder + '/' + name + ".png"));
}
