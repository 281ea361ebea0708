/*
 * Turns a screen id or a page state into a newly made child screen by looking it up in one table.
 * setSelectedState() finds a row by its written state and hands the row's id to switchScreen(),
 * which stores the state to be read and calls show(). A new page therefore needs one row, and a
 * place in isRecordPageShown() if it belongs to a record.
 */
#include "views/screens/main/Navigator.h"

#include "core/Screens.h"
#include "views/screens/ChildSummaryScreen.h"
#include "views/screens/ChildrenListsScreen.h"
#include "views/screens/LevelClassScreen.h"
#include "views/screens/MainScreen.h"
#include "views/screens/RemarksScreen.h"
#include "views/screens/VisualCheckScreen.h"

namespace {

struct Page
{
    const char *screenId;
    /// What the page state reads while the page is shown.
    const char *stateRead;
    /// What is written to the page state to open it.
    const char *stateWritten;
    ViewPtr<ChildScreen> (*make)(MainScreen &);
};

template <class Screen>
ViewPtr<ChildScreen> make(MainScreen &host)
{
    return makeView<Screen>(host);
}

// The list state is crossed on purpose of the table: writing CLASS_LIST opens the children's page,
// whereas reading CLASS_LIST means that the level and class screen was switched to.
constexpr Page home{Screens::LEVEL_CLASS_SCREEN, MainScreen::CLASS_LIST, "", make<LevelClassScreen>};
constexpr Page children{Screens::CHILDREN_SCREEN, "", MainScreen::CLASS_LIST, make<ChildrenListsScreen>};
constexpr Page pages[] = {
    home,
    children,
    {Screens::CHILD_SUMMARY_SCREEN, MainScreen::CHILD_SUMMARY, MainScreen::CHILD_SUMMARY, make<ChildSummaryScreen>},
    {Screens::VISUAL_CHECK_SCREEN, MainScreen::VISUALCHECK_PAGE, MainScreen::VISUALCHECK_PAGE, make<VisualCheckScreen>},
    {Screens::REMARKS_SCREEN, MainScreen::REMARKS_PAGE, MainScreen::REMARKS_PAGE, make<RemarksScreen>},
};

// The key picks the column to search, and the first matching row wins. An unknown screen id ends
// at the children's page, an unknown state at home.
const Page &pageWith(const char *Page::*key, const QString &value, const Page &otherwise)
{
    const auto *found = std::ranges::find_if(pages, [&](const Page &page) { return value == page.*key; });
    return found == std::end(pages) ? otherwise : *found;
}

} // namespace

void Navigator::showFirstScreen()
{
    show(home.make(m_host));
}

void Navigator::switchScreen(const QString &screenId)
{
    const Page &page = pageWith(&Page::screenId, screenId, children);
    // Stored before the screen is made and shown, so that whoever reads the state on changed()
    // gets the new page's.
    m_state = page.stateRead;
    show(page.make(m_host));
}

void Navigator::setSelectedState(const QString &state)
{
    switchScreen(pageWith(&Page::stateWritten, state, home).screenId);
}

void Navigator::clear()
{
    m_host.leavingPage();
    m_screen.reset();
    emit m_host.changed();
}

bool Navigator::isRecordPageShown() const
{
    return m_state == MainScreen::CHILD_SUMMARY || m_state == MainScreen::VISUALCHECK_PAGE
           || m_state == MainScreen::REMARKS_PAGE;
}

void Navigator::show(ViewPtr<ChildScreen> screen)
{
    // The host hears of the leaving while the old screen is still the active one. The new screen
    // exists by then, as it came in as an argument.
    m_host.leavingPage();
    m_screen = std::move(screen);
    m_screen->setBubbleTarget(&m_host);
    Stage::current().add(*m_screen);
    emit m_host.changed();
}
