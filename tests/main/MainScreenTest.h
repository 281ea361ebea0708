/*
 * Gives the main screen's tests shared access to the attendance model, the open record and the
 * menu.
 */
#pragma once

#include "models/AttendanceModel.h"
#include "support/app/AppTest.h"
#include "views/screens/MainScreen.h"

class MainScreenTest : public AppTest
{
protected:
    AttendanceModel &attendance() { return model<AttendanceModel>(); }

    /// The child whose record is on the screen; 0 for none.
    int shownChild()
    {
        const AttendancePtr record = mainScreen().activeScreen()->shownRecord();
        return record ? record->childId : 0;
    }

    void chooseFromMenu(const QString &button)
    {
        // Tapping the header opens the menu that holds the button, so it comes first.
        tap("headerTeacher");
        tap(button);
    }
};
