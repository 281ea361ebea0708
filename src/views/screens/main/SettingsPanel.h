/*
 * Keeps a draft of the device choices beside the class types it was made from. QML changes the
 * draft through the member properties and toggleClassType(), and only apply() carries it to the
 * host. The host is held by reference and must outlive the panel.
 */
#pragma once

#include "events/Payloads.h"
#include "views/UiView.h"

#include <QStringList>

class MainScreen;

/// The modal panel of the teacher's device choices. They take effect with OK only.
class SettingsPanel : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool usesFrontCamera MEMBER m_usesFrontCamera NOTIFY changed)
    Q_PROPERTY(bool showsWindow MEMBER m_showsWindow NOTIFY changed)
    Q_PROPERTY(bool scansFaces MEMBER m_scansFaces NOTIFY changed)
    Q_PROPERTY(bool needsVisualCheck MEMBER m_needsVisualCheck NOTIFY changed)
    Q_PROPERTY(bool showsRecentList MEMBER m_showsRecentList NOTIFY changed)
    Q_PROPERTY(bool showsStaffList MEMBER m_showsStaffList NOTIFY changed)
    Q_PROPERTY(QStringList classTypeNames READ classTypeNames CONSTANT)
    Q_PROPERTY(QList<bool> classTypeTicks READ classTypeTicks NOTIFY changed)

public:
    explicit SettingsPanel(MainScreen &host) : m_host(host) {}

    /// OK changes these objects' selected flags.
    void setClassTypes(ClassTypeList classTypes) { m_classTypes = std::move(classTypes); }

    // Starts a new draft, so choices that were closed without OK are lost.
    void open();
    bool isOpen();
    Q_INVOKABLE void close();
    Q_INVOKABLE void apply();

    // Names and ticks follow the order of m_classTypes, so one index fits both lists and
    // toggleClassType().
    QStringList classTypeNames() const;
    QList<bool> classTypeTicks() const;
    Q_INVOKABLE void toggleClassType(int index);

private:
    MainScreen &m_host;
    ClassTypeList m_classTypes;
    // Ids, not positions, in the order in which they were chosen.
    QList<int> m_chosenTypeIds;
    bool m_usesFrontCamera = false;
    bool m_showsWindow = false;
    bool m_scansFaces = false;
    bool m_needsVisualCheck = false;
    bool m_showsRecentList = false;
    bool m_showsStaffList = false;
};
