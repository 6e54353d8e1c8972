/*
 * These tests drive the storage of a TestGame and check the three things it keeps: the stock, the
 * change map of the current frame and the history of past frames. Gains and payments reach the
 * stock at once, while the change map and the history are read only after a logic frame has run.
 * The fixture registers a JournalListener in SetUp, and that listener collects one change map per
 * frame. A typical test therefore changes amounts first, runs frames next, and then compares the
 * last map or the history.
 */
#include "gamelib/resource/StorageManager.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "gamelib/TestGame.h"
#include "gamelib/resource/BuffManager.h"

using namespace testgame;

namespace {

// Keys come out in the map's own iteration order, so comparing the result with a vector checks the
// order as well as the content.
std::vector<std::string> keysOf(const ResourceChangeMap& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

class StorageTest : public ::testing::Test {
protected:
    // Must stay declared before listener, whose initializer binds to game.journal.
    TestGame game;
    JournalListener listener{"screen", game.journal};
    void SetUp() override { game.context().eventManager->registerListener(&listener); }
    StorageManager& storage() { return game.storage(); }
    // Needs at least one logic frame to have run, because back() on an empty vector is undefined.
    const ResourceChangeMap& lastChange() { return *listener.changeMaps.back(); }
};

TEST_F(StorageTest, GainsAndPaymentsMergeInInputOrderAndMayGoNegative) {
    ResourceAmountMap gains{{WOOD, 4}, {COIN, 20}};
    storage().modifyAllResourceNum(gains, true);
    // The same resource twice in one list: each occurrence is applied.
    storage().modifyAllResourceNum(ResourcePairs{{COIN, 30}, {COIN, 5}}, false);

    // 20 gained, then 30 and 5 paid one after the other: 20 - 30 - 5 = -15.
    EXPECT_EQ(storage().getResourceNumOrZero(COIN), -15);
    EXPECT_EQ(storage().getResourceNumOrZero(WOOD), 4);
    // Insertion order is kept: WOOD was gained first, although "TEST_RESC@COIN" would sort before
    // it.
    EXPECT_EQ(keysOf(storage().ownResoueces), (std::vector<std::string>{WOOD, COIN}));

    // A payment alone also unlocks the resource type.
    storage().modifyAllResourceNum(ResourcePairs{{"TEST_RESC@STONE", 1}}, false);
    EXPECT_EQ(storage().getResourceNumOrZero("TEST_RESC@STONE"), -1);
    EXPECT_TRUE(storage().unlockedResourceTypes.contains("TEST_RESC@STONE"));
    EXPECT_EQ(storage().unlockedResourceTypes.size(), 3u);
}

TEST_F(StorageTest, PayingMoreThanTheStockLeavesANegativeAmount) {
    game.give(COIN, 20);
    storage().modifyAllResourceNum(ResourcePairs{{COIN, 30}}, false);
    EXPECT_EQ(game.amount(COIN), -10);
    EXPECT_TRUE(storage().unlockedResourceTypes.contains(COIN));
}

TEST_F(StorageTest, AmountsStopAtTheSixtyFourBitLimitsInsteadOfWrapping) {
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
    struct Case {
        const char* what;
        int64_t start;
        int64_t amount;
        bool plus;
        int64_t expected;
    };
    // Each row is a start, an amount and a direction. Paying MIN from 0 would give 2^63, one more
    // than MAX, so MAX is expected. MIN + MAX is exactly -1 and needs no limit, which shows that
    // only results out of range are cut.
    const Case cases[] = {
        {"gain near the top", MAX - 10, 11, true, MAX},
        {"gain at the top", MAX, MAX, true, MAX},
        {"payment near the bottom", MIN + 5, 6, false, MIN},
        {"payment of the smallest amount", 0, MIN, false, MAX},
        {"negative gain at the bottom", MIN, -1, true, MIN},
        {"ordinary payment", 100, 30, false, 70},
        {"gain from the bottom", MIN, MAX, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Writes the stock directly, so a case begins at its own value whatever the case before
        // left behind.
        storage().ownResoueces[COIN] = c.start;
        storage().modifyAllResourceNum(ResourcePairs{{COIN, c.amount}}, c.plus);
        EXPECT_EQ(storage().getResourceNumOrZero(COIN), c.expected);
        // Closes the frame, so the changes of this case do not add up with those of the next one
        // in a single change map.
        game.gameplay().onLogicFrame();
    }
    // The frame's change map saturates too: two maximal gains in one frame.
    storage().modifyAllResourceNum(ResourcePairs{{WOOD, MAX}, {WOOD, MAX}}, true);
    game.gameplay().onLogicFrame();
    // Wrapping arithmetic would give -2 for MAX + MAX.
    EXPECT_EQ(*lastChange().findValue(WOOD), MAX);
}

TEST_F(StorageTest, IsEnoughComparesEachPairWithTheWholeStock) {
    struct Case {
        const char* what;
        int64_t coins;
        ResourcePairs cost;
        bool enough;
    };
    // Pairs are checked one at a time against the full stock: with 60 coins, two costs of 50 both
    // pass although they total 100. A cost of 0 fails against a stock of -5, because 0 is still
    // more than -5.
    const Case cases[] = {
        {"empty list, empty stock", 0, {}, true},
        {"two pairs of one resource are not added", 60, {{COIN, 50}, {COIN, 50}}, true},
        {"exact amount", 60, {{COIN, 60}}, true},
        {"one more than the stock", 60, {{COIN, 61}}, false},
        {"absent resource counts as 0", 60, {{WOOD, 1}}, false},
        {"zero of an absent resource", 60, {{WOOD, 0}}, true},
        {"second pair fails", 60, {{COIN, 1}, {WOOD, 1}}, false},
        {"negative stock", -5, {{COIN, 0}}, false},
    };
    for (const Case& c : cases) {
        TestGame fresh;
        // Without coins nothing is given at all, so the stock has no COIN entry rather than an
        // entry of 0.
        if (c.coins != 0) fresh.give(COIN, c.coins);
        EXPECT_EQ(fresh.storage().isEnough(c.cost), c.enough) << c.what;
    }
}

TEST_F(StorageTest, ResourceDescriptionIsIdColonAmount) {
    game.give(COIN, -42);
    EXPECT_EQ(storage().getResourceDescription(COIN), COIN + ": -42");
    EXPECT_EQ(storage().getResourceDescription("TEST_RESC@NEVER"), "TEST_RESC@NEVER: 0");
}

TEST_F(StorageTest, ChangeMapHoldsEveryTouchedResourceEvenWhenItCancelsOut) {
    game.give(WOOD, 3);
    game.give(COIN, 10);
    storage().modifyAllResourceNum(ResourcePairs{{COIN, 10}}, false);
    game.frames(1);

    ASSERT_EQ(listener.changeMaps.size(), 1u);
    EXPECT_EQ(keysOf(lastChange()), (std::vector<std::string>{WOOD, COIN}));
    // 10 - 10 = 0, and the entry stays: the map tells which resources were touched, not only which
    // ones ended up different.
    EXPECT_EQ(lastChange().at(COIN), 0);
    EXPECT_EQ(lastChange().at(WOOD), 3);
    EXPECT_EQ(storage().deltaHistory().at(COIN), (std::deque<int64_t>{0}));

    // A frame without changes still sends a notice with an empty map, and each resource already in
    // the history gets a 0 for it.
    game.frames(1);
    EXPECT_TRUE(lastChange().empty());
    EXPECT_EQ(storage().deltaHistory().at(COIN), (std::deque<int64_t>{0, 0}));
    EXPECT_EQ(storage().deltaHistory().at(WOOD), (std::deque<int64_t>{3, 0}));
}

TEST_F(StorageTest, EachFrameGetsAFreshChangeMapThatListenersMayKeep) {
    game.give(COIN, 1);
    game.frames(1);
    game.give(WOOD, 2);
    game.frames(1);
    ASSERT_EQ(listener.changeMaps.size(), 2u);
    // Compares the pointers, not the contents: the listener still holds the first map, so the
    // second frame must use another object.
    EXPECT_NE(listener.changeMaps[0], listener.changeMaps[1]);
    EXPECT_EQ(keysOf(*listener.changeMaps[0]), (std::vector<std::string>{COIN}));
    EXPECT_EQ(keysOf(*listener.changeMaps[1]), (std::vector<std::string>{WOOD}));
}

// Reads each frame's change map during the notice and keeps nothing of it.
class ChangeReader : public IOneFrameResourceChangeListener {
public:
    // Copies the entries into strings and lets go of the shared pointer on return, which leaves
    // the storage free to reuse the map.
    void onResourceChange(const std::shared_ptr<const ResourceChangeMap>& changeMap,
                          const ResourceHistoryMap&) override {
        std::vector<std::string> entries;
        for (const auto& [type, change] : *changeMap) entries.push_back(type + " " + std::to_string(change));
        frames.push_back(entries);
    }
    std::vector<std::vector<std::string>> frames;
};

// The storage may hand the same map out again once nobody holds the last one: each notice must
// still hold exactly its own frame's changes.
TEST(StorageManager, ListenersThatKeepNoMapStillReadEachFrameOnItsOwn) {
    TestGame game;
    ChangeReader reader;
    game.context().eventManager->registerListener(&reader);
    game.give(COIN, 1);
    game.frames(1);
    game.frames(1);
    game.give(WOOD, 2);
    game.give(COIN, 3);
    game.frames(1);
    game.give(COIN, -3);
    game.frames(1);
    using Entries = std::vector<std::string>;
    // The second, quiet frame must be empty. A reused map that was not cleared would show the
    // first frame's coin there again.
    EXPECT_EQ(reader.frames,
              (std::vector<Entries>{{COIN + " 1"}, {}, {WOOD + " 2", COIN + " 3"}, {COIN + " -3"}}));
    // The reader is declared after the game and so is destroyed first; it has to leave the event
    // manager before that.
    game.context().eventManager->unregisterListener(&reader);
}

TEST_F(StorageTest, HistoryGrowsOneEntryPerFrameFromTheFirstChangeAndKeepsTheLatestHundred) {
    game.frames(3);  // nothing changed yet: no history
    EXPECT_TRUE(storage().deltaHistory().empty());

    game.give(WOOD, 9);
    game.frames(1);
    EXPECT_EQ(storage().deltaHistory().at(WOOD).size(), 1u);

    // 1 + 98 = 99 entries. The next frame makes 100 with the 9 still at the front, and the one
    // after that pushes the 9 out.
    game.frames(98);
    EXPECT_EQ(storage().deltaHistory().at(WOOD).size(), 99u);
    game.frames(1);
    EXPECT_EQ(storage().deltaHistory().at(WOOD).size(), 100u);
    EXPECT_EQ(storage().deltaHistory().at(WOOD).front(), 9);
    game.frames(1);
    EXPECT_EQ(storage().deltaHistory().at(WOOD).size(), 100u);
    EXPECT_EQ(storage().deltaHistory().at(WOOD).front(), 0) << "the oldest entry is dropped";

    for (int i = 0; i < 150; ++i) {
        game.give(COIN, 1);
        game.frames(1);
    }
    const std::deque<int64_t>& coins = storage().deltaHistory().at(COIN);
    // The parentheses matter: they build 100 entries of 1, while braces would build a deque of the
    // two values 100 and 1. The history is trimmed to 100 entries, but the stock keeps all 150
    // coins.
    EXPECT_EQ(coins, std::deque<int64_t>(100, 1));
    EXPECT_EQ(game.amount(COIN), 150);
    EXPECT_EQ(storage().deltaHistory().at(WOOD).size(), 100u);
}

TEST_F(StorageTest, ProducedAndBoughtChangesOfOneFrameAreReportedTogether) {
    game.load(WELL, {0, 0});
    game.frames(29);
    // The gift and the purchase both fall between frames 29 and 30, so they share a change map
    // with the well's output: 100 - 50 = 50 coins and 1 wood.
    game.give(COIN, 100);
    ASSERT_TRUE(game.manager().canBuyInstanceOfPrototype(MILL, {3, 3}));
    game.manager().buyInstanceOfPrototype(MILL, {3, 3});
    game.frames(1);  // the well's 30th step outputs 1 wood
    EXPECT_EQ(lastChange().at(COIN), 50);
    EXPECT_EQ(lastChange().at(WOOD), 1);
}

TEST_F(StorageTest, BuffsAccumulateAnnounceAndLeaveGainsUnchanged) {
    BuffManager& buffs = *game.context().buffManager;
    EXPECT_EQ(buffs.getBuffAmoutOrDefault("TEST_BUFR@X"), 0);
    buffs.addBuffAmout("TEST_BUFR@X", 3);
    buffs.addBuffAmout("TEST_BUFR@X", -5);
    EXPECT_EQ(buffs.getBuffAmoutOrDefault("TEST_BUFR@X"), -2);
    // Each of the two calls sends its own notice, as the listener's journal and the log lines both
    // show.
    EXPECT_EQ(game.journal, (std::vector<std::string>{"screen buff", "screen buff"}));
    EXPECT_EQ(game.frontend.lines, (std::vector<std::string>{"[EventManager] notifyBuffChange",
                                                             "[EventManager] notifyBuffChange"}));
    // Buffs are present at this point, yet a gain of 17 comes back as 17.
    EXPECT_EQ(buffs.modifyResourceGain(COIN, 17), 17);
}

}  // namespace
