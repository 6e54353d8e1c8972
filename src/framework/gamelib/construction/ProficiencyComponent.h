#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BaseConstruction;
class GameplayCopy;

// Proficiency, 0 to maxProficiency: full proficiency is needed for upgrades and can promote the
// construction into another kind; below 0 (only after an upgrade or from a save) it can demote.
class ProficiencyComponent {
public:
    explicit ProficiencyComponent(BaseConstruction& construction) : construction(&construction) {}
    virtual ~ProficiencyComponent() = default;

    virtual void onSubLogicFrame() = 0;
    // False when onSubLogicFrame never does anything, so the frame walk may pass it by.
    virtual bool hasFrameStep() const { return true; }
    // How many of the next frame steps would do nothing but advance this component's own
    // counters (0: the next one may act), and advancing them as that many steps would. The frame
    // walk passes a construction by for as many steps as both its components promise.
    virtual int32_t countOnlyFramesAhead() const { return 0; }
    virtual void countFrames(int32_t frames) { (void)frames; }
    virtual void afterUpgrade() = 0;
    // A copy for the copy of its construction in a snapshot of the running game: every field as it
    // is now. A game's component that does not copy itself cannot be forecast: an error naming it.
    virtual std::unique_ptr<ProficiencyComponent> copyFor(BaseConstruction& owner, GameplayCopy& copy) const;
    // One line per field the component's future depends on, for comparing two games.
    virtual void describeState(std::vector<std::string>& lines) const;

    std::string getProficiencyDescroption() const;
    bool canPromote() const;
    bool canDemote() const;
    // Promotion and demotion replace this construction with a fresh one of the other kind at
    // the start of the next logic frame.
    void doPromote();
    void doDemote();
    // Limited to 0..maxProficiency.
    void changeProficiency(int32_t delta);
    void cleanProficiency();
    // Promotion wins over demotion.
    void checkAutoPromoteDemote();
    bool isMaxProficiency() const;

    int32_t maxProficiency = 100;
    std::optional<std::string> promoteConstructionPrototypeId;
    std::optional<std::string> demoteConstructionPrototypeId;

protected:
    // The component as it is, for `owner`: T's own copy with the owner replaced.
    template <class T>
    std::unique_ptr<ProficiencyComponent> copyAs(BaseConstruction& owner) const {
        std::unique_ptr<ProficiencyComponent> copied = std::make_unique<T>(static_cast<const T&>(*this));
        copied->construction = &owner;
        return copied;
    }

    // Replaced only in a copy, which belongs to the copy of the construction.
    BaseConstruction* construction;

private:
    void replaceWith(const std::string& prototypeId);
};

// Changes proficiency on a timer of AUTO_PROFICIENCY_SECOND_MAX seconds; the game's subclass
// decides what one step does. The timer is not saved.
class BaseAutoProficiencyComponent : public ProficiencyComponent {
public:
    BaseAutoProficiencyComponent(BaseConstruction& construction, std::optional<int32_t> second,
                                 std::optional<int32_t> upgradeLostProficiency)
        : ProficiencyComponent(construction),
          upgradeLostProficiency(upgradeLostProficiency),
          AUTO_PROFICIENCY_SECOND_MAX(second) {}

    void onSubLogicFrame() override;
    int32_t countOnlyFramesAhead() const override;
    void countFrames(int32_t frames) override;
    // Loses upgradeLostProficiency, without a lower limit.
    void afterUpgrade() override;
    virtual void tryProficiencyOnce() = 0;
    void describeState(std::vector<std::string>& lines) const override;

protected:
    const std::optional<int32_t> upgradeLostProficiency;
    int32_t autoProficiencyProgress = 0;
    const std::optional<int32_t> AUTO_PROFICIENCY_SECOND_MAX;
};

// Proficiency that never changes by itself.
class ConstProficiencyComponent : public ProficiencyComponent {
public:
    explicit ConstProficiencyComponent(BaseConstruction& construction) : ProficiencyComponent(construction) {}
    void onSubLogicFrame() override {}
    bool hasFrameStep() const override { return false; }
    int32_t countOnlyFramesAhead() const override { return INT32_MAX; }
    void afterUpgrade() override {}
    std::unique_ptr<ProficiencyComponent> copyFor(BaseConstruction& owner, GameplayCopy&) const override {
        return copyAs<ConstProficiencyComponent>(owner);
    }
};
