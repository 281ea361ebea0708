/*
 * Fills the level tabs and the class tiles, and turns taps on them into class events. setLevels
 * and classes rebuild their list whole, and the highlights of both are computed from currentLevel.
 * m_currentClass holds the last chosen class, so that a second tap on its tile opens the children
 * list instead of selecting it again. The scanner starts with the screen, at times through a timer
 * that a tile tap and cleanUp cancel.
 */
#include "views/screens/LevelClassScreen.h"

#include "core/AppConfig.h"
#include "core/Manager.h"
#include "events/ClassEvent.h"
#include "models/vo/TeacherClass.h"
#include "platform/Platform.h"
#include "views/screens/MainScreen.h"

namespace {

// Works from any starting state: an unwanted entry is erased by its id, and a wanted one is made
// only if the id is absent, so a second pass over the same list adds no duplicate.
void offerEntry(TeacherClassList &list, bool isOffered, int id, TeacherClassPtr (*make)())
{
    const auto isEntry = [id](const TeacherClassPtr &entry) { return entry->id == id; };
    if (!isOffered)
        std::erase_if(list, isEntry);
    else if (std::ranges::none_of(list, isEntry))
        list.insert(list.begin(), make());
}

} // namespace

void LevelClassScreen::creationComplete()
{
    if (parentView().isSettingModalOpen())
        return;
    // Reads and clears the flag in one step, so the delay holds for one opening only. The return
    // above leaves the flag set.
    if (std::exchange(m_isFromSummary, false))
        m_scannerStart = platform().clock->after(3s, [this] { parentView().initializeScanner(); });
    else
        parentView().initializeScanner();
}

void LevelClassScreen::updateLanguage()
{
    for (const auto &tab : m_tabs)
        tab->updateText();
}

void LevelClassScreen::cleanUp()
{
    // Must come first, or a pending delayed start could bring the scanner up after the screen is
    // gone.
    clearCameraTimeout();
    MainScreen &host = parentView();
    if (host.scannerSettings().showsWindow()) {
        host.removeScanner();
        if (Manager::isIOS())
            host.showIOSBarcodeScanner();
        if (host.appState() == AppConfig::STATE_VANTORIX)
            host.startTxtIdleTimer();
    }
    m_tabs.clear();
    m_tiles.clear();
    m_currentClass.reset();
}

void LevelClassScreen::setLevels(const QStringList &levels)
{
    ViewList<LevelItem>::Items tabs;
    for (const QString &level : levels) {
        LevelItem &tab = *tabs.emplace_back(makeView<LevelItem>());
        tab.setLevel(level);
        connect(&tab, &LevelItem::triggered, this, [this, level] { onTabTapped(level); });
    }
    m_tabs.assign(std::move(tabs));
    highlightTabs();
}

void LevelClassScreen::classes(TeacherClassList &list)
{
    // Both calls insert at the front, so the later one ends up first: A, B becomes staff, A, B and
    // then recent list, staff, A, B.
    offerEntry(list, parentView().showStaffLists, TeacherClass::STAFF_ID, TeacherClass::makeStaff);
    offerEntry(list, parentView().showRecentLists, TeacherClass::RECENT_LIST_ID, TeacherClass::makeRecentList);

    ViewList<ClassItem>::Items tiles;
    for (const TeacherClassPtr &entry : list) {
        ClassItem &tile = *tiles.emplace_back(makeView<ClassItem>());
        tile.setTeacherClass(entry);
        connect(&tile, &ClassItem::triggered, this, [this, entry] { onTileTapped(entry); });
    }
    m_tiles.assign(std::move(tiles));
    highlightTiles();
}

bool LevelClassScreen::isOfCurrentLevel(const TeacherClass &entry) const
{
    // Entries with an id of zero or below belong to no level. A class without a level counts as
    // having an empty one, and case is ignored, so "k1" matches "K1".
    return entry.id > 0 && entry.level.value_or("").compare(currentLevel, Qt::CaseInsensitive) == 0;
}

void LevelClassScreen::highlightTabs()
{
    for (const auto &tab : m_tabs)
        tab->selectLevel(tab->level() == currentLevel);
}

void LevelClassScreen::highlightTiles()
{
    const auto isCurrent = [this](const auto &tile) { return isOfCurrentLevel(*tile->teacherClass()); };
    for (const auto &tile : m_tiles)
        tile->selectClass(isCurrent(tile));
    // Only the first matching tile is scrolled to; without a match the grid stays where it is.
    if (const auto first = std::ranges::find_if(m_tiles, isCurrent); first != m_tiles.end())
        emit scrollRequested(int(first - m_tiles.begin()));
}

void LevelClassScreen::changeLevel(const QString &level)
{
    // Set before the event goes out, so that a handler reading currentLevel finds the new level.
    currentLevel = level;
    dispatch(ClassEvent::CLASS_LEVEL_SELECTED);
}

void LevelClassScreen::onTabTapped(const QString &level)
{
    if (level == currentLevel)
        return;
    changeLevel(level);
    highlightTabs();
    highlightTiles();
}

void LevelClassScreen::onTileTapped(const TeacherClassPtr &entry)
{
    clearCameraTimeout();
    // Compares ids rather than pointers, so a class is still recognised after the list was loaded
    // anew.
    if (m_currentClass && m_currentClass->id == entry->id) {
        parentView().setSelectedState(MainScreen::CLASS_LIST);
        return;
    }
    // The level event precedes the class event. Entries with an id of zero or below leave the
    // level as it is.
    if (entry->id > 0 && !isOfCurrentLevel(*entry))
        changeLevel(entry->level.value_or(""));
    m_currentClass = entry;
    constexpr bool bubbles = true;
    dispatch(ClassEvent(ClassEvent::CLASS_SELECTED, entry, {}, {}, {}, bubbles));
}
