#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamelib/construction/ConstructionSaveData.h"
#include "gamelib/context/Language.h"
#include "gamelib/description/DescriptionPackage.h"
#include "gamelib/grid/TileNode.h"

class GameplayCopy;
class IdleGameplayContext;
class UpgradeComponent;
class OutputComponent;
class LevelComponent;
class ProficiencyComponent;
class ExistenceComponent;

// One building or piece of land on a grid cell. Its behaviour lives in five components that a
// game's subclass assembles per kind. Held by std::shared_ptr: panels may still show a
// construction after it left the running map.
class BaseConstruction : public ITileNode<BaseConstruction>,
                         public std::enable_shared_from_this<BaseConstruction> {
public:
    BaseConstruction(std::string prototypeId, std::string id);
    ~BaseConstruction() override;
    BaseConstruction(const BaseConstruction&) = delete;
    BaseConstruction& operator=(const BaseConstruction&) = delete;

    void lazyInitDescription(IdleGameplayContext& gameContext, Language language);
    void updateModifiedValues();
    // Output step, then proficiency step.
    void onSubLogicFrame();
    // The frame walk's step: a frame both components promised to only count is passed by and
    // counted later, unless the proficiency changed since the last step (anyone may change it).
    void stepOrPass() {
        if (quietFramesLeft > 0 && saveData.proficiency == proficiencyAtLastStep) {
            --quietFramesLeft;
            ++quietFramesPassed;
            return;
        }
        onSubLogicFrame();
    }
    // Whether onSubLogicFrame can do anything: false when both components have no frame step (bare
    // land, rubbish), and the manager's frame walk then passes the construction by.
    bool hasFrameStep() const;

    const std::string& prototypeId() const { return saveData.prototypeId; }
    GridPosition position() const override;
    void setPosition(const GridPosition& position) override { saveData.position = position; }
    const NeighborMap<BaseConstruction>& neighbors() const override { return _neighbors; }
    void setNeighbors(NeighborMap<BaseConstruction> neighbors) override { _neighbors = std::move(neighbors); }

    // A copy of this construction for a snapshot of the running game: every field and component as
    // it is now, in the copy's context; the copy links the neighbours once every construction is
    // copied. A game's class that does not copy itself cannot be forecast: an error naming it.
    virtual std::shared_ptr<BaseConstruction> copyFor(GameplayCopy& copy) const;
    // One line per field its future depends on ("construction <id> ..."), for comparing two games.
    void describeState(std::vector<std::string>& lines) const;

    IdleGameplayContext* gameplayContext = nullptr;
    ConstructionSaveData saveData;
    std::string name;
    std::string id;
    std::string detailDescroptionConstPart;
    std::shared_ptr<const DescriptionPackage> descriptionPackage;
    std::unique_ptr<UpgradeComponent> upgradeComponent;
    std::unique_ptr<OutputComponent> outputComponent;
    std::unique_ptr<LevelComponent> levelComponent;
    std::unique_ptr<ProficiencyComponent> proficiencyComponent;
    std::unique_ptr<ExistenceComponent> existenceComponent;
    // Whether a purchase may replace this construction on its cell.
    bool allowPositionOverwrite = false;

    // The context's frontend log with this construction's shown name as tag.
    void log(const std::string& message) const;

protected:
    // Everything of `live` but the neighbours, with copies of its components, in the copy's
    // context; a game's class calls it from its copyFor.
    BaseConstruction(const BaseConstruction& live, GameplayCopy& copy);

private:
    NeighborMap<BaseConstruction> _neighbors;
    int32_t quietFramesLeft = 0;
    int32_t quietFramesPassed = 0;
    int32_t proficiencyAtLastStep = 0;
};
