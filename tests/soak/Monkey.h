#pragma once

#include <QImage>
#include <QStringList>

#include <chrono>

class Dice;
class QQuickItem;
class SoakTest;
class Witness;

/// A user without a plan, who touches whatever is on the screen while cards and readings come in.
class Monkey
{
public:
    Monkey(SoakTest &app, Witness &witness, int childCount);

    /// Does one thing, and says what.
    QString act();

private:
    QString tap();
    QString tapThermometerButton();
    QString longPress();
    QString scanCard();
    QString holdUpToCamera();
    QString measure();
    QString typeStrayKeys();
    QString typeRemark();
    QString pressBack();
    QString wait();

    QString pressSomewhere();
    QQuickItem *chooseTarget();
    QString someCard();
    void pass(std::chrono::milliseconds duration);

    SoakTest &m_app;
    Dice &m_dice;
    Witness &m_witness;
    const int m_childCount;
    QList<QImage> m_scenes;
};
