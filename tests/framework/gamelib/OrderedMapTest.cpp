#include "gamelib/portable/OrderedMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

template <class M>
std::vector<std::string> keysOf(const M& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

using Keys = std::vector<std::string>;

TEST(OrderedMap, WalksInInsertionOrder) {
    OrderedMap<std::string, int> map;
    for (const char* k : {"d", "a", "c", "b"}) map.insertOrAssign(k, 1);
    EXPECT_EQ(keysOf(map), (Keys{"d", "a", "c", "b"}));
    map.insertOrAssign("a", 7);  // replacing keeps the place
    EXPECT_EQ(keysOf(map), (Keys{"d", "a", "c", "b"}));
    EXPECT_EQ(map.at("a"), 7);
}

// An entry added after removals takes the place of the most recently removed entry whose
// place is still free; with no free place it goes to the end.
TEST(OrderedMap, AddAfterRemovalsRefillsMostRecentlyFreedPlaceFirst) {
    for (int count : {4, 20}) {  // linear and hashed look-up
        OrderedMap<std::string, int> map;
        for (int i = 0; i < count; ++i) map.insertOrAssign("k" + std::to_string(i), i);
        map.erase("k1");
        map.erase("k3");
        map.insertOrAssign("x", 0);  // takes k3's place
        map.insertOrAssign("y", 0);  // takes k1's place
        map.insertOrAssign("z", 0);  // no free place: at the end
        Keys expected;
        for (int i = 0; i < count; ++i) {
            expected.push_back(i == 1 ? "y" : i == 3 ? "x" : "k" + std::to_string(i));
        }
        expected.push_back("z");
        EXPECT_EQ(keysOf(map), expected) << "with " << count << " entries";
        EXPECT_EQ(map.size(), static_cast<std::size_t>(count + 1));
        EXPECT_TRUE(map.contains("k0"));
        EXPECT_FALSE(map.contains("k1"));
        EXPECT_EQ(map.at("y"), 0);
    }
}

TEST(OrderedMap, EraseOfMissingKeyChangesNothingAndMoveLeavesEmptyMap) {
    OrderedMap<std::string, int> map{{"a", 1}, {"b", 2}};
    EXPECT_FALSE(map.erase("zz"));
    OrderedMap<std::string, int> moved = std::move(map);
    EXPECT_EQ(keysOf(moved), (Keys{"a", "b"}));
    EXPECT_TRUE(map.empty());  // NOLINT(bugprone-use-after-move): moved-from maps are reusable
    map.insertOrAssign("c", 3);
    EXPECT_EQ(keysOf(map), (Keys{"c"}));
}

// What was made from a map (a list of its values, say) is current exactly while the count stands.
TEST(OrderedMap, ChangeCountGrowsWithEveryAddReplaceRemovalOrClearAndOnlyThen) {
    OrderedMap<std::string, int> map;
    map.reserve(20);
    struct Step {
        const char* what;
        std::function<void()> run;
        bool changes;
    };
    const Step steps[] = {
        {"add", [&] { map.insertOrAssign("a", 1); }, true},
        {"replace", [&] { map.insertOrAssign("a", 2); }, true},
        {"add by operator[]", [&] { map["b"]; }, true},
        {"operator[] of a present key", [&] { map["b"]; }, false},
        {"tryEmplace of a present key", [&] { map.tryEmplace("a", 9); }, false},
        {"look-ups", [&] { (void)map.contains("a"), (void)map.findValue("b"), (void)map.find("zz"); }, false},
        {"erase of a missing key", [&] { map.erase("zz"); }, false},
        {"erase", [&] { map.erase("a"); }, true},
        {"clear", [&] { map.clear(); }, true},
        {"assignment",
         [&] {
             map = OrderedMap<std::string, int>{{"c", 3}};
         },
         true},
    };
    for (const Step& step : steps) {
        const std::uint64_t before = map.changeCount();
        step.run();
        EXPECT_EQ(map.changeCount() != before, step.changes) << step.what;
    }
    EXPECT_EQ(keysOf(map), (Keys{"c"}));
    EXPECT_EQ(map.at("c"), 3);
}

// Few distinct hashes make long runs in the hash index, so that removals move entries around.
struct CollidingHash {
    std::size_t operator()(const std::string& key) const { return key.size() % 3; }
};

// Thousands of random adds, replacements and removals over a key space crossing the size at which
// the hash index starts (and grows): every key is found exactly when a plain map holds it, with its
// value, in the map, in its copy and after a swap.
TEST(OrderedMap, HashedLookUpAgreesWithAPlainMapThroughRandomChanges) {
    std::mt19937 random(7);
    auto check = [](const auto& map, const std::map<std::string, int>& expected, int step) {
        ASSERT_EQ(map.size(), expected.size()) << "step " << step;
        for (int k = 0; k < 120; ++k) {
            const std::string key =
                "key" + std::string(static_cast<std::size_t>(k % 5), '-') + std::to_string(k);
            const auto it = expected.find(key);
            const int* found = map.findValue(key);
            ASSERT_EQ(found != nullptr, it != expected.end()) << key << " at step " << step;
            if (found != nullptr) {
                ASSERT_EQ(*found, it->second) << key;
            }
        }
    };
    OrderedMap<std::string, int> normal;
    OrderedMap<std::string, int, CollidingHash> colliding;
    std::map<std::string, int> expected;
    for (int step = 0; step < 6000; ++step) {
        const int k = static_cast<int>(random() % (step < 3000 ? 120 : 12));
        const std::string key = "key" + std::string(static_cast<std::size_t>(k % 5), '-') + std::to_string(k);
        if (random() % 3 == 0) {
            EXPECT_EQ(normal.erase(key), expected.erase(key) == 1);
            colliding.erase(key);
        } else {
            normal.insertOrAssign(key, step);
            colliding.insertOrAssign(key, step);
            expected[key] = step;
        }
        check(normal, expected, step);
        check(colliding, expected, step);
    }
    OrderedMap<std::string, int, CollidingHash> copy = colliding;
    check(copy, expected, -1);
    OrderedMap<std::string, int, CollidingHash> other;
    other.swap(copy);
    check(other, expected, -2);
    EXPECT_TRUE(copy.empty());
}

TEST(OrderedSet, KeepsOrderAndRefillsFreedPlaces) {
    OrderedSet<std::string> set{"a", "b", "c"};
    EXPECT_FALSE(set.insert("b"));
    set.erase("a");
    EXPECT_TRUE(set.insert("d"));
    EXPECT_EQ(std::vector<std::string>(set.begin(), set.end()), (Keys{"d", "b", "c"}));
}

}  // namespace
