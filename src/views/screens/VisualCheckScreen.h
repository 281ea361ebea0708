#pragma once

#include "views/screens/ChildScreen.h"

class VisualCheckScreen : public ChildScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using ChildScreen::ChildScreen;

    void loadChildImage() {}

    bool fromChildListing = false;
};
