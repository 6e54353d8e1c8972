#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "DemoGameCore/logic/ProficiencySpeedCalculator.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/description/DescriptionPackage.h"
#include "gamelib/grid/GridPosition.h"

class RandomSource;

// Every construction of the island: upgrades cost the same at every level, the working level
// follows the level, and output and proficiency come from one of four component sets chosen by
// the factory functions below. The prototypes fill in the numbers afterwards.
class BaseVerdaloConstruction : public BaseConstruction {
public:
    enum class CarbonStage : int32_t { LOW = 0, MID = 1, HIGH_1 = 2, HIGH_2 = 3, HIGH_3 = 4 };

    class BaseVerdaloConstructionFactory;

    // The five-step carbon scale; negative amounts are LOW.
    static CarbonStage carbonAmountToCarbonStage(int64_t carbonAmount);
    // Small, medium and large factories: the kinds that count as factories for the neighbour
    // rule and for the organization.
    static bool isFactory(const std::string& prototypeId);

    // Forests grow among forests and lakes, factories among factories and lakes; a lake dries
    // while factories outnumber forests around it; a desert is reclaimed only by forests.
    static const ProficiencySpeedCalculator VERDALO_PROFICIENCY_SPEED_CALCULATOR;

    // The construction as it is, for a snapshot of the running game.
    std::shared_ptr<BaseConstruction> copyFor(GameplayCopy& copy) const override;

private:
    // Level and working level 1, proficiency 0. Without a description package the construction
    // gets one whose every text is none, since the components read their headings from it.
    BaseVerdaloConstruction(std::string prototypeId, std::string id, const GridPosition& position,
                            std::shared_ptr<const DescriptionPackage> descriptionPackage);
    BaseVerdaloConstruction(const BaseVerdaloConstruction& live, GameplayCopy& copy)
        : BaseConstruction(live, copy) {}

    static const UpgradeCostFunction VERDALO_UPGRADE_COST_FUNCTION;
};

class BaseVerdaloConstruction::BaseVerdaloConstructionFactory {
public:
    BaseVerdaloConstructionFactory() = delete;

    // Timed output scaled by the island's formula, and timed proficiency by the neighbour rule.
    static std::shared_ptr<BaseVerdaloConstruction> typeAuto(
        std::string prototypeId, std::string id, const GridPosition& position,
        std::shared_ptr<const DescriptionPackage> descriptionPackage,
        std::optional<int32_t> proficiencySecond, std::optional<int32_t> upgradeLostProficiency,
        float modifiedOutputArg);
    // Produces nothing; proficiency never changes by itself.
    static std::shared_ptr<BaseVerdaloConstruction> typeNoOutputConstProficiency(
        std::string prototypeId, std::string id, const GridPosition& position,
        std::shared_ptr<const DescriptionPackage> descriptionPackage);
    static std::shared_ptr<BaseVerdaloConstruction> typeGovernment(
        std::string prototypeId, std::string id, const GridPosition& position,
        std::shared_ptr<const DescriptionPackage> descriptionPackage);
    // The organization's random pick draws from `random`, which must outlive the construction.
    static std::shared_ptr<BaseVerdaloConstruction> typeOrganization(
        std::string prototypeId, std::string id, const GridPosition& position,
        std::shared_ptr<const DescriptionPackage> descriptionPackage, RandomSource& random);

private:
    static std::shared_ptr<BaseVerdaloConstruction> create(std::string prototypeId, std::string id,
                                                           const GridPosition& position,
                                                           std::shared_ptr<const DescriptionPackage> package);
};
