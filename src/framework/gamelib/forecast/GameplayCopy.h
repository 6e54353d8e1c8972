#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class BaseConstruction;
class IdleGameplayContext;
class RandomSource;

// What the parts of a running game need while they copy themselves into a snapshot: the snapshot's
// context, the copy of each random source they draw from, and the copy of each construction, so
// that queues and neighbours of the copy point at copies. Lives while the snapshot is made.
class GameplayCopy {
public:
    // The copies of the random sources go into `randomCopies`, which the snapshot keeps.
    GameplayCopy(IdleGameplayContext& target,
                 std::vector<std::pair<const RandomSource*, std::unique_ptr<RandomSource>>>& randomCopies)
        : target_(&target), randomCopies(&randomCopies) {}
    GameplayCopy(const GameplayCopy&) = delete;
    GameplayCopy& operator=(const GameplayCopy&) = delete;

    IdleGameplayContext& target() const { return *target_; }

    // The copy of `live`, made on the first ask with the state `live` has then; nothing of the game
    // draws between two asks, so every part that draws from one source shares one copy of it.
    RandomSource& random(const RandomSource& live);
    // The copy of a live construction, made on the first ask (its copyFor) and, as the factory does
    // with every construction it makes, offered to the copy's event manager.
    std::shared_ptr<BaseConstruction> construction(const std::shared_ptr<BaseConstruction>& live);
    // The copy made of `live`; a construction not copied is an error.
    BaseConstruction& copied(const BaseConstruction& live) const;
    // Every copy's neighbours become those of its original, each replaced by its copy (none where
    // the original's neighbour was not copied: a construction that left the grid).
    void linkNeighbours() const;

private:
    IdleGameplayContext* target_;
    std::vector<std::pair<const RandomSource*, std::unique_ptr<RandomSource>>>* randomCopies;
    std::unordered_map<const BaseConstruction*, std::shared_ptr<BaseConstruction>> copies;
    // Originals in the order they were copied, for linking.
    std::vector<const BaseConstruction*> originals;
};
