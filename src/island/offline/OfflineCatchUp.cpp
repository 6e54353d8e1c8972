/*
 * Measures what a catch-up changes by taking a snapshot before it and subtracting that snapshot
 * afterwards. The constructor records the resource amounts, the actor tally and the number of
 * unlocked achievements, and prepares a run whose callback feeds the statistics. report() reads
 * the same live objects again, so its differences are complete only after the run has finished.
 */
#include "offline/OfflineCatchUp.h"

#include <iterator>

#include "gamelib/offline/AwayTime.h"

// context must stay declared before unlockedBefore and run_, which read through it while the
// members are initialised in declaration order.
OfflineCatchUp::OfflineCatchUp(IdleGameplayExport& gameplay, IslandStatistics& statistics, int64_t seconds,
                               CatchUpRun::SteadyNow now)
    : context(gameplay.gameplayContext.get()),
      statistics(&statistics),
      seconds(seconds),
      tallyBefore(statistics.tally()),
      unlockedBefore(context->achievementManager->unlockedAchievementIds.size()),
      run_(gameplay, seconds * context->LOGIC_FRAME_PER_SECOND, std::move(now),
           [stats = &statistics] { stats->onLogicFrame(); }) {
    for (const std::string& resource : IslandStatistics::sampledResources())
        amountsBefore.push_back(context->storageManager->getResourceNumOrZero(resource));
}

AwayReport OfflineCatchUp::report() const {
    AwayReport report;
    report.seconds = seconds;
    report.capped = seconds >= AwayTime::MAX_AWAY_SECONDS;
    const std::vector<std::string>& resources = IslandStatistics::sampledResources();
    // Amounts pair with names by index: 500 before and 620 now gives 120, and a net loss comes out
    // negative.
    for (std::size_t i = 0; i < resources.size(); ++i) {
        report.resourceChanges.emplace_back(
            resources[i], context->storageManager->getResourceNumOrZero(resources[i]) - amountsBefore[i]);
    }
    report.actors = statistics->tally() - tallyBefore;
    const auto& unlocked = context->achievementManager->unlockedAchievementIds;
    std::size_t index = 0;
    const AchievementInfoPackage info = context->achievementManager->getAchievementInfoPackage();
    for (const std::string& id : unlocked) {
        // With 3 unlocked before and 5 now, indexes 0 to 2 are skipped and 3 and 4 are reported.
        if (index++ < unlockedBefore) continue;
        report.unlockedAchievements.push_back(id);
        for (const AbstractAchievement* achievement : info.allAchievementList) {
            if (achievement->id == id) report.unlockedAchievementNames.push_back(achievement->name);
        }
    }
    return report;
}
