#include "gamelib/construction/BaseConstruction.h"

#include <algorithm>
#include <stdexcept>

#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/LevelComponent.h"
#include "gamelib/construction/OutputComponent.h"
#include "gamelib/construction/ProficiencyComponent.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/context/IdleGameplayContext.h"

BaseConstruction::BaseConstruction(std::string prototypeId, std::string id)
    : saveData(std::move(prototypeId)), id(std::move(id)) {}

BaseConstruction::~BaseConstruction() = default;

GridPosition BaseConstruction::position() const {
    if (!saveData.position) throw std::logic_error("construction " + id + " has no position");
    return *saveData.position;
}

void BaseConstruction::lazyInitDescription(IdleGameplayContext& gameContext, Language language) {
    gameplayContext = &gameContext;
    name = gameContext.gameDictionary->constructionPrototypeIdToShowName(language, prototypeId());
    detailDescroptionConstPart =
        gameContext.gameDictionary->constructionPrototypeIdToDetailDescroptionConstPart(language,
                                                                                        prototypeId());
    outputComponent->lazyInitDescription();
    upgradeComponent->lazyInitDescription();
    existenceComponent->lazyInitDescription();
    updateModifiedValues();
}

void BaseConstruction::updateModifiedValues() {
    upgradeComponent->updateModifiedValues();
    outputComponent->updateModifiedValues();
    existenceComponent->updateModifiedValues();
}

void BaseConstruction::onSubLogicFrame() {
    if (quietFramesPassed > 0) {
        outputComponent->countFrames(quietFramesPassed);
        proficiencyComponent->countFrames(quietFramesPassed);
        quietFramesPassed = 0;
    }
    outputComponent->onSubLogicFrame();
    proficiencyComponent->onSubLogicFrame();
    quietFramesLeft =
        std::min(outputComponent->countOnlyFramesAhead(), proficiencyComponent->countOnlyFramesAhead());
    proficiencyAtLastStep = saveData.proficiency;
}

bool BaseConstruction::hasFrameStep() const {
    return outputComponent->hasFrameStep() || proficiencyComponent->hasFrameStep();
}

void BaseConstruction::log(const std::string& message) const {
    gameplayContext->frontend->log(name, message);
}
