#pragma once

#include "core/AssetBase.h"

/// The user-interface sheet.
class UIAtlas
{
public:
    static AssetBase &assetBase();
    static void load() { assetBase().loadSheet("ui_atlas"); }
};

/// The attendance sheet.
class AttendanceAtlas
{
public:
    static AssetBase &assetBase();
    static void load() { assetBase().loadSheet("attendance_atlas"); }
};

/// The regular and the Chinese logo, at the screen's scale. Each is decoded when asked for, to keep the start short.
class Assets
{
public:
    static void initialize();
    static QImage LOGO_SG();
    static QImage LOGO_CH();
};
