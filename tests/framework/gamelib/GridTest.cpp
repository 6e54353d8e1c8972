/*
 * Checks the hexagonal grid at two levels. The pure rules, meaning neighbour addresses, their
 * symmetry and the walking distance, run on a bare node with an empty node map. The neighbour maps
 * of constructions run in a test game, where loading, queued creation and queued removal must
 * update both sides of each pair. The last tests use those maps to find a free cell next to the
 * running constructions.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "gamelib/TestGame.h"
#include "gamelib/grid/GridPosition.h"
#include "gamelib/grid/TileNodeUtils.h"

using namespace testgame;

namespace {

using D = TileNeighborDirection;
using Positions = std::vector<GridPosition>;

// A bare node for the pure rules.
class Node : public ITileNode<Node> {
public:
    explicit Node(GridPosition at) : at(at) {}
    GridPosition position() const override { return at; }
    void setPosition(const GridPosition& p) override { at = p; }
    const NeighborMap<Node>& neighbors() const override { return map; }
    void setNeighbors(NeighborMap<Node> m) override { map = std::move(m); }

private:
    GridPosition at;
    NeighborMap<Node> map;
};

// Finds no node anywhere, so the addresses computed with it can come just from the position and
// the direction.
class NoNodes : public ITileNodeMap<Node> {
public:
    std::shared_ptr<Node> getValidNodeOrNull(const GridPosition&) const override { return nullptr; }
};

// Returns the six addresses in the order of TileNodeUtils::values, and callers rely on this to
// match an index with a direction. The optional is dereferenced unchecked, which holds because
// those six directions each have an address.
Positions neighbourAddresses(GridPosition at) {
    Node node(at);
    NoNodes none;
    Positions result;
    for (D d : TileNodeUtils::values) result.push_back(*TileNodeUtils::tileNeighborPosition(node, none, d));
    return result;
}

// Flips left with right and up with down, while MID stays MID. The final return is reached just
// for a number outside the six directions.
D opposite(D d) {
    switch (d) {
        case D::LEFT_UP:
            return D::RIGHT_DOWN;
        case D::LEFT_MID:
            return D::RIGHT_MID;
        case D::LEFT_DOWN:
            return D::RIGHT_UP;
        case D::RIGHT_UP:
            return D::LEFT_DOWN;
        case D::RIGHT_MID:
            return D::LEFT_MID;
        case D::RIGHT_DOWN:
            return D::LEFT_UP;
    }
    return d;
}

TEST(GridPosition, ComparesByValueHashesByXorAndShowsWithoutBlanks) {
    EXPECT_EQ(GridPosition(1, 2), GridPosition(1, 2));
    EXPECT_NE(GridPosition(1, 2), GridPosition(2, 1));
    // 1 xor 2 and 2 xor 1 are both 3, so mirrored positions share a hash and must be told apart by
    // equality.
    EXPECT_EQ(GridPosition(1, 2).hashCode(), 3);
    EXPECT_EQ(GridPosition(2, 1).hashCode(), 3);
    EXPECT_EQ(GridPosition(-1, 0).hashCode(), -1);
    EXPECT_EQ(GridPosition(), GridPosition(0, 0));
    EXPECT_EQ(GridPosition(3, -2).toShowText(), "(3,-2)");
    EXPECT_EQ(GridPosition(-10, 7).toShowText(), "(-10,7)");
}

TEST(TileNodeUtils, NeighbourAddressesFollowTheOffsetRowRuleInDirectionOrder) {
    struct Case {
        GridPosition at;
        Positions neighbours;  // LEFT_UP, LEFT_MID, LEFT_DOWN, RIGHT_UP, RIGHT_MID, RIGHT_DOWN
    };
    // Up means y + 1. From an even row the diagonal neighbours lie at x and x + 1, from an odd row
    // at x - 1 and x: (2,4) has (2,5) and (3,5) above it, (2,5) has (1,6) and (2,6). Row -1 is
    // included because -1 % 2 is -1 in C++, so a parity test against 1 would treat it as even.
    const Case cases[] = {
        {{0, 0}, {{0, 1}, {-1, 0}, {0, -1}, {1, 1}, {1, 0}, {1, -1}}},
        {{0, -1}, {{-1, 0}, {-1, -1}, {-1, -2}, {0, 0}, {1, -1}, {0, -2}}},
        {{2, 4}, {{2, 5}, {1, 4}, {2, 3}, {3, 5}, {3, 4}, {3, 3}}},
        {{2, 5}, {{1, 6}, {1, 5}, {1, 4}, {2, 6}, {3, 5}, {2, 4}}},
    };
    for (const Case& c : cases) EXPECT_EQ(neighbourAddresses(c.at), c.neighbours) << c.at.toShowText();

    Node node({2, 5});
    NoNodes none;
    EXPECT_EQ(TileNodeUtils::tileLeftUpNeighbor(node, none), GridPosition(1, 6));
    EXPECT_EQ(TileNodeUtils::tileLeftMidNeighbor(node, none), GridPosition(1, 5));
    EXPECT_EQ(TileNodeUtils::tileLeftDownNeighbor(node, none), GridPosition(1, 4));
    EXPECT_EQ(TileNodeUtils::tileRightUpNeighbor(node, none), GridPosition(2, 6));
    EXPECT_EQ(TileNodeUtils::tileRightMidNeighbor(node, none), GridPosition(3, 5));
    EXPECT_EQ(TileNodeUtils::tileRightDownNeighbor(node, none), GridPosition(2, 4));
    // 6 and -1 lie just outside the valid directions on either side. They give an empty optional,
    // not an error.
    EXPECT_FALSE(TileNodeUtils::tileNeighborPosition(node, none, static_cast<D>(6)).has_value());
    EXPECT_FALSE(TileNodeUtils::tileNeighborPosition(node, none, static_cast<D>(-1)).has_value());
}

TEST(TileNodeUtils, TheRuleIsSymmetricEverywhere) {
    for (int y = -3; y <= 3; ++y) {
        for (int x = -3; x <= 3; ++x) {
            const Positions around = neighbourAddresses({x, y});
            for (std::size_t i = 0; i < around.size(); ++i) {
                const Positions back = neighbourAddresses(around[i]);
                // The number of a direction doubles as its index in the address list, so the
                // enumerators must keep the order of TileNodeUtils::values.
                const auto o = static_cast<std::size_t>(opposite(TileNodeUtils::values[i]));
                EXPECT_EQ(back[o], GridPosition(x, y)) << "from " << GridPosition(x, y).toShowText();
            }
        }
    }
}

// The distance is the number of neighbour steps of a shortest walk, found here by a walk over a grid
// large enough that no shortest walk between the cells compared leaves it.
TEST(TileNodeUtils, DistanceCountsTheNeighbourStepsOfAShortestWalk) {
    // A breadth-first walk: frontier holds the cells first reached in the previous step. The
    // starts lie in even and odd rows.
    for (const GridPosition from : {GridPosition(0, 0), GridPosition(1, -1), GridPosition(-2, 3)}) {
        std::map<std::pair<int, int>, int> steps{{{from.x, from.y}, 0}};
        std::vector<GridPosition> frontier{from};
        // Twelve steps reach each compared cell. The farthest pair is (-2,3) to (5,-5): eight
        // diagonal steps down also gain four columns, then three sideways steps follow, 11 in all.
        // With too few steps, steps.at below would throw.
        for (int step = 1; step <= 12; ++step) {
            std::vector<GridPosition> next;
            for (const GridPosition& at : frontier) {
                for (const GridPosition& n : neighbourAddresses(at)) {
                    // emplace does nothing for a known cell, so the first and therefore smallest
                    // step count stays, and cells already visited do not enter the next frontier.
                    if (steps.emplace(std::pair{n.x, n.y}, step).second) next.push_back(n);
                }
            }
            frontier = std::move(next);
        }
        for (int y = -5; y <= 5; ++y) {
            for (int x = -5; x <= 5; ++x) {
                const GridPosition to(x, y);
                EXPECT_EQ(TileNodeUtils::distance(from, to), steps.at({x, y}))
                    << from.toShowText() << " to " << to.toShowText();
                EXPECT_EQ(TileNodeUtils::distance(to, from), TileNodeUtils::distance(from, to));
            }
        }
    }
}

// The six neighbour maps of a running construction, as prototype ids ("" for none).
std::vector<std::string> neighbourKinds(const BaseConstruction& c) {
    std::vector<std::string> kinds;
    std::vector<D> order;
    for (const auto& [direction, node] : c.neighbors()) {
        order.push_back(direction);
        // The map does not own its neighbours. An entry without a living construction locks to
        // null and is shown as "".
        auto n = node.lock();
        kinds.push_back(n ? n->prototypeId() : "");
    }
    // Callers compare the result by position, so the map must hold all six directions and iterate
    // in the order of TileNodeUtils::values.
    EXPECT_EQ(order, std::vector<D>(TileNodeUtils::values.begin(), TileNodeUtils::values.end()));
    return kinds;
}

// The entries exist even with nothing around: an empty cell is an entry that locks to null, not a
// missing key.
TEST(NeighbourMaps, ALoneConstructionHasSixEmptyEntries) {
    TestGame game;
    auto mill = game.load(MILL, {0, 0});
    EXPECT_EQ(neighbourKinds(*mill), std::vector<std::string>(6, ""));
}

TEST(NeighbourMaps, EveryConstructionAroundACellIsSeenInItsDirectionBothWays) {
    // One centre in an even row and one in an odd row, since the diagonal addresses differ between
    // them.
    const GridPosition centres[] = {{0, 0}, {0, -1}};
    for (GridPosition centre : centres) {
        TestGame game;
        // Loaded before its ring, so its six entries are filled by the later arrivals and not by
        // its own loading.
        auto middle = game.load(MILL, centre);
        const Positions around = neighbourAddresses(centre);
        std::vector<std::shared_ptr<BaseConstruction>> ring;
        for (GridPosition p : around) ring.push_back(game.load(WELL, p));
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const D d = TileNodeUtils::values[i];
            EXPECT_EQ(middle->neighbors().at(d).lock(), ring[i]) << centre.toShowText();
            EXPECT_EQ(ring[i]->neighbors().at(opposite(d)).lock(), middle) << around[i].toShowText();
        }
    }
}

TEST(NeighbourMaps, AddRemoveAndReplaceKeepBothSidesUpToDate) {
    TestGame game;
    auto left = game.load(MILL, {2, 4});
    auto right = game.load(WELL, {3, 4});
    EXPECT_EQ(left->neighbors().at(D::RIGHT_MID).lock(), right);
    EXPECT_EQ(right->neighbors().at(D::LEFT_MID).lock(), left);

    // Added through the queue: seen from above.
    game.manager().addToCreateQueue(ROCK, {2, 5});
    game.frames(1);
    auto rock = game.at({2, 5});
    EXPECT_EQ(neighbourKinds(*rock), (std::vector<std::string>{"", "", "", "", "", MILL}));
    EXPECT_EQ(rock->neighbors().at(D::RIGHT_DOWN).lock(), left);  // (2,4)
    EXPECT_EQ(left->neighbors().at(D::LEFT_UP).lock(), rock);
    EXPECT_EQ(right->neighbors().at(D::LEFT_UP).lock(), nullptr);  // (3,5) is empty
    EXPECT_EQ(right->neighbors().at(D::RIGHT_UP).lock(), nullptr);

    // Replaced: every former neighbour points to the newcomer.
    game.manager().addToRemoveQueue(left);
    game.manager().addToCreateQueue(PLOT, {2, 4});
    game.frames(1);
    auto plot = game.at({2, 4});
    EXPECT_EQ(right->neighbors().at(D::LEFT_MID).lock(), plot);
    EXPECT_EQ(rock->neighbors().at(D::RIGHT_DOWN).lock(), plot);
    // Seen from (2,4), the rock at (2,5) is LEFT_UP and the well at (3,4) is RIGHT_MID, hence the
    // first and fifth places.
    EXPECT_EQ(neighbourKinds(*plot), (std::vector<std::string>{ROCK, "", "", "", WELL, ""}));

    // Removed: the cell reads as empty again.
    game.manager().addToRemoveQueue(plot);
    game.frames(1);
    EXPECT_EQ(right->neighbors().at(D::LEFT_MID).lock(), nullptr);
    EXPECT_EQ(rock->neighbors().at(D::RIGHT_DOWN).lock(), nullptr);
}

// With nothing running the answer is the origin. From (5,5), an odd row, LEFT_UP is (4,6). Once
// the well stands there the walk still begins at the mill and takes its next direction, (4,5),
// before trying the well's own neighbours.
TEST(ConnectedPosition, FirstEmptyNeighbourOfTheFirstConstructionInTheWalk) {
    TestGame game;
    EXPECT_EQ(game.gameplay().getConnectedRandonPosition(), GridPosition(0, 0)) << "nothing running";

    game.load(MILL, {5, 5});
    EXPECT_EQ(game.gameplay().getConnectedRandonPosition(), GridPosition(4, 6));

    game.load(WELL, {4, 6});  // the LEFT_UP cell is taken, so LEFT_MID is next
    EXPECT_EQ(game.gameplay().getConnectedRandonPosition(), GridPosition(4, 5));
}

TEST(ConnectedPosition, FailsWhenNoRunningConstructionHasAnEmptyEntry) {
    TestGame game;
    auto mill = game.load(MILL, {0, 0});
    // Differs from a lone construction, whose map has six entries that are free. Here there is no
    // entry to offer, so the search ends in the error.
    mill->setNeighbors(NeighborMap<BaseConstruction>());  // a map without any entry
    try {
        game.gameplay().getConnectedRandonPosition();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "getConnectedRandonPosition fail");
    }
}

}  // namespace
