/*
 * The tests drive a Context and its Stage with small doubles that write into one shared Diary. The
 * fixture maps the diary, a command for SWITCH_UI and a mediator for Page; a test then dispatches
 * events and compares the lines collected. takeLines empties the diary, so a comparison covers
 * only what happened since the last one. Deletions wait for the event loop, so turnEventLoop must
 * run before a destructor's line can be expected.
 */
#include "framework/Context.h"

#include "events/AppEvent.h"
#include "framework/Defer.h"
#include "framework/Stage.h"
#include "support/Testing.h"

#include <QPointer>

using testing::ElementsAre;

namespace {

struct Diary
{
    explicit Diary(EventDispatcher &) {}

    QStringList lines;
};

/// Waits for an answer on the bus.
class Errand : public Command
{
public:
    Errand(Context &context, const AppEvent &event)
        : Command(context), m_diary(context.get<Diary>()), m_name(*event.screen)
    {}
    ~Errand() override { m_diary.lines << m_name + " deleted"; }

    void execute() override
    {
        // The lambda still uses members after finish(), which works only because finish() leaves
        // the deletion to a later turn of the event loop.
        m_answer = m_bus.on(AppEvent::COMPLETE, [this] {
            finish();
            m_diary.lines << m_name + " answered";
        });
    }

private:
    Diary &m_diary;
    QString m_name;
    Subscription m_answer;
};

class Page : public View
{
public:
    explicit Page(Diary &diary) : m_diary(diary) {}

    void initialize() override { m_diary.lines << "initialize"; }
    void creationComplete() override { m_diary.lines << "creationComplete"; }
    void cleanUp() override { m_diary.lines << "cleanUp"; }

private:
    Diary &m_diary;
};

/// Takes its page off the stage on the back key.
class PageMediator : public Mediator
{
public:
    PageMediator(Context &context, Page &page) : Mediator(context), m_diary(context.get<Diary>()), m_page(page) {}
    ~PageMediator() override { m_diary.lines << "mediator deleted"; }

    void onRegister() override
    {
        m_diary.lines << "onRegister";
        passOn(m_page, AppEvent::SWITCH_UI);
        // The last line is written after the mediator has been taken off together with its page,
        // so the mediator must outlive its own handler.
        listen(m_bus, AppEvent::NAVIGATE_USING_BACK_BUTTON, [this] {
            Stage::current().discard(m_page);
            m_diary.lines << "handler ends";
        });
    }

private:
    void onRemove() override { m_diary.lines << "onRemove"; }

    Diary &m_diary;
    Page &m_page;
};

class ContextTest : public testing::Test
{
protected:
    ContextTest()
    {
        context.mapSingleton<Diary>();
        context.mapCommand<Errand>(AppEvent::SWITCH_UI);
        context.mapMediator<Page, PageMediator>();
    }

    Diary &diary() { return context.get<Diary>(); }
    QStringList takeLines() { return std::exchange(diary().lines, {}); }
    // A failed assertion ends only this helper, and the calling test goes on.
    static void turnEventLoop()
    {
        ASSERT_TRUE(pumpUntil([] { return !PendingWork::exists(); }));
    }

    // Declared before the context, which is built on it and so must be destroyed first.
    Stage stage{{640, 960}};
    Context context{stage};
};

TEST_F(ContextTest, EachEventRunsItsOwnCommandWhichLivesUntilItFinishes)
{
    context.bus().dispatch(AppEvent::SWITCH_UI, "first");
    context.bus().dispatch(AppEvent::SWITCH_UI, "second");
    turnEventLoop();
    EXPECT_THAT(takeLines(), ElementsAre());

    // The first event answers both commands. The second finds no listener left, or a name would
    // appear twice.
    context.bus().dispatch(AppEvent::COMPLETE);
    context.bus().dispatch(AppEvent::COMPLETE);
    EXPECT_THAT(takeLines(), ElementsAre("first answered", "second answered"));
    turnEventLoop();
    EXPECT_THAT(takeLines(), testing::UnorderedElementsAre("first deleted", "second deleted"));
}

TEST_F(ContextTest, AViewsEventReachesACommandOnlyThroughItsMediator)
{
    Page page(diary());
    // No mediator exists yet, so no command starts. Otherwise COMPLETE would also bring "before
    // answered" below.
    page.dispatch(AppEvent::SWITCH_UI, "before");
    stage.add(page);
    EXPECT_THAT(takeLines(), ElementsAre("initialize", "onRegister", "creationComplete"));
    page.dispatch(AppEvent::SWITCH_UI, "shown");
    stage.remove(page);
    page.dispatch(AppEvent::SWITCH_UI, "after");

    context.bus().dispatch(AppEvent::COMPLETE);
    // remove() brings no cleanUp, unlike the discard() in the next test.
    EXPECT_THAT(takeLines(), ElementsAre("onRemove", "shown answered"));
}

TEST_F(ContextTest, AMediatorThatRemovesItselfFinishesItsHandlerAndHearsNoMore)
{
    const QPointer<Page> page = new Page(diary());
    stage.add(*page);
    takeLines();

    context.bus().dispatch(AppEvent::NAVIGATE_USING_BACK_BUTTON);
    // Sent before the event loop turns, while the mediator still exists but has already been
    // removed.
    context.bus().dispatch(AppEvent::NAVIGATE_USING_BACK_BUTTON);
    EXPECT_THAT(takeLines(), ElementsAre("onRemove", "cleanUp", "handler ends"));
    EXPECT_TRUE(page);

    turnEventLoop();
    EXPECT_THAT(takeLines(), ElementsAre("mediator deleted"));
    EXPECT_FALSE(page);
}

TEST_F(ContextTest, APopUpStaysAboveOverlaysThatComeLater)
{
    const auto popUp = makeView<View>();
    const auto first = makeView<View>();
    const auto second = makeView<View>();

    stage.addOverlay(*popUp, Stage::Layer::PopUp);
    stage.addOverlay(*first, Stage::Layer::Stage);
    stage.addOverlay(*second, Stage::Layer::Stage);

    // The list runs from bottom to top, so the pop-up comes last although it was added first.
    EXPECT_THAT(stage.overlays().views(), ElementsAre(first.get(), second.get(), popUp.get()));
}

} // namespace
