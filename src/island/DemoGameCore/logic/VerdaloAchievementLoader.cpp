/*
 * Builds the achievements of the island from a table of texts and a fixed list of conditions and
 * coin awards. getProviderMap fetches the table for the language and passes it to two helpers, one
 * for owned constructions and one for held resources. Each helper looks up the texts by
 * achievement id, creates the achievement and stores it in the map under that id. An id without
 * its three texts stops the whole load with an exception.
 */
#include "DemoGameCore/logic/VerdaloAchievementLoader.h"

#include <memory>
#include <stdexcept>

#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/OwnResourceAchievement.h"

namespace {
using Texts = std::vector<std::string>;

// Every construction condition asks for level 1 or more, which every construction has.
constexpr int32_t ANY_LEVEL = 1;

// Makes a condition on a single construction kind: own(SMALL_FACTORY, 3) asks for three small
// factories of level 1 or more.
ConstructionRequirementMap own(const std::string& prototypeId, int32_t count) {
    return ConstructionRequirementMap{{prototypeId, ConstructionRequirement(count, ANY_LEVEL)}};
}

// Makes a condition on a single resource. Flags count as resources too, so events such as fines or
// cut forests are tested in the same way as coins.
ResourcePairs hold(const std::string& resourceType, int64_t amount) {
    return ResourcePairs{ResourcePair(resourceType, amount)};
}

AwardResourceMap coins(int64_t amount) {
    return AwardResourceMap{{ResourceType::COIN, amount}};
}

// Checks for exactly three strings so that the callers may index 0 to 2 without further tests. The
// returned reference points into the table and is valid only as long as the table is.
const Texts& textsOf(const AchievementTextTable& table, const std::string& id) {
    const Texts* texts = table.findValue(id);
    if (texts == nullptr || texts->size() != 3) throw std::logic_error("achievement " + id + " has no texts");
    return *texts;
}
}  // namespace

AchievementTextTable VerdaloAchievementLoader::textTable(Language language) {
    return AchievementTexts::table(language);
}

AchievementMap VerdaloAchievementLoader::getProviderMap(Language language) {
    using Id = VerdaloAchievementId;
    using Kind = ConstructionPrototypeId;
    // The helpers read from this table during the calls below, so it has to stay alive until the
    // last achievement is added.
    const AchievementTextTable& texts = AchievementTexts::table(language);
    AchievementMap map;
    // An entry needs an id of its own, because insertOrAssign replaces an earlier achievement with
    // the same id, and that id must also have texts in both languages.
    quickAddOwnConstructionAchievement(map, Id::SMALL_FACTORY_1, texts, own(Kind::SMALL_FACTORY, 1),
                                       coins(100));
    quickAddOwnConstructionAchievement(map, Id::SMALL_FACTORY_2, texts, own(Kind::SMALL_FACTORY, 3),
                                       coins(300));
    quickAddOwnConstructionAchievement(map, Id::SMALL_FACTORY_3, texts, own(Kind::SMALL_FACTORY, 5),
                                       coins(500));
    quickAddOwnConstructionAchievement(map, Id::MID_FACTORY_1, texts, own(Kind::MID_FACTORY, 1), coins(500));
    quickAddOwnConstructionAchievement(map, Id::MID_FACTORY_2, texts, own(Kind::MID_FACTORY, 3), coins(500));
    quickAddOwnConstructionAchievement(map, Id::BIG_FACTORY_1, texts, own(Kind::BIG_FACTORY, 1), coins(500));
    quickAddOwnConstructionAchievement(map, Id::BIG_FACTORY_2, texts, own(Kind::BIG_FACTORY, 5), coins(500));
    // Counts medium factories, as its description says.
    quickAddOwnConstructionAchievement(map, Id::BIG_FACTORY_3, texts, own(Kind::MID_FACTORY, 7), coins(500));
    quickAddOwnConstructionAchievement(map, Id::BIG_FACTORY_4, texts, own(Kind::BIG_FACTORY, 10), coins(500));
    // The forest goals count standing small trees, while the FOREST_CUT goals further down count
    // the flags gained by cutting them.
    quickAddOwnConstructionAchievement(map, Id::SMALL_FOREST_1, texts, own(Kind::SMALL_TREE, 3), coins(100));
    quickAddOwnConstructionAchievement(map, Id::SMALL_FOREST_2, texts, own(Kind::SMALL_TREE, 7), coins(300));
    quickAddOwnConstructionAchievement(map, Id::SMALL_FOREST_3, texts, own(Kind::SMALL_TREE, 20), coins(300));
    // The government goals look at flag resources and not at coins, so the size of a reward or
    // fine plays no part here.
    quickAddOwnResourceAchievement(map, Id::GOV_REWARD_1, texts, hold(ResourceType::FLAG_GOV_REWARD, 3),
                                   coins(300));
    quickAddOwnResourceAchievement(map, Id::GOV_PUNISH_1, texts, hold(ResourceType::FLAG_GOV_PUNISH, 1),
                                   coins(1000));
    quickAddOwnResourceAchievement(map, Id::FOREST_CUT_1, texts, hold(ResourceType::FLAG_CUT_FOREST, 1),
                                   coins(100));
    // A small tree gives one flag per cut, so the goal of 20 takes 20 cuts and the next one 200.
    quickAddOwnResourceAchievement(map, Id::FOREST_CUT_2, texts, hold(ResourceType::FLAG_CUT_FOREST, 20),
                                   coins(100));
    quickAddOwnResourceAchievement(map, Id::FOREST_CUT_3, texts, hold(ResourceType::FLAG_CUT_FOREST, 200),
                                   coins(100));
    // The three coin goals rise from 5000 to 1000000, but each awards the same 100 coins.
    quickAddOwnResourceAchievement(map, Id::COIN_AMOUNT_1, texts, hold(ResourceType::COIN, 5000), coins(100));
    quickAddOwnResourceAchievement(map, Id::COIN_AMOUNT_2, texts, hold(ResourceType::COIN, 100000),
                                   coins(100));
    quickAddOwnResourceAchievement(map, Id::COIN_AMOUNT_3, texts, hold(ResourceType::COIN, 1000000),
                                   coins(100));
    return map;
}

// Takes the condition and the award by value and moves them into the achievement, so callers can
// pass temporaries.
void VerdaloAchievementLoader::quickAddOwnConstructionAchievement(AchievementMap& map, const std::string& id,
                                                                  const AchievementTextTable& texts,
                                                                  ConstructionRequirementMap requireds,
                                                                  AwardResourceMap award) {
    // The lookup comes before the insertion, so a missing text throws before this id enters the
    // map.
    const Texts& t = textsOf(texts, id);
    map.insertOrAssign(id, std::make_unique<OwnConstructionAchievement>(
                               id, t[0], t[1], t[2], std::move(requireds), std::move(award)));
}

void VerdaloAchievementLoader::quickAddOwnResourceAchievement(AchievementMap& map, const std::string& id,
                                                              const AchievementTextTable& texts,
                                                              ResourcePairs requireds,
                                                              AwardResourceMap award) {
    const Texts& t = textsOf(texts, id);
    // The three texts are passed by position; their order in the table has to match the
    // constructor's parameters.
    map.insertOrAssign(id, std::make_unique<OwnResourceAchievement>(id, t[0], t[1], t[2],
                                                                    std::move(requireds), std::move(award)));
}
