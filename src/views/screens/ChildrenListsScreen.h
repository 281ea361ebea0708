#pragma once

#include "views/screens/ChildScreen.h"

class ChildrenListsScreen : public ChildScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using ChildScreen::ChildScreen;
};
