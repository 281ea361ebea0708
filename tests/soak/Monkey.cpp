/*
 * Plays one random deed for each call of act() and returns a text that says what it was. The state
 * of the screen comes first and may call for a login, a remark or the thermometer button;
 * otherwise a weighted table of member functions decides. Touches at random places go through
 * pressSomewhere(), which weighs the mouse areas found in the item tree and leaves the finger down
 * for its caller to lift. Waiting goes through pass(), which settles the app and lets the witness
 * look while the clock advances.
 */
#include "soak/Monkey.h"

#include "soak/SoakTest.h"
#include "soak/Witness.h"
#include "support/CameraScenes.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

namespace {

QPoint middleOf(const QQuickItem &item)
{
    return item.mapToScene(item.boundingRect().center()).toPoint();
}

/// Topmost last; what lies below a modal layer is left out.
void collectTouchable(QQuickItem &item, QList<QQuickItem *> &touchable)
{
    // A hidden or disabled item takes its whole subtree with it.
    if (!item.isVisible() || !item.isEnabled())
        return;
    const QSize screen = item.window()->size();
    if (item.inherits("QQuickMouseArea") && QRect({}, screen).contains(middleOf(item))) {
        // An area of exactly the window's size counts as a modal layer: whatever was collected
        // before it is dropped, while the layer itself and what comes after it stay.
        if (item.size() == screen)
            touchable.clear();
        touchable.append(&item);
    }
    for (QQuickItem *child : item.childItems())
        collectTouchable(*child, touchable);
}

// Joins the object names from the root down to the item. A null item gives an empty path, as
// happens for a press at a random point.
QString pathOf(const QQuickItem *item)
{
    QStringList names;
    for (; item; item = item->parentItem())
        names.prepend(item->objectName());
    names.removeAll("");
    return names.join('/');
}

/// How much likelier than the least likely a touch on this is. Left to chance, few records would ever be saved.
int appealOf(const QString &path)
{
    static const QRegularExpression disruptive("btnThermometer|menuLogout|Day$");
    static const QRegularExpression productive("btnOk|btnRemarks|messageBoxOk|shutter");
    // Tested first, so a path that matches both patterns stays rare. Names of parents count too,
    // except for "Day", which must end the path.
    if (path.contains(disruptive))
        return 1;
    return path.contains(productive) ? 12 : 3;
}

} // namespace

// someCard() runs while the members are being set up, so m_dice and m_childCount must stay
// declared before m_scenes.
Monkey::Monkey(SoakTest &app, Witness &witness, int childCount)
    : m_app(app), m_dice(app.dice), m_witness(witness),
      m_childCount(childCount), m_scenes{portrait(), qrCode(someCard().toLatin1()), qrCode(someCard().toLatin1()),
                                         qrCode("nobody")}
{}

QString Monkey::act()
{
    // The weights must add up to 100, or a high draw would find no habit and the end of the table
    // would be dereferenced.
    constexpr std::pair<int, QString (Monkey::*)()> habits[] = {
        {45, &Monkey::tap},           {6, &Monkey::longPress},     {10, &Monkey::scanCard}, {14, &Monkey::measure},
        {2, &Monkey::holdUpToCamera}, {2, &Monkey::typeStrayKeys}, {6, &Monkey::pressBack}, {15, &Monkey::wait}};

    pass(1ms);
    // While a login is under way or the app is hurried, the login screen gets random deeds like
    // any other.
    if (m_app.isShown("loginScreen") && !m_app.isShown("spinner") && !m_app.isHurried) {
        m_app.logIn();
        return "log in";
    }
    if (m_app.isShown("remarksScreen") && m_dice.oneIn(3))
        return typeRemark();
    // The card reader is dead while a thermometer is chosen, so that must not be most of the time.
    if (m_app.isShown("mainScreen") && !m_app.symbolsIn("btnThermometer").contains("vantorixnew") && m_dice.oneIn(25))
        return tapThermometerButton();
    int percent = m_dice.between(1, 100);
    // Each weight is taken off the draw until nothing is left. A draw of 50 becomes 5 after tap
    // and -1 after longPress, so it is a long press; 45 becomes 0 at once and is a tap.
    const auto *habit = std::ranges::find_if(habits, [&](const auto &each) { return (percent -= each.first) <= 0; });
    return (this->*habit->second)();
}

QString Monkey::tap()
{
    const QString place = pressSomewhere();
    m_app.release();
    return "tap " + place;
}

QString Monkey::tapThermometerButton()
{
    m_app.tap("btnThermometer");
    return "tap the thermometer button";
}

QString Monkey::longPress()
{
    QString deed = "hold " + pressSomewhere();
    // The card arrives while the finger is still down.
    if (m_dice.oneIn(3))
        deed += ", " + scanCard();
    pass(500ms + m_dice.upTo(2s));
    m_witness.look();
    m_app.release();
    return deed;
}

QString Monkey::scanCard()
{
    const QString card = someCard();
    m_app.type(card);
    return "card " + card;
}

QString Monkey::holdUpToCamera()
{
    const int scene = m_dice.between(0, int(m_scenes.size()) - 1);
    m_app.device.cameras->holdUp(m_scenes[scene]);
    pass(m_dice.upTo(600ms));
    m_app.device.cameras->takeAway();
    return QString("hold up scene %1").arg(scene);
}

QString Monkey::measure()
{
    // Half of the readings lie between 36.0 and 37.3, the others between 33.5 and 41.5. Drawing
    // tenths as whole numbers keeps them to one decimal.
    const double degrees = (m_dice.oneIn(2) ? m_dice.between(360, 373) : m_dice.between(335, 415)) / 10.0;
    const bool isByRadio = !m_app.device.bluetooth->linkedId().isEmpty();
    if (isByRadio) {
        m_app.device.bluetooth->measure(degrees);
        m_app.settle();
    } else {
        // The fixed format keeps the decimal of a round value: 37 degrees is typed as "37.0".
        m_app.type(QString::number(degrees, 'f', 1));
    }
    return QString("measure %1 by %2").arg(degrees).arg(isByRadio ? "radio" : "wedge");
}

// A wedge that has lost its step reads every later card wrong, so most of these leave it in step.
QString Monkey::typeStrayKeys()
{
    const QString keys = m_dice.pick(QStringList{"999999", "000000", "3..5", "x\r", "......", "365", "."});
    m_app.type(keys);
    return "keys " + keys;
}

QString Monkey::typeRemark()
{
    const QString remark = Witness::remarkFor(m_app.shownPerson());
    m_app.type(remark);
    return "type " + remark;
}

QString Monkey::pressBack()
{
    m_app.pressBack();
    return "back";
}

QString Monkey::wait()
{
    const auto duration = m_dice.upTo(m_dice.oneIn(4) ? 40s : 4s);
    pass(duration);
    return QString("wait %1 ms").arg(duration.count());
}

QString Monkey::pressSomewhere()
{
    // One press in ten ignores the targets. A null target, also when nothing can be touched, means
    // a random point on the screen.
    const QQuickItem *target = m_dice.oneIn(10) ? nullptr : chooseTarget();
    const QSize screen = m_app.window().size();
    const QPoint point = target ? middleOf(*target)
                                : QPoint(m_dice.between(1, screen.width() - 1), m_dice.between(1, screen.height() - 1));
    // The path is read before the press, which may delete the target.
    const QString place = QString("%1,%2 %3").arg(point.x()).arg(point.y()).arg(pathOf(target));
    m_witness.noteTouch(point);
    m_app.pressAt(point);
    m_witness.look();
    return place;
}

QQuickItem *Monkey::chooseTarget()
{
    QList<QQuickItem *> touchable;
    collectTouchable(*m_app.find(""), touchable);
    QList<QQuickItem *> lots;
    // An item enters once for each point of its appeal. With one OK button, one plain area and the
    // logout entry there are 12 + 3 + 1 = 16 lots, and the button wins 12 times in 16.
    for (QQuickItem *item : std::as_const(touchable))
        lots.insert(lots.size(), appealOf(pathOf(item)), item);
    return lots.isEmpty() ? nullptr : m_dice.pick(lots);
}

QString Monkey::someCard()
{
    return QString::number(SoakTest::FIRST_CHILD + m_dice.between(0, m_childCount - 1));
}

void Monkey::pass(std::chrono::milliseconds duration)
{
    m_app.device.clock->advance(duration, [this] {
        // Settling comes first, so that the witness sees what the elapsed time has led to.
        m_app.settle();
        m_witness.look();
    });
}
