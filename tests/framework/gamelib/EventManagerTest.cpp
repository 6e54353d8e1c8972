/*
 * Registers small listeners with an event manager, sends notices and compares what the listeners
 * wrote into a shared journal. The order of the journal lines shows who was called, how often and
 * in which order, while the frontend's own lines show what the manager logged. Most tests use a
 * manager separate from the game's, and the last one uses the manager inside the game context to
 * see what is registered there before a test adds anything. Errors thrown by a listener, and a
 * list changed during its own delivery, are covered too.
 */
#include "gamelib/event/EventManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "gamelib/TestGame.h"

using namespace testgame;

namespace {

using Lines = std::vector<std::string>;

// Implements only two of the five listener kinds.
class ResourceAndCollectionListener : public IOneFrameResourceChangeListener,
                                      public IConstructionCollectionListener {
public:
    explicit ResourceAndCollectionListener(Lines& journal) : journal(&journal) {}
    void onResourceChange(const std::shared_ptr<const ResourceChangeMap>&,
                          const ResourceHistoryMap&) override {
        journal->push_back("both resource");
    }
    void onConstructionCollectionChange() override { journal->push_back("both collection"); }

private:
    // Not owned: the journal belongs to the test game and must outlive the listener.
    Lines* journal;
};

class ThrowingListener : public IBuffChangeListener {
public:
    void onBuffChange() override { throw std::runtime_error("listener failed"); }
};

// The virtual destructor makes this type polymorphic, so its real type can be examined at run
// time, yet it derives from no listener interface.
class NotAListener {
public:
    virtual ~NotAListener() = default;
};

// A standalone event manager on the test game's context, so the achievement manager is not
// in its lists; its log lines still go through the game's frontend.
class EventManagerTest : public ::testing::Test {
protected:
    // Declared first because the members below take the context or the journal from it while they
    // are constructed. Members are destroyed in reverse order, so the game also goes last.
    TestGame game;
    EventManager events{game.context()};
    Lines& journal = game.journal;
    // Kept as a shared pointer so that a test can compare the pointer a listener received with
    // this one.
    std::shared_ptr<const ResourceChangeMap> changes = std::make_shared<ResourceChangeMap>();
    ResourceHistoryMap history;
    TestAchievement achievement{AchievementDef{"TEST_ACHI@X", std::nullopt, nullptr}, Language::EN,
                                game.journal};

    // Sends one notice of each kind, in a fixed order: buff, collection, resource, achievement,
    // notification. Expected journals are grouped in this order first, and by registration order
    // within a kind.
    void notifyAll() {
        events.notifyBuffChange();
        events.notifyConstructionCollectionChange();
        events.notifyOneFrameResourceChange(changes, history);
        events.notifyAchievementUnlock(achievement);
        events.notifyNotification("hello");
    }
};

TEST_F(EventManagerTest, AnObjectIsFiledOnceUnderEachKindItImplementsAndNoOther) {
    ResourceAndCollectionListener both(journal);
    events.registerListener(&both);
    // The second registration must add nothing. Otherwise each of the two lines expected below
    // would appear twice.
    events.registerListener(&both);
    notifyAll();
    // The collection line comes first because notifyAll sends that notice before the resource one,
    // whatever the order of the base classes.
    EXPECT_EQ(journal, (Lines{"both collection", "both resource"}));
}

TEST_F(EventManagerTest, EveryNoticeReachesItsListenersInRegistrationOrderWithItsArguments) {
    JournalListener first("first", journal);
    JournalListener second("second", journal);
    events.registerListener(&first);
    events.registerListener(&second);
    notifyAll();
    EXPECT_EQ(journal, (Lines{
                           "first buff",
                           "second buff",
                           "first collection",
                           "second collection",
                           "first resource",
                           "second resource",
                           "first achievement TEST_ACHI@X",
                           "second achievement TEST_ACHI@X",
                           "first notification hello",
                           "second notification hello",
                       }));
    // Comparing shared pointers compares addresses, so an equal but copied map would fail here.
    EXPECT_EQ(first.changeMaps.at(0), changes) << "the change map is passed on, not copied";
}

// The buff list goes from a, b, c to a, c when b leaves. Taking a out and adding it again gives c,
// a, and adding b gives c, a, b, which is the order of the second expected journal.
TEST_F(EventManagerTest, UnregisteringKeepsTheOthersInOrderAndRegisteringAgainMovesToTheEnd) {
    JournalListener a("a", journal);
    JournalListener b("b", journal);
    JournalListener c("c", journal);
    for (JournalListener* l : {&a, &b, &c}) events.registerListener(l);
    events.unregisterListener(&b);
    events.notifyBuffChange();
    EXPECT_EQ(journal, (Lines{"a buff", "c buff"}));

    journal.clear();
    events.unregisterListener(&a);
    events.registerListener(&a);
    events.registerListener(&b);
    events.notifyNotification("x");
    EXPECT_EQ(journal, (Lines{"c notification x", "a notification x", "b notification x"}));

    // Unregistering what is not registered, and objects that are no listener, change nothing.
    journal.clear();
    NotAListener none;
    events.unregisterListener(&b);
    // b is already gone after the line above, so this call has nothing to remove and must leave c,
    // a as they are.
    events.unregisterListener(&b);
    events.registerListener(&none);
    events.unregisterListener(&none);
    // The cast gives the null pointer a listener type, so a null of a genuine listener class is
    // tested and not a bare nullptr.
    events.registerListener(static_cast<JournalListener*>(nullptr));
    events.notifyBuffChange();
    EXPECT_EQ(journal, (Lines{"c buff", "a buff"}));
}

// Five notices are sent but three lines are expected: the collection and resource notices write
// none.
TEST_F(EventManagerTest, ThreeNoticesWriteALogLineBeforeDeliveringEvenWithoutListeners) {
    notifyAll();
    EXPECT_EQ(game.frontend.lines,
              (Lines{"[EventManager] notifyBuffChange", "[EventManager] notifyAchievementUnlock",
                     "[EventManager] notifyNotification"}));

    game.frontend.lines.clear();
    // Stores how many log lines exist at the moment of delivery. A count of 1 means the line was
    // written first, while 0 would mean it came later or the listener was not called.
    class LogReader : public IBuffChangeListener {
    public:
        explicit LogReader(const Lines& lines) : lines(&lines) {}
        void onBuffChange() override { seenLines = lines->size(); }
        const Lines* lines;
        std::size_t seenLines = 0;
    } reader(game.frontend.lines);
    events.registerListener(&reader);
    events.notifyBuffChange();
    EXPECT_EQ(reader.seenLines, 1u);
}

// The listener registered after the thrower gets nothing from the failed notice. In the last
// journal the first "before buff" is from that notice, and the other two lines are from the second
// one, sent after the thrower was removed.
TEST_F(EventManagerTest, AListenerErrorEndsTheDeliveryAndReachesTheCaller) {
    JournalListener before("before", journal);
    ThrowingListener thrower;
    JournalListener after("after", journal);
    events.registerListener(&before);
    events.registerListener(&thrower);
    events.registerListener(&after);
    EXPECT_THROW(events.notifyBuffChange(), std::runtime_error);
    EXPECT_EQ(journal, (Lines{"before buff"}));

    // The lists stay usable after the failed delivery.
    events.unregisterListener(&thrower);
    events.notifyBuffChange();
    EXPECT_EQ(journal, (Lines{"before buff", "before buff", "after buff"}));
}

TEST_F(EventManagerTest, ChangingAListWhileItIsDeliveredIsRefused) {
    // Unregisters itself from inside its own callback, so the buff list is in use at that moment.
    // The std::logic_error raised there passes through the delivery to the caller of
    // notifyBuffChange.
    class SelfRemover : public IBuffChangeListener {
    public:
        explicit SelfRemover(EventManager& events) : events(&events) {}
        void onBuffChange() override { events->unregisterListener(this); }
        EventManager* events;
    } remover(events);
    events.registerListener(&remover);
    EXPECT_THROW(events.notifyBuffChange(), std::logic_error);
}

TEST(ContextEvents, TheAchievementManagerIsTheFirstListenerOfItsKinds) {
    TestGameOptions options;
    options.achievements = standardAchievements();
    // With one configured achievement, each notice yields exactly one "check" line, which makes
    // its place before the screen's line easy to read.
    options.configuredAchievements = {ACHI_NEVER};
    TestGame game(options);
    JournalListener screen("screen", game.journal);
    // Registered after the game was built, so whatever the game set up itself is already ahead of
    // it in the lists.
    game.context().eventManager->registerListener(&screen);
    EventManager& events = *game.context().eventManager;
    events.notifyBuffChange();
    events.notifyConstructionCollectionChange();
    events.notifyOneFrameResourceChange(std::make_shared<ResourceChangeMap>(), ResourceHistoryMap());
    EXPECT_EQ(game.journal, (Lines{"check " + ACHI_NEVER, "screen buff", "check " + ACHI_NEVER,
                                   "screen collection", "check " + ACHI_NEVER, "screen resource"}));
}

}  // namespace
