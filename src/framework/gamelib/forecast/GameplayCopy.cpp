/*
 * Keeps tables from live objects to their copies, so that each is copied once and shared by all
 * who ask. random() and construction() fill the tables on demand, while copied() only looks up.
 * linkNeighbours() belongs at the end, since it drops any neighbour that has no copy yet.
 */
#include "gamelib/forecast/GameplayCopy.h"

#include <stdexcept>

#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/portable/RandomSource.h"

RandomSource& GameplayCopy::random(const RandomSource& live) {
    for (const auto& [original, copied] : *randomCopies) {
        if (original == &live) return *copied;
    }
    randomCopies->emplace_back(&live, std::make_unique<RandomSource>(live));
    // The source is held by pointer, so this reference survives later growth of the vector.
    return *randomCopies->back().second;
}

std::shared_ptr<BaseConstruction> GameplayCopy::construction(const std::shared_ptr<BaseConstruction>& live) {
    if (live == nullptr) return nullptr;
    if (auto found = copies.find(live.get()); found != copies.end()) return found->second;
    std::shared_ptr<BaseConstruction> copied = live->copyFor(*this);
    // Entered only after copyFor() returns, so copyFor() must not ask for the same construction
    // again, even through a neighbour: it would recurse.
    copies.emplace(live.get(), copied);
    originals.push_back(live.get());
    target_->eventManager->registerListener(copied.get());
    return copied;
}

BaseConstruction& GameplayCopy::copied(const BaseConstruction& live) const {
    auto found = copies.find(&live);
    if (found == copies.end()) throw std::logic_error("construction " + live.id + " was not copied");
    return *found->second;
}

void GameplayCopy::linkNeighbours() const {
    for (const BaseConstruction* original : originals) {
        NeighborMap<BaseConstruction> neighbours = original->neighbors();
        for (auto& [direction, neighbour] : neighbours) {
            const std::shared_ptr<BaseConstruction> live = neighbour.lock();
            const auto found = live ? copies.find(live.get()) : copies.end();
            if (found == copies.end()) {
                neighbour.reset();
            } else {
                neighbour = found->second;
            }
        }
        copies.at(original)->setNeighbors(std::move(neighbours));
    }
}
