/*
 * Turns a construction's cost and gain packs into storage changes, either on request or on a timer
 * counted in logic frames. updateModifiedValues has to run first, and again after a change of
 * working level or proficiency, because canOutput and doOutput read only the modified values. The
 * automatic variant counts frames and, once per interval, outputs if the cost can be paid.
 */
#include "gamelib/construction/OutputComponent.h"

#include <algorithm>
#include <stdexcept>

#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/portable/CollectionFeatureExtension.h"

// A kind without texts (the island's government, say) leaves every heading none.
void OutputComponent::lazyInitDescription() {
    const DescriptionPackage* package = construction->descriptionPackage.get();
    if (outputCostPack) {
        outputCostPack->descriptionStart = package ? package->outputCostDescriptionStart : std::nullopt;
    }
    if (outputGainPack) {
        outputGainPack->descriptionStart = package ? package->outputGainDescriptionStart : std::nullopt;
    }
}

// Rebuilds both lists from the base amounts each time, so repeated calls do not compound the
// scaling.
void OutputComponent::updateModifiedValues() {
    const int32_t workingLevel = construction->saveData.workingLevel;
    const int32_t proficiency = construction->saveData.proficiency;
    if (outputGainPack) {
        ResourcePairs values;
        values.reserve(outputGainPack->baseValues.size());
        for (const ResourcePair& base : outputGainPack->baseValues) {
            values.emplace_back(base.type,
                                calculateModifiedOutputGain(base.amount, workingLevel, proficiency));
        }
        outputGainPack->setModifiedValues(std::move(values));
    }
    if (outputCostPack) {
        ResourcePairs values;
        values.reserve(outputCostPack->baseValues.size());
        for (const ResourcePair& base : outputCostPack->baseValues) {
            values.emplace_back(base.type,
                                calculateModifiedOutputCost(base.amount, workingLevel, proficiency));
        }
        outputCostPack->setModifiedValues(std::move(values));
    }
}

bool OutputComponent::canOutput() const {
    // Without a cost pack output is free, so storage is not asked.
    if (!outputCostPack) return true;
    return construction->gameplayContext->storageManager->isEnough(outputCostPack->modifiedValues.value());
}

// Does not check the price itself; callers ask canOutput first, as onSubLogicFrame does.
void OutputComponent::doOutput() {
    IdleGameplayContext& context = *construction->gameplayContext;
    StorageManager& storage = *context.storageManager;
    if (outputCostPack) storage.modifyAllResourceNum(outputCostPack->modifiedValues.value(), false);
    if (outputGainPack) storage.modifyAllResourceNum(outputGainPack->modifiedValues.value(), true);
    // Told only after both storage changes, so a listener that reads the storage sees the result
    // of this output.
    if (context.outputListener) {
        // Stands in for an absent pack, so the listener gets an empty list and no list has to be
        // copied.
        static const ResourcePairs NONE;
        context.outputListener->onConstructionOutput(
            *construction, outputCostPack ? outputCostPack->modifiedValues.value() : NONE,
            outputGainPack ? outputGainPack->modifiedValues.value() : NONE);
    }
}

int32_t BaseAutoOutputComponent::countOnlyFramesAhead() const {
    // The step that brings the progress to the interval outputs; the ones before it only count.
    const int64_t interval =
        int64_t{autoOutputSecondCountMax} * construction->gameplayContext->LOGIC_FRAME_PER_SECOND;
    // With an interval of 60 frames and progress 57 this gives 2: the next two steps reach 58 and
    // 59, and the third outputs. The lower clamp gives 0 when the progress is already at or past
    // the last counting step.
    return static_cast<int32_t>(std::clamp<int64_t>(interval - autoOutputProgress - 1, 0, INT32_MAX));
}

void BaseAutoOutputComponent::onSubLogicFrame() {
    ++autoOutputProgress;
    if (autoOutputProgress < autoOutputSecondCountMax * construction->gameplayContext->LOGIC_FRAME_PER_SECOND)
        return;
    // Reset before the price is checked, so an output that cannot be paid is skipped and the next
    // attempt comes a full interval later, not on the next frame.
    autoOutputProgress = 0;
    if (canOutput()) doOutput();
}

// A subclass that can be part of a snapshot has to override this. Failing loudly here avoids a
// copy that has lost the subclass's own fields and behaviour.
std::unique_ptr<OutputComponent> OutputComponent::copyFor(BaseConstruction&, GameplayCopy&) const {
    throw std::logic_error(CollectionFeatureExtension::getClass(*this).getSimpleName() +
                           " does not copy itself, so its game cannot be forecast");
}

void OutputComponent::describeState(std::vector<std::string>& lines) const {
    lines.push_back("output gain " + ResourcePack::stateText(outputGainPack));
    lines.push_back("output cost " + ResourcePack::stateText(outputCostPack));
    lines.push_back("output every " + std::to_string(autoOutputSecondCountMax) + " s");
}

void BaseAutoOutputComponent::describeState(std::vector<std::string>& lines) const {
    OutputComponent::describeState(lines);
    // Two games with equal packs and intervals still output on different frames if their progress
    // differs, so it belongs to the compared state.
    lines.push_back("output progress " + std::to_string(autoOutputProgress));
}
