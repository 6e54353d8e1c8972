/*
 * Keeps a construction's proficiency within its limits and turns a full or negative value into a
 * replacement by another kind. The number itself lives in the construction's save data, so these
 * methods hold only the limits, the target kinds and a timer. The timed variant counts logic
 * frames and hands each completed interval to tryProficiencyOnce. Promotion and demotion are only
 * queued with the construction manager, so the old construction still exists when the call
 * returns.
 */
#include "gamelib/construction/ProficiencyComponent.h"

#include <algorithm>
#include <stdexcept>

#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/portable/CollectionFeatureExtension.h"

std::string ProficiencyComponent::getProficiencyDescroption() const {
    const auto& package = construction->descriptionPackage;
    if (!package || !package->proficiencyDescroptionProvider) {
        throw std::logic_error("getProficiencyDescroption: " + construction->prototypeId() +
                               " has no proficiency description provider");
    }
    const int32_t proficiency = construction->saveData.proficiency;
    return package->proficiencyDescroptionProvider(proficiency, proficiency >= maxProficiency);
}

bool ProficiencyComponent::isMaxProficiency() const {
    return construction->saveData.proficiency >= maxProficiency;
}

bool ProficiencyComponent::canPromote() const {
    return isMaxProficiency() && promoteConstructionPrototypeId.has_value();
}

bool ProficiencyComponent::canDemote() const {
    return construction->saveData.proficiency < 0 && demoteConstructionPrototypeId.has_value();
}

// Both requests go in together, and the new construction takes the old one's position.
// shared_from_this needs the construction to be owned by a shared_ptr already.
void ProficiencyComponent::replaceWith(const std::string& prototypeId) {
    ConstructionManager& manager = *construction->gameplayContext->constructionManager;
    manager.addToRemoveQueue(construction->shared_from_this());
    manager.addToCreateQueue(prototypeId, construction->position());
}

// Call canPromote first: value() throws when no target kind is set.
void ProficiencyComponent::doPromote() {
    replaceWith(promoteConstructionPrototypeId.value());
}

void ProficiencyComponent::doDemote() {
    replaceWith(demoteConstructionPrototypeId.value());
}

void ProficiencyComponent::changeProficiency(int32_t delta) {
    // The sum is made in 64 bits so that a large delta cannot overflow before the clamp. With a
    // maximum of 100, 95 + 10 gives 100, and -20 + 5 gives 0, so any change also ends a negative
    // value.
    const int64_t next = static_cast<int64_t>(construction->saveData.proficiency) + delta;
    construction->saveData.proficiency = static_cast<int32_t>(std::clamp<int64_t>(next, 0, maxProficiency));
    construction->updateModifiedValues();
}

void ProficiencyComponent::cleanProficiency() {
    construction->saveData.proficiency = 0;
    construction->updateModifiedValues();
    construction->log("cleanProficiency");
}

void ProficiencyComponent::checkAutoPromoteDemote() {
    if (canPromote()) {
        doPromote();
    } else if (canDemote()) {
        doDemote();
    }
}

void BaseAutoProficiencyComponent::onSubLogicFrame() {
    if (!AUTO_PROFICIENCY_SECOND_MAX) return;
    ++autoProficiencyProgress;
    // At 30 frames per second a 2 second timer fires on every 60th step.
    if (autoProficiencyProgress >=
        *AUTO_PROFICIENCY_SECOND_MAX * construction->gameplayContext->LOGIC_FRAME_PER_SECOND) {
        autoProficiencyProgress = 0;
        tryProficiencyOnce();
    }
}

int32_t BaseAutoProficiencyComponent::countOnlyFramesAhead() const {
    if (!AUTO_PROFICIENCY_SECOND_MAX) return INT32_MAX;
    const int64_t interval =
        int64_t{*AUTO_PROFICIENCY_SECOND_MAX} * construction->gameplayContext->LOGIC_FRAME_PER_SECOND;
    // The step that completes the interval acts, so it is left out of the promise. With an
    // interval of 60 and progress 45 this gives 14, and the 15th step fires.
    return static_cast<int32_t>(std::clamp<int64_t>(interval - autoProficiencyProgress - 1, 0, INT32_MAX));
}

void BaseAutoProficiencyComponent::countFrames(int32_t frames) {
    if (AUTO_PROFICIENCY_SECOND_MAX) autoProficiencyProgress += frames;
}

void BaseAutoProficiencyComponent::afterUpgrade() {
    // Works on the saved value directly, not through changeProficiency, whose clamp would hide a
    // loss below 0: 100 less 120 leaves -20, which canDemote looks for. doUpgrade recalculates the
    // modified values afterwards.
    if (upgradeLostProficiency) construction->saveData.proficiency -= *upgradeLostProficiency;
}

std::unique_ptr<ProficiencyComponent> ProficiencyComponent::copyFor(BaseConstruction&, GameplayCopy&) const {
    throw std::logic_error(CollectionFeatureExtension::getClass(*this).getSimpleName() +
                           " does not copy itself, so its game cannot be forecast");
}

void ProficiencyComponent::describeState(std::vector<std::string>& lines) const {
    lines.push_back("proficiency max " + std::to_string(maxProficiency) + ", promote " +
                    promoteConstructionPrototypeId.value_or("none") + ", demote " +
                    demoteConstructionPrototypeId.value_or("none"));
}

void BaseAutoProficiencyComponent::describeState(std::vector<std::string>& lines) const {
    ProficiencyComponent::describeState(lines);
    lines.push_back("proficiency progress " + std::to_string(autoProficiencyProgress));
}
