#include "beegarden/BeeGardenContent.h"

#include <functional>

#include "beegarden/BeeGardenIds.h"
#include "gamelib/construction/AbstractConstructionPrototype.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/OutputComponent.h"
#include "gamelib/construction/ProficiencyComponent.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/resource/StorageManager.h"

using namespace garden;

namespace {

std::string pick(Language language, const char* english, const char* chinese) {
    return language == Language::EN ? english : chinese;
}

struct KindNumbers {
    std::string id;
    ResourcePairs buy;
    ResourcePairs gain;
    ResourcePairs cost;
    int32_t seconds;
    ResourcePairs upgrade;
};

const std::vector<KindNumbers>& kindNumbers() {
    static const std::vector<KindNumbers> kinds = {
        {FLOWER_BED, {{HONEY, 10}}, {{HONEY, 1}}, {}, 1, {{HONEY, 15}}},
        {HIVE, {{HONEY, 60}}, {{HONEY, 3}, {WAX, 1}}, {}, 2, {{HONEY, 80}, {WAX, 5}}},
        {CANDLE_WORKSHOP, {{HONEY, 150}, {WAX, 20}}, {{HONEY, 30}}, {{WAX, 3}}, 3, {{HONEY, 300}, {WAX, 30}}},
    };
    return kinds;
}

// Amounts grow with the working level: level 3 makes and spends three times level 1.
class LevelOutput : public BaseAutoOutputComponent {
public:
    using BaseAutoOutputComponent::BaseAutoOutputComponent;
    int64_t calculateModifiedOutputGain(int64_t baseValue, int32_t level, int32_t) override {
        return baseValue * level;
    }
    int64_t calculateModifiedOutputCost(int64_t baseValue, int32_t level, int32_t) override {
        return baseValue * level;
    }
};

std::shared_ptr<const DescriptionPackage> descriptionFor(Language language) {
    static const auto english = std::make_shared<const DescriptionPackage>(
        DescriptionPackageBuilder()
            .button("Collect")
            .output("Uses", "Makes")
            .upgrade("Upgrade cost", "(top level)", DescriptionPackageFactory::ONLY_LEVEL_IMP)
            .destroy("Remove", "Refund", std::nullopt)
            .proficiency(DescriptionPackageFactory::ANY_EMPTY_PROFICIENCY_IMP)
            .build());
    static const auto chinese = std::make_shared<const DescriptionPackage>(
        DescriptionPackageBuilder()
            .button("收获")
            .output("消耗", "产出")
            .upgrade("升级费用", "(已满级)", DescriptionPackageFactory::CN_ONLY_LEVEL_IMP)
            .destroy("移除", "退还", std::nullopt)
            .proficiency(DescriptionPackageFactory::ANY_EMPTY_PROFICIENCY_IMP)
            .build());
    return language == Language::EN ? english : chinese;
}

class GardenKind : public AbstractConstructionPrototype {
public:
    GardenKind(const KindNumbers& numbers, Language language)
        : AbstractConstructionPrototype(numbers.id, language, ResourcePack(numbers.buy)), numbers(&numbers) {
        descriptionPackage = descriptionFor(language);
    }

    std::shared_ptr<BaseConstruction> getInstance(const GridPosition& position) override {
        auto c = std::make_shared<BaseConstruction>(prototypeId, prototypeId + "_" + std::to_string(++made));
        c->descriptionPackage = descriptionPackage;
        c->saveData = ConstructionSaveData(prototypeId, 1, 1, 100, position);
        c->levelComponent = std::make_unique<LevelComponent>(*c, false);
        auto output = std::make_unique<LevelOutput>(*c);
        output->autoOutputSecondCountMax = numbers->seconds;
        output->outputGainPack = ResourcePack(numbers->gain);
        if (!numbers->cost.empty()) output->outputCostPack = ResourcePack(numbers->cost);
        c->outputComponent = std::move(output);
        c->proficiencyComponent = std::make_unique<ConstProficiencyComponent>(*c);
        c->upgradeComponent = std::make_unique<UpgradeComponent>(*c);
        c->upgradeComponent->upgradeCostPack = ResourcePack(numbers->upgrade);
        c->existenceComponent = std::make_unique<ExistenceComponent>(*c);
        c->existenceComponent->destoryCostPack = ResourcePack();
        // Removing gives the building cost back, so a garden can always be built again.
        c->existenceComponent->destoryGainPack = ResourcePack(numbers->buy);
        c->existenceComponent->allowAnyProficiencyDestory = true;
        return c;
    }

private:
    const KindNumbers* numbers;
    // Ids only need to differ within a run: loading gives every construction a new one.
    int64_t made = 0;
};

using GoalCheck = std::function<bool(IdleGameplayContext&)>;

class GardenGoal : public AbstractAchievement {
public:
    GardenGoal(std::string id, std::string name, std::string description, std::string congratulation,
               std::optional<AwardResourceMap> award, GoalCheck check)
        : AbstractAchievement(std::move(id), std::move(name), std::move(description),
                              std::move(congratulation), std::move(award)),
          check(std::move(check)) {}
    bool checkUnloack() override { return check(*gameplayContext); }

private:
    GoalCheck check;
};

int32_t owned(IdleGameplayContext& context, const std::string& kind) {
    return context.constructionManager->countConstructionsOfPrototype(kind);
}

}  // namespace

ConstructionPrototypeMap BeeGardenConstructionsLoader::getProviderMap(Language language) {
    ConstructionPrototypeMap map;
    for (const KindNumbers& numbers : kindNumbers())
        map.insertOrAssign(numbers.id, std::make_unique<GardenKind>(numbers, language));
    return map;
}

AchievementMap BeeGardenAchievementsLoader::getProviderMap(Language language) {
    const bool en = language == Language::EN;
    AchievementMap map;
    const auto add = [&map](const std::string& id, std::string name, std::string description,
                            std::string congratulation, std::optional<AwardResourceMap> award,
                            GoalCheck check) {
        map.insertOrAssign(
            id, std::make_unique<GardenGoal>(id, std::move(name), std::move(description),
                                             std::move(congratulation), std::move(award), std::move(check)));
    };
    add(FIRST_HIVE, en ? "First hive" : "第一个蜂巢", en ? "Build a hive." : "建一个蜂巢。",
        en ? "The bees have moved in! Here are 20 honey." : "蜜蜂搬进来了！奖励20蜂蜜。",
        AwardResourceMap{{HONEY, 20}}, [](IdleGameplayContext& c) { return owned(c, HIVE) >= 1; });
    add(FULL_JAR, en ? "Full jar" : "满满一罐", en ? "Hold 500 honey." : "拥有500蜂蜜。",
        en ? "A full jar of honey. Here are 10 wax." : "满满一罐蜂蜜！奖励10蜂蜡。",
        AwardResourceMap{{WAX, 10}},
        [](IdleGameplayContext& c) { return c.storageManager->getResourceNumOrZero(HONEY) >= 500; });
    add(CANDLE_LIGHT, en ? "Candle light" : "烛光", en ? "Build a candle workshop." : "建一个蜡烛作坊。",
        en ? "Candles light up the garden." : "烛光照亮了花园。", std::nullopt,
        [](IdleGameplayContext& c) { return owned(c, CANDLE_WORKSHOP) >= 1; });
    add(BUSY_GARDEN, en ? "Busy garden" : "热闹的花园", en ? "Have six buildings." : "拥有六座建筑。",
        en ? "The garden is buzzing." : "花园里嗡嗡作响。", std::nullopt, [](IdleGameplayContext& c) {
            return c.constructionManager->countConstructions([](const BaseConstruction&) { return true; }) >=
                   6;
        });
    return map;
}

std::string BeeGardenDictionary::constructionPrototypeIdToShowName(Language language, const std::string& id) {
    if (id == FLOWER_BED) return pick(language, "Flower bed", "花圃");
    if (id == HIVE) return pick(language, "Hive", "蜂巢");
    if (id == CANDLE_WORKSHOP) return pick(language, "Candle shop", "蜡烛作坊");
    return id;
}

std::string BeeGardenDictionary::constructionPrototypeIdToDetailDescroptionConstPart(Language language,
                                                                                     const std::string& id) {
    if (id == FLOWER_BED) return pick(language, "Flowers give the bees nectar.", "花朵为蜜蜂提供花蜜。");
    if (id == HIVE) return pick(language, "Bees make honey and wax.", "蜜蜂酿蜜产蜡。");
    if (id == CANDLE_WORKSHOP)
        return pick(language, "Turns wax into candles sold for honey.", "把蜂蜡做成蜡烛换蜂蜜。");
    return id;
}

std::vector<std::string> BeeGardenDictionary::getMemuScreenTexts(Language language) {
    if (language == Language::EN)
        return {"Bee Garden", "New Game", "Continue", "Language", "Takes effect after restart"};
    return {"蜜蜂花园", "新游戏", "继续游戏", "语言", "重启后生效"};
}

std::vector<std::string> BeeGardenDictionary::getPlayScreenTexts(Language language) {
    if (language == Language::EN) return {"Build", "Build cost", "Save & exit"};
    return {"建造", "建造费用", "保存并退出"};
}

std::vector<std::string> BeeGardenDictionary::getAchievementTexts(Language language) {
    if (language == Language::EN) return {"Goal: ", "Done: ", "back"};
    return {"目标：", "已完成：", "返回"};
}

OrderedMap<Language, std::string> BeeGardenDictionary::getLanguageShowNameMap() {
    return OrderedMap<Language, std::string>{{Language::EN, "English"}, {Language::CN, "中文"}};
}

std::vector<std::string> BeeGardenDictionary::getStageSelectMaskBoardTexts(Language language) {
    if (language == Language::EN) return {"Back", "Garden"};
    return {"返回", "花园"};
}

BeeGardenConfig::BeeGardenConfig() {
    areaControlableConstructionVMPrototypeIds.insertOrAssign(MEADOW, KINDS);
    areaControlableConstructionPrototypeVMPrototypeIds.insertOrAssign(MEADOW, KINDS);
    achievementPrototypeIds = ACHIEVEMENTS;
}
