#pragma once

#include <QPoint>
#include <QStringList>

#include <chrono>

class QQuickItem;
class QQuickWindow;

/// Looks at a window and touches it as a user would. Only visible items count.
///
/// A path is an objectName, or several joined with "/", each looked for below the one before: "tile100035/modeIcon".
class WindowDriver
{
public:
    virtual ~WindowDriver() = default;

    /// Topmost last.
    QList<QQuickItem *> findAll(const QString &path);
    /// The first match, or null.
    QQuickItem *find(const QString &path);
    bool isShown(const QString &path) { return find(path) != nullptr; }
    bool isEnabled(const QString &path);
    /// The texts of the item and of all items below it; the whole window's for an empty path.
    QStringList textsIn(const QString &path = "");
    /// Those texts joined with blanks; "" when the item is not shown.
    QString textOf(const QString &path) { return textsIn(path).join(' '); }
    /// The sheet symbols of the item and of all items below it.
    QStringList symbolsIn(const QString &path);

    // Touches land in the item's middle, scrolled into view, on whatever lies on top there. Each lets the app settle.
    void tap(const QString &path);
    void tapAt(QPoint point);
    void press(const QString &path);
    void pressAt(QPoint point);
    void release();

    /// Types the characters, each pressed this long after the one before. All come at once, as to a busy app: no time
    /// passes on the clock meanwhile. A key is never pressed before the last one that the driver pressed.
    void type(const QString &text, std::chrono::milliseconds apart = {});
    void pressKey(Qt::Key key);
    void pressBack() { pressKey(Qt::Key_Escape); }

    /// Saves the window as <name>.png in the folder that SORVELL_SCREENSHOTS names, if it is set.
    void screenshot(const QString &name);

protected:
    /// Presses and releases the key, as the system would at that time.
    void click(Qt::Key key, QChar character, quint64 pressedAt);

    virtual QQuickWindow &window() = 0;
    virtual void settle() = 0;
    /// Now, in the time that key events carry.
    virtual quint64 keyTime() = 0;

private:
    QStringList valuesIn(const QString &path, const char *className, const char *property);

    QPoint m_pressedAt;
    quint64 m_lastKeyAt = 0;
};
