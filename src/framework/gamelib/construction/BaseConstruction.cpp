/*
 * Carries one construction through its life: it sets up texts and modified values in a context,
 * steps frames, and can be copied into a snapshot or written out as text lines. Most of the work
 * goes to the components. Texts, updates and frame steps use their components without a check, so
 * those must be assembled first, while copying and describing accept absent ones. Frames that
 * stepOrPass skipped are owed to the output and proficiency components and are handed over before
 * their next real step.
 */
#include "gamelib/construction/BaseConstruction.h"

#include <algorithm>
#include <stdexcept>

#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/LevelComponent.h"
#include "gamelib/construction/OutputComponent.h"
#include "gamelib/construction/ProficiencyComponent.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/forecast/GameplayCopy.h"
#include "gamelib/portable/CollectionFeatureExtension.h"

BaseConstruction::BaseConstruction(std::string prototypeId, std::string id)
    : saveData(std::move(prototypeId)), id(std::move(id)) {}

// Fields are set in the order the header declares them, so the context, saveData, name and id are
// ready when the components are copied with a reference to this half-built object. The overwrite
// flag, the frame counters and the components further down are not, so a component's copyFor must
// not read them.
BaseConstruction::BaseConstruction(const BaseConstruction& live, GameplayCopy& copy)
    : gameplayContext(&copy.target()),
      saveData(live.saveData),
      name(live.name),
      id(live.id),
      detailDescroptionConstPart(live.detailDescroptionConstPart),
      descriptionPackage(live.descriptionPackage),
      upgradeComponent(live.upgradeComponent ? live.upgradeComponent->copyFor(*this) : nullptr),
      outputComponent(live.outputComponent ? live.outputComponent->copyFor(*this, copy) : nullptr),
      levelComponent(live.levelComponent ? live.levelComponent->copyFor(*this) : nullptr),
      proficiencyComponent(live.proficiencyComponent ? live.proficiencyComponent->copyFor(*this, copy)
                                                     : nullptr),
      existenceComponent(live.existenceComponent ? live.existenceComponent->copyFor(*this) : nullptr),
      allowPositionOverwrite(live.allowPositionOverwrite),
      quietFramesLeft(live.quietFramesLeft),
      quietFramesPassed(live.quietFramesPassed),
      proficiencyAtLastStep(live.proficiencyAtLastStep) {}

BaseConstruction::~BaseConstruction() = default;

std::shared_ptr<BaseConstruction> BaseConstruction::copyFor(GameplayCopy&) const {
    throw std::logic_error(CollectionFeatureExtension::getClass(*this).getSimpleName() +
                           " does not copy itself, so its game cannot be forecast");
}

void BaseConstruction::describeState(std::vector<std::string>& lines) const {
    // Gathered without a prefix first, so that the components' lines get the construction's id in
    // front in the same way.
    std::vector<std::string> own;
    own.push_back("kind " + prototypeId() + ", level " + std::to_string(saveData.level) + ", working level " +
                  std::to_string(saveData.workingLevel) + ", proficiency " +
                  std::to_string(saveData.proficiency) + ", at " +
                  (saveData.position ? saveData.position->toShowText() : std::string("nowhere")));
    own.push_back("name " + name + ", overwritable " + (allowPositionOverwrite ? "yes" : "no"));
    // Frames still owed are part of the state: two games with equal proficiency can differ in how
    // many frames wait to be counted.
    own.push_back("passed by " + std::to_string(quietFramesLeft) + " more, " +
                  std::to_string(quietFramesPassed) + " to count, proficiency at last step " +
                  std::to_string(proficiencyAtLastStep));
    // A neighbour entry whose construction no longer exists shows as "-".
    std::string around = "neighbours";
    for (const auto& [direction, neighbour] : _neighbors) {
        const std::shared_ptr<BaseConstruction> node = neighbour.lock();
        around += " " + std::to_string(static_cast<int32_t>(direction)) + ":" + (node ? node->id : "-");
    }
    own.push_back(around);
    if (upgradeComponent) upgradeComponent->describeState(own);
    if (outputComponent) outputComponent->describeState(own);
    if (levelComponent) levelComponent->describeState(own);
    if (proficiencyComponent) proficiencyComponent->describeState(own);
    if (existenceComponent) existenceComponent->describeState(own);
    for (std::string& line : own) lines.push_back("construction " + id + " " + line);
}

GridPosition BaseConstruction::position() const {
    // Callers that may meet an unplaced construction test saveData.position themselves, as
    // ConstructionActions does.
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
    // After three frames were passed by, the fourth call brings both components forward by 3 here
    // and then does its own step below, which makes four frames in all.
    if (quietFramesPassed > 0) {
        outputComponent->countFrames(quietFramesPassed);
        proficiencyComponent->countFrames(quietFramesPassed);
        quietFramesPassed = 0;
    }
    outputComponent->onSubLogicFrame();
    proficiencyComponent->onSubLogicFrame();
    // The smaller promise counts, because a frame may be skipped only while neither component
    // would do more than count: promises of 5 and 2 let 2 frames pass.
    quietFramesLeft =
        std::min(outputComponent->countOnlyFramesAhead(), proficiencyComponent->countOnlyFramesAhead());
    // Taken after both steps, so a change they made themselves does not cut the quiet stretch
    // short; one made later does.
    proficiencyAtLastStep = saveData.proficiency;
}

// The manager asks this only when it rebuilds its walk, so the answer must hold for as long as the
// running map does not change.
bool BaseConstruction::hasFrameStep() const {
    return outputComponent->hasFrameStep() || proficiencyComponent->hasFrameStep();
}

// The context is null until lazyInitDescription or the copying constructor has set it, so nothing
// may log before that.
void BaseConstruction::log(const std::string& message) const {
    gameplayContext->frontend->log(name, message);
}
