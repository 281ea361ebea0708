#pragma once

#include "framework/ViewList.h"
#include "platform/Clock.h"
#include "views/screens/ChildScreen.h"
#include "views/ui/item/ClassItem.h"
#include "views/ui/item/LevelItem.h"

/// The home screen: the level tabs over the tiles of the recent list, the staff and the classes.
class LevelClassScreen : public ChildScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QAbstractItemModel *tabs READ tabs CONSTANT)
    Q_PROPERTY(QAbstractItemModel *tiles READ tiles CONSTANT)

public:
    using ChildScreen::ChildScreen;

    void creationComplete() override;
    void updateLanguage() override;
    void clearCameraTimeout() override { m_scannerStart.cancel(); }
    void cleanUp() override;

    /// On a return from another screen the scanner waits a moment, so that it does not read the same card again.
    void setIsFromSummary(bool value) { m_isFromSummary = value; }
    void setCurrentClass(const TeacherClassPtr &teacherClass) { m_currentClass = teacherClass; }
    void setLevels(const QStringList &levels);
    /// Builds the grid. The staff and the recent list go into the given list itself, as the settings ask.
    void classes(TeacherClassList &list);

    QAbstractItemModel *tabs() { return m_tabs.model(); }
    QAbstractItemModel *tiles() { return m_tiles.model(); }

    QString currentLevel;

signals:
    void scrollRequested(int index);

private:
    bool isOfCurrentLevel(const TeacherClass &entry) const;
    void highlightTabs();
    void highlightTiles();
    void changeLevel(const QString &level);
    void onTabTapped(const QString &level);
    void onTileTapped(const TeacherClassPtr &entry);

    ViewList<LevelItem> m_tabs;
    ViewList<ClassItem> m_tiles;
    TeacherClassPtr m_currentClass;
    bool m_isFromSummary = false;
    Timer m_scannerStart;
};
