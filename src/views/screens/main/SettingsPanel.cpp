/*
 * Edits a copy of the choices and hands it over in one go. open() fills the copy from the host and
 * from the class types' selected flags, the check boxes change the copy, and apply() writes it
 * back to both. close() alone changes nothing outside, and the next open() overwrites whatever was
 * left in the copy.
 */
#include "views/screens/main/SettingsPanel.h"

#include "core/AppConfig.h"
#include "events/ClassEvent.h"
#include "models/vo/ClassType.h"
#include "views/screens/MainScreen.h"

void SettingsPanel::open()
{
    const ScannerSettings &settings = m_host.scannerSettings();
    m_usesFrontCamera = settings.usesFrontCamera();
    m_showsWindow = settings.showsWindow();
    m_scansFaces = settings.isFaceMode();
    m_needsVisualCheck = settings.needsVisualCheck();
    m_showsRecentList = m_host.showRecentLists;
    m_showsStaffList = m_host.showStaffLists;
    m_chosenTypeIds.clear();
    for (const ClassTypePtr &type : m_classTypes) {
        if (type->selected)
            m_chosenTypeIds.append(type->id);
    }
    Stage::current().addOverlay(*this, Stage::Layer::Stage);
}

bool SettingsPanel::isOpen()
{
    return Stage::current().contains(*this);
}

void SettingsPanel::close()
{
    Stage::current().remove(*this);
}

void SettingsPanel::apply()
{
    // Face scanning switched off gives "barcode", also when the mode was "qrcode" before.
    m_host.setScannerSettings({.currentScanMode = m_scansFaces ? "face" : "barcode",
                               .cameraWindow = m_showsWindow ? "show" : "hide",
                               .cameraType = m_usesFrontCamera ? "front" : "back",
                               .isVisualCheckRequired = m_needsVisualCheck ? "yes" : "no",
                               .classTypesSelected = m_chosenTypeIds});
    // Stores what the host now holds, so the host must have taken the new settings first.
    m_host.scannerSettings().updateScannerStates();
    close();

    for (const ClassTypePtr &type : m_classTypes)
        type->selected = m_chosenTypeIds.contains(type->id);
    m_host.showStaffLists = m_showsStaffList;
    m_host.showRecentLists = m_showsRecentList;
    // Comes last, so that the lists are updated with the new flags and list choices already in
    // place.
    m_host.dispatch(ClassEvent::UPDATE_CLASS_AND_LEVEL_LISTS);
}

QStringList SettingsPanel::classTypeNames() const
{
    // A type that the message file does not know would otherwise be a check box without a label.
    QStringList names;
    // The message file's text comes first, then the type's own name.
    for (const ClassTypePtr &type : m_classTypes)
        names.append(AppConfig::classTypes().textOf(type->typeCode.value_or("")).value_or(type->type.value_or("")));
    return names;
}

QList<bool> SettingsPanel::classTypeTicks() const
{
    QList<bool> ticks;
    for (const ClassTypePtr &type : m_classTypes)
        ticks.append(m_chosenTypeIds.contains(type->id));
    return ticks;
}

void SettingsPanel::toggleClassType(int index)
{
    // The index is a position in m_classTypes and must be valid. With 3 and 5 chosen, toggling
    // type 5 leaves 3, and toggling it again appends 5.
    const int id = m_classTypes.at(index)->id;
    if (!m_chosenTypeIds.removeOne(id))
        m_chosenTypeIds.append(id);
    emit changed();
}
