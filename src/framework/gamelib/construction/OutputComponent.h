#pragma once

#include <climits>
#include <cstdint>
#include <optional>

#include <memory>
#include <string>
#include <vector>

#include "gamelib/resource/ResourcePack.h"

class BaseConstruction;
class GameplayCopy;

// Periodic production: pays the output cost and receives the output gain, both scaled by the
// game's own calculation from the working level and the proficiency.
class OutputComponent {
public:
    explicit OutputComponent(BaseConstruction& construction) : construction(&construction) {}
    virtual ~OutputComponent() = default;

    virtual void onSubLogicFrame() = 0;
    // False when onSubLogicFrame never does anything, so the frame walk may pass it by.
    virtual bool hasFrameStep() const { return true; }
    // How many of the next frame steps would do nothing but advance this component's own
    // counters (0: the next one may act), and advancing them as that many steps would. The frame
    // walk passes a construction by for as many steps as both its components promise.
    virtual int32_t countOnlyFramesAhead() const { return 0; }
    virtual void countFrames(int32_t frames) { (void)frames; }
    // `level` always receives the working level.
    virtual int64_t calculateModifiedOutputGain(int64_t baseValue, int32_t level, int32_t proficiency) = 0;
    virtual int64_t calculateModifiedOutputCost(int64_t baseValue, int32_t level, int32_t proficiency) = 0;
    // A copy for the copy of its construction in a snapshot of the running game: every field as it
    // is now. A game's component that does not copy itself cannot be forecast: an error naming it.
    virtual std::unique_ptr<OutputComponent> copyFor(BaseConstruction& owner, GameplayCopy& copy) const;
    // One line per field the component's future depends on, for comparing two games.
    virtual void describeState(std::vector<std::string>& lines) const;

    void lazyInitDescription();
    void updateModifiedValues();
    bool hasCost() const { return outputCostPack.has_value(); }
    bool canOutput() const;
    void doOutput();

    std::optional<ResourcePack> outputGainPack;
    std::optional<ResourcePack> outputCostPack;
    // Set before the construction runs: a later change applies from its next output.
    int32_t autoOutputSecondCountMax = DEFAULT_AUTO_OUPUT_SECOND_MAX;

protected:
    // The component as it is, for `owner`: T's own copy with the owner replaced.
    template <class T>
    std::unique_ptr<OutputComponent> copyAs(BaseConstruction& owner) const {
        std::unique_ptr<OutputComponent> copied = std::make_unique<T>(static_cast<const T&>(*this));
        copied->construction = &owner;
        return copied;
    }

    // Replaced only in a copy, which belongs to the copy of the construction.
    BaseConstruction* construction;

private:
    static constexpr int32_t DEFAULT_AUTO_OUPUT_SECOND_MAX = 1;
};

// Outputs every autoOutputSecondCountMax seconds of logic frames; an output whose cost cannot
// be paid is skipped, and the next attempt comes a whole interval later. Not saved.
class BaseAutoOutputComponent : public OutputComponent {
public:
    explicit BaseAutoOutputComponent(BaseConstruction& construction) : OutputComponent(construction) {}
    void onSubLogicFrame() override;
    int32_t countOnlyFramesAhead() const override;
    void countFrames(int32_t frames) override { autoOutputProgress += frames; }
    void describeState(std::vector<std::string>& lines) const override;

protected:
    int32_t autoOutputProgress = 0;
};

// For kinds that produce nothing by themselves.
class EmptyOutputComponent : public OutputComponent {
public:
    explicit EmptyOutputComponent(BaseConstruction& construction) : OutputComponent(construction) {}
    void onSubLogicFrame() override {}
    bool hasFrameStep() const override { return false; }
    int32_t countOnlyFramesAhead() const override { return INT32_MAX; }
    int64_t calculateModifiedOutputGain(int64_t baseValue, int32_t, int32_t) override { return baseValue; }
    int64_t calculateModifiedOutputCost(int64_t baseValue, int32_t, int32_t) override { return baseValue; }
    std::unique_ptr<OutputComponent> copyFor(BaseConstruction& owner, GameplayCopy&) const override {
        return copyAs<EmptyOutputComponent>(owner);
    }
};
