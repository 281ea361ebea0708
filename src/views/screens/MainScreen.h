#pragma once

#include "views/UiView.h"

class MainScreen : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
};
