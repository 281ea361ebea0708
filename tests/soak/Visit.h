#pragma once

#include <QStringList>

/// One person at the door, and what the teacher means to record.
struct Visit
{
    /// How the teacher has the record saved.
    enum class Ending { NextCard, BackKey, OkButton, Waiting };

    /// What the server must hold for it in the end, in the form of entryOf().
    QStringList entries() const;
    bool isStaff() const { return person < 0; }

    /// A child's id, or a staff member's negated.
    int person = 0;
    int mode = 0;
    QString temperature{};
    Ending ending = Ending::OkButton;
};
