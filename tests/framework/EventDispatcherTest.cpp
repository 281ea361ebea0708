/*
 * The tests check the delivery rules of EventDispatcher, and of ScopedBus and defer beside it.
 * Listeners made by note append a letter to heard, so the final string tells who was called, how
 * often and in what order. A listener lasts no longer than the Subscription it was given, which is
 * why the handles are kept in variables even where nothing reads them.
 */
#include "framework/EventDispatcher.h"

#include "events/AttendanceEvent.h"
#include "events/ClassEvent.h"
#include "framework/Defer.h"
#include "framework/IOErrorEvent.h"
#include "framework/ScopedBus.h"
#include "support/Testing.h"

namespace {

class EventDispatcherTest : public testing::Test
{
protected:
    auto note(char letter)
    {
        return [this, letter] { heard += letter; };
    }

    EventDispatcher source;
    std::string heard;
};

TEST_F(EventDispatcherTest, ListenersHearTheirTypeInOrderUntilTheirHandleGoes)
{
    const auto first = source.on(Event::COMPLETE, note('a'));
    auto second = source.on(Event::COMPLETE, note('b'));
    const auto other = source.on(IOErrorEvent::IO_ERROR, note('x'));
    {
        const auto third = source.on(Event::COMPLETE, note('c'));
        source.dispatch(Event::COMPLETE);
    }
    // Assigning drops the old handle, so 'b' goes and 'd' joins. The first event gave "abc"; 'c'
    // left with its scope, so the second adds "ad".
    second = source.on(Event::COMPLETE, note('d'));
    source.dispatch(Event::COMPLETE);

    EXPECT_EQ(heard, "abcad");
}

TEST_F(EventDispatcherTest, AListenerCancelledOrAddedDuringAnEventDoesNotHearIt)
{
    Subscription later;
    // Replacing the handle in the middle of the event cancels 'x' before its turn and adds 'n',
    // which has to wait for the next event.
    const auto first = source.once(Event::COMPLETE, [&] { later = source.on(Event::COMPLETE, note('n')); });
    later = source.on(Event::COMPLETE, note('x'));

    source.dispatch(Event::COMPLETE);
    EXPECT_EQ(heard, "");
    source.dispatch(Event::COMPLETE);
    EXPECT_EQ(heard, "n");
}

TEST_F(EventDispatcherTest, TheFirstAnswerEndsTheWaitForBoth)
{
    const auto onError = [&](const IOErrorEvent &event) {
        heard += event.text.toStdString();
        // Sent from inside the error handler: the other half of the pair must be cancelled before
        // the handler runs, or 'x' would be heard.
        source.dispatch(Event::COMPLETE);
    };
    const auto answer = source.once({Event::COMPLETE, note('x')}, {IOErrorEvent::IO_ERROR, onError});

    source.dispatch(IOErrorEvent::IO_ERROR, "first");
    source.dispatch(IOErrorEvent::IO_ERROR, "second");

    EXPECT_EQ(heard, "first");
    EXPECT_FALSE(answer.isActive());
}

TEST_F(EventDispatcherTest, AListenerMayDestroyTheSource)
{
    auto loader = std::make_unique<EventDispatcher>();
    // Destroys the dispatcher in the middle of its own dispatch. The second listener is still
    // called, and both handles outlive their source.
    const auto first = loader->on(Event::COMPLETE, [&] { loader.reset(); });
    const auto second = loader->on(Event::COMPLETE, note('b'));

    loader->dispatch(Event::COMPLETE);

    EXPECT_EQ(heard, "b");
}

TEST_F(EventDispatcherTest, ACloneNeitherBubblesNorCarriesTheScannedId)
{
    EventDispatcher parent;
    source.setBubbleTarget(&parent);
    const auto above = parent.on(ClassEvent::CLASS_SELECTED, note('p'));
    const auto own = source.on(ClassEvent::CLASS_SELECTED, note('s'));
    const ClassEvent bubbling(ClassEvent::CLASS_SELECTED, {}, {}, {}, {}, true);
    source.dispatch(bubbling);
    // The original is heard by the source and then by the parent, "sp"; the clone stops at the
    // source and adds one "s".
    source.dispatch(bubbling.clone());
    EXPECT_EQ(heard, "sps");

    auto scan = AttendanceEvent::withMessage(AttendanceEvent::GET_STUDENT_CLASSES, "kept");
    scan.childId = 7;
    EXPECT_EQ(scan.clone().childId, 0);
    EXPECT_EQ(scan.clone().message, "kept");
}

TEST_F(EventDispatcherTest, ClosingAScopedBusEndsOnlyItsOwnListeners)
{
    ScopedBus scoped(source);
    const auto inside = scoped.on(Event::COMPLETE, note('i'));
    const auto outside = source.on(Event::COMPLETE, note('o'));
    source.dispatch(Event::COMPLETE);

    scoped.close();
    const auto tooLate = scoped.once(Event::COMPLETE, note('x'));
    // A closed scope still passes events on to the source, so 'o' is heard a second time, while
    // 'i' has gone and 'x' never joined.
    scoped.dispatch(Event::COMPLETE);

    EXPECT_EQ(heard, "ioo");
}

TEST_F(EventDispatcherTest, ADeferredCallComesLaterUnlessCancelled)
{
    auto cancelled = defer(note('x'));
    const auto kept = defer(note('a'));
    cancelled.cancel();
    // Nothing runs inside defer() itself; the kept call waits for the event loop.
    EXPECT_EQ(heard, "");

    ASSERT_TRUE(pumpUntil([] { return !PendingWork::exists(); }));
    EXPECT_EQ(heard, "a");
}

} // namespace
