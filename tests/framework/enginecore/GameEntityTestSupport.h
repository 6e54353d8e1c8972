/*
 * Test doubles for the entity manager: a factory that logs each request and limits its supply, and
 * an entity wrapper that notes its destruction by name. The factory owns what it makes and hands
 * out raw pointers, and its entities report to its own destroyed list. A test can therefore
 * compare requests and removals as plain strings, in order.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enginecore/entities/BaseGameEntityFactory.h"
#include "enginecore/entities/FailingEntity.h"
#include "enginecore/entities/GameEntity.h"

namespace entitytest {

// Records its own destruction instead of destroying a scene object.
template <class Base>
class Recorded : public Base {
public:
    // The list is borrowed, so it must outlive the entity.
    Recorded(std::string name, std::vector<std::string>& destroyed)
        : name(std::move(name)), destroyed(&destroyed) {}
    void destroyEntity() override { destroyed->push_back(name); }
    std::string name;

private:
    std::vector<std::string>* destroyed;
};

// Shows amount / resourceUnit resource entities and the summed working level of a kind; hands out
// at most `supply` entities per id and kind of request, then nothing.
class RecordingFactory : public BaseGameEntityFactory {
public:
    int calculateResourceDrawNum(const std::string& resourceId, int64_t logicAmount) override {
        requests.push_back("resourceNum " + resourceId + " " + std::to_string(logicAmount));
        // Integer division drops the rest: 25 at a unit of 10 shows 2.
        return static_cast<int>(logicAmount / resourceUnit);
    }
    int calculateConstructionDrawNum(const std::string& constructionid, int64_t logicAmount,
                                     int maxDrawNum) override {
        requests.push_back("constructionNum " + constructionid + " " + std::to_string(logicAmount) + " " +
                           std::to_string(maxDrawNum));
        // The cap is logged but not applied, so the summed level alone sets the target.
        return static_cast<int>(logicAmount);
    }
    GameEntity* newResourceEntity(const std::string& resourceId, int index) override {
        return make("resource " + resourceId + " " + std::to_string(index));
    }
    GameEntity* newConstructionEntity(const std::string& constructionid, int index) override {
        return make("construction " + constructionid + " " + std::to_string(index));
    }

    GameEntity* make(const std::string& name) {
        // Logged before the supply check, so a refused request shows up as well.
        requests.push_back(name);
        if (supply <= 0) {
            return nullptr;
        }
        --supply;
        made.push_back(
            std::make_unique<Recorded<GameEntity>>(name + " #" + std::to_string(made.size()), destroyed));
        // The entity sits on the heap, so the pointer stays valid when made grows. Destroyed
        // entities also stay in made, which keeps the # numbers unique.
        return made.back().get();
    }

    int64_t resourceUnit = 10;
    int supply = 1000;
    std::vector<std::string> requests;
    std::vector<std::string> destroyed;
    std::vector<std::unique_ptr<GameEntity>> made;
};

}  // namespace entitytest
