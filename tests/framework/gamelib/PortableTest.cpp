/*
 * Checks the small helpers the game core builds on: text formatting, map and list access, class
 * names, and seeded random numbers with the shuffle that draws from them. Most tests feed literal
 * inputs and compare exact results, with missing, null and out-of-range input among them. The
 * random tests instead run two sources with the same seed in step, so an extra or missing draw on
 * one side shows up as a difference in later values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "gamelib/event/EventManager.h"
#include "gamelib/grid/GridPosition.h"
#include "gamelib/portable/CollectionFeatureExtension.h"
#include "gamelib/portable/Extensions.h"
#include "gamelib/portable/NumberFormat.h"
#include "gamelib/portable/PortableFeatures.h"
#include "gamelib/portable/RandomSource.h"

namespace {

using CFE = CollectionFeatureExtension;

// Arguments are applied one at a time, in order: argument i replaces the first remaining %s and
// also each {i}. That is why "%s {0}" with "x" gives "x x". Placeholders without an argument stay
// as they are, and surplus arguments are ignored.
TEST(StringFormat, PositionalThenIndexedPlaceholders) {
    struct Case {
        std::string got;
        std::string expected;
    };
    // An empty optional must print as null, just as nullptr does.
    const std::optional<int> absent;
    const Case cases[] = {
        {PortableFeatures::stringFormat("({0},{1})", 3, -2), "(3,-2)"},
        {PortableFeatures::stringFormat("({0},{1})", nullptr, -2), "(null,-2)"},
        {PortableFeatures::stringFormat("({0},{1})", absent, -2), "(null,-2)"},
        {PortableFeatures::stringFormat("[     %s     ]", "Title", "ignored"), "[     Title     ]"},
        {PortableFeatures::stringFormat("[     %s     ]"), "[     %s     ]"},
        {PortableFeatures::stringFormat("[{0}] {1}", "Tag"), "[Tag] {1}"},
        {PortableFeatures::stringFormat("[{0}] {1}", "Tag", "message"), "[Tag] message"},
        {PortableFeatures::stringFormat("%s and %s and %s", 1, 2), "1 and 2 and %s"},
        {PortableFeatures::stringFormat("{0}{0}-{1}", "a", "b"), "aa-b"},
        {PortableFeatures::stringFormat("%s {0}", "x"), "x x"},
        // Each step works on the result so far: an argument's own placeholders are replaced later.
        {PortableFeatures::stringFormat("%s|%s", "%s", "B"), "B|%s"},
        {PortableFeatures::stringFormat("{0}", "{1}", "two"), "two"},
        {PortableFeatures::stringFormat("{1}", "zero", "{0}"), "{0}"},
        {PortableFeatures::stringFormat("{0} {1} {2}", true, 'c', GridPosition(1, -1)), "true c (1,-1)"},
        {PortableFeatures::stringFormat("{0}", int64_t{-9000000000}), "-9000000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

// Text without a match comes back unchanged, and an empty replacement deletes the match: "abcabc"
// without its first "bc" is "aabc".
TEST(ReplaceFirst, ReplacesOnlyTheFirstOccurrence) {
    EXPECT_EQ(Extensions::ReplaceFirst("%s-%s", "%s", "a"), "a-%s");
    EXPECT_EQ(Extensions::ReplaceFirst("abc", "x", "y"), "abc");
    EXPECT_EQ(Extensions::ReplaceFirst("abcabc", "bc", ""), "aabc");
    EXPECT_EQ(Extensions::ReplaceFirst("", "a", "b"), "");
}

// integerBit is a minimum width that includes the minus sign: -3.5 with width 4 is "-003.5", and
// -42 already fills width 3. Longer integer parts are kept whole, as 123.0 with width 2 shows.
// Decimals are cut, not rounded, so 0.999 with two places is "0.99".
TEST(NumberFormat, PadsTheIntegerPartAndPadsOrCutsTheDecimals) {
    struct Case {
        int integerBit, decimalBit;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {3, 2, 5.5, "005.50"}, {3, 2, 12.345, "012.34"}, {1, 0, 2.75, "2"},     {2, 1, 123.0, "123.0"},
        {1, 3, 0.5, "0.500"},  {4, 0, 42.0, "0042"},     {1, 2, 0.999, "0.99"}, {4, 1, -3.5, "-003.5"},
        {3, 0, -42.0, "-42"},  {2, 0, -7.0, "-7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::getFormat(c.integerBit, c.decimalBit).format(c.value), c.text)
            << c.value << " with " << c.integerBit << "," << c.decimalBit;
    }
}

TEST(MapOf, KeepsArgumentOrderAndRefusesARepeatedKey) {
    OrderedMap<std::string, int> map =
        PortableFeatures::mapOf(std::string("z"), 1, std::string("a"), 2, std::string("m"), 3);
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m"}));
    map.insertOrAssign("new", 4);  // an ordinary mutable map
    EXPECT_EQ(map.size(), 4u);
    // A repeated key is an error here, whereas insertOrAssign would quietly replace the value.
    EXPECT_THROW(PortableFeatures::mapOf(std::string("k"), 1, std::string("k"), 2), std::invalid_argument);
    EXPECT_EQ(PortableFeatures::arraysAsList({3, 1, 2}), (std::vector<int>{3, 1, 2}));
}

TEST(MapHelpers, MissingKeysReadAsDefaultsAndMergeAdds) {
    OrderedMap<std::string, int64_t> map;
    EXPECT_EQ(CFE::get(map, std::string("coin")), 0);
    EXPECT_EQ(CFE::getOrDefault(map, std::string("coin"), int64_t{7}), 7);
    // Reading a missing key must not add it, so the map is still without coin after both reads
    // above.
    EXPECT_FALSE(CFE::containsKey(map, std::string("coin")));

    auto add = [](int64_t a, int64_t b) { return a + b; };
    // With no entry yet, merge stores the given value; the next merge combines old and new, 5 + 3
    // = 8.
    CFE::merge(map, std::string("coin"), int64_t{5}, add);
    EXPECT_EQ(CFE::get(map, std::string("coin")), 5);
    CFE::merge(map, std::string("coin"), int64_t{3}, add);
    EXPECT_EQ(CFE::get(map, std::string("coin")), 8);

    // The present 8 must survive; the function's 100 is used for a missing key only. For wood the
    // function receives the key itself, whose length gives 4.
    CFE::computeIfAbsent(map, std::string("coin"), [](const std::string&) { return int64_t{100}; });
    EXPECT_EQ(CFE::get(map, std::string("coin")), 8);
    CFE::computeIfAbsent(map, std::string("wood"),
                         [](const std::string& k) { return static_cast<int64_t>(k.size()); });
    EXPECT_EQ(CFE::get(map, std::string("wood")), 4);
    CFE::put(map, std::string("coin"), int64_t{-1});
    // A stored negative amount is a real value and must not be mistaken for a missing one.
    EXPECT_EQ(CFE::getOrDefault(map, std::string("coin"), int64_t{7}), -1);
    EXPECT_EQ(CFE::size(std::vector<int>{1, 2}), 2);
}

// Indexes are signed, so -1 must be refused rather than wrap round to a huge position. Index 2 is
// the first one past a list of two.
TEST(ListHelpers, IndexOutOfRangeIsAnErrorAndNullIsRefused) {
    const std::vector<std::string> list = CFE::ArraysAsList({std::string("a"), std::string("b")});
    EXPECT_EQ(CFE::get(list, 1), "b");
    EXPECT_THROW(CFE::get(list, 2), std::out_of_range);
    EXPECT_THROW(CFE::get(list, -1), std::out_of_range);
    EXPECT_TRUE(CFE::isEmpty(std::vector<int>{}));
    EXPECT_FALSE(CFE::isEmpty(list));
    EXPECT_TRUE(CFE::endsWith("save.json", ".json"));
    // The suffix is longer than the text, a case where subtracting the lengths unsigned would go
    // wrong.
    EXPECT_FALSE(CFE::endsWith("json", "save.json"));

    int value = 3;
    EXPECT_EQ(PortableFeatures::requireNonNull(&value), &value);
    EXPECT_THROW(PortableFeatures::requireNonNull(static_cast<int*>(nullptr)), std::invalid_argument);
}

namespace nested {
template <class T>
struct Holder {
    // The virtual destructor makes the type polymorphic, which lets a look at the object through a
    // base reference find its dynamic class.
    virtual ~Holder() = default;
};
struct Derived : Holder<int> {};
}  // namespace nested

// The simple name drops namespaces, enclosing classes and functions, and template arguments.
// Holder<std::string> is the hard case, since its argument has qualifiers of its own. Aliases
// don't survive: std::string reports the underlying basic_string.
TEST(GetClass, GivesTheSimpleNameOfTheDynamicClass) {
    struct Outer {
        struct Inner {};
    };
    nested::Derived derived;
    const nested::Holder<int>& asBase = derived;
    EXPECT_EQ(CFE::getClass(asBase).getSimpleName(), "Derived");
    EXPECT_EQ(CFE::getClass(nested::Holder<std::string>()).getSimpleName(), "Holder");
    EXPECT_EQ(CFE::getClass(Outer::Inner()).getSimpleName(), "Inner");
    EXPECT_EQ(CFE::getClass(std::string()).getSimpleName(), "basic_string");
    EXPECT_EQ(TypeTag("EventManager").getSimpleName(), "EventManager");
}

TEST(Shuffle, DrawsFromTheBackWithTheGivenSource) {
    const std::vector<int> original = {10, 20, 30, 40, 50, 60};
    std::vector<int> shuffled = original;
    RandomSource random(1234);
    CFE::Shuffle(shuffled, random);

    // The same seed replays the draws: k from 0..n-1 for n = 6 down to 2, swapping k and n-1.
    RandomSource replay(1234);
    std::vector<int> expected = original;
    // Order matters for a given seed: the first draw is from six places and fills the last one,
    // the next is from five, and so on. Drawing from the front would also be a valid shuffle but
    // would give other results for the same seed.
    for (int n = 6; n > 1; --n) std::swap(expected[replay.nextInt(n)], expected[n - 1]);
    EXPECT_EQ(shuffled, expected);
    EXPECT_EQ(random.nextInt(1000), replay.nextInt(1000)) << "exactly five draws were made";

    // Sorting both ways back to the original shows that no element was lost or doubled.
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, original);
}

TEST(Shuffle, ListsOfNoneOrOneElementDrawNothing) {
    RandomSource random(99);
    RandomSource untouched(99);
    std::vector<int> one = {5};
    std::vector<int> none;
    CFE::Shuffle(one, random);
    CFE::Shuffle(none, random);
    EXPECT_EQ(one, (std::vector<int>{5}));
    // Had either call drawn a number, the two sources would be out of step; the wide range makes a
    // chance match very unlikely.
    EXPECT_EQ(random.nextInt(1 << 30), untouched.nextInt(1 << 30));
}

TEST(RandomSource, SeededSourcesRepeatAndStayInRange) {
    RandomSource a(5);
    RandomSource b(5);
    // Each call on a is paired with the same call on b, since mixing integer and double draws
    // stays repeatable only if both sources make them in the same order.
    for (int i = 0; i < 100; ++i) {
        const int32_t x = a.nextInt(7);
        EXPECT_EQ(x, b.nextInt(7));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 7);
        const double d = a.nextDouble();
        EXPECT_EQ(d, b.nextDouble());
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
    const std::string uuid = a.nextUuid();
    EXPECT_EQ(uuid.size(), 36u);
    // Index 14 follows eight digits, a dash, four digits and another dash; it is the version
    // digit, and 4 marks a random UUID.
    EXPECT_EQ(uuid[14], '4');
    EXPECT_EQ(uuid, b.nextUuid());
    EXPECT_NE(uuid, a.nextUuid());
    // A bound of zero leaves no value to return, as results lie from 0 up to but not including the
    // bound.
    EXPECT_THROW(a.nextInt(0), std::invalid_argument);
}

}  // namespace
