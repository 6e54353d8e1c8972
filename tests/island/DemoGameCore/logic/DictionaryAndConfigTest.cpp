/*
 * Pins the texts and tables that the island hands to the shared game library. The dictionary turns
 * a language and an id into a name, a description or a list of screen texts, and the config lists
 * which ids appear where and in what order. Most tests build these two objects alone and compare
 * whole tables. Two go through the Island fixture instead, to show that a placed construction
 * takes its texts from the dictionary and that the construction manager answers from the config's
 * area tables. The last test fixes the literal id strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoGameCore/logic/DemoChildGameConfig.h"
#include "DemoGameCore/logic/DemoGameDictionary.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/IslandFixture.h"

namespace {

using Kind = ConstructionPrototypeId;
using Texts = std::vector<std::string>;

// An id without an entry gives a placeholder that depends on the language, "[dic lost]" in English
// and "口口" in Chinese. ORGANIZATION is a real kind with no name, so it gets the placeholder too.
// The match is exact: ENUM_CSTR@small_tree does not find SMALL_TREE.
TEST(Dictionary, ShowNamesAndTheirFallbacks) {
    const struct {
        std::string id;
        std::string english, chinese;
    } cases[] = {
        {Kind::SMALL_TREE, "small forest", "小树"},
        {Kind::SMALL_FACTORY, "small factory", "小工厂"},
        {Kind::MID_FACTORY, "medium factory", "中工厂"},
        {Kind::BIG_FACTORY, "large factory", "大工厂"},
        {Kind::DIRT, "construction land", "土"},
        {Kind::DESERT, "desert", "沙漠"},
        {Kind::LAKE, "lake", "湖"},
        {Kind::RUBBISH, "wasteland", "垃圾堆"},
        {Kind::GOVERNMENT, "government", "政府"},
        {Kind::ORGANIZATION, "[dic lost]", "口口"},
        {"ENUM_CSTR@small_tree", "[dic lost]", "口口"},
        {"", "[dic lost]", "口口"},
    };
    DemoGameDictionary dictionary;
    for (const auto& c : cases) {
        EXPECT_EQ(dictionary.constructionPrototypeIdToShowName(Language::EN, c.id), c.english) << c.id;
        EXPECT_EQ(dictionary.constructionPrototypeIdToShowName(Language::CN, c.id), c.chinese) << c.id;
    }
}

TEST(Dictionary, DetailTexts) {
    DemoGameDictionary dictionary;
    const std::string factoryEn =
        "The factory produces money and carbon dioxide. Adjacent factories can increase work efficiency "
        "faster.";
    const std::string factoryCn = "产出金钱和二氧化碳。相邻的工厂能更快提高工作效率。";
    // The three factory sizes share one description in each language.
    for (const std::string& kind : {Kind::SMALL_FACTORY, Kind::MID_FACTORY, Kind::BIG_FACTORY}) {
        EXPECT_EQ(dictionary.constructionPrototypeIdToDetailDescroptionConstPart(Language::EN, kind),
                  factoryEn);
        EXPECT_EQ(dictionary.constructionPrototypeIdToDetailDescroptionConstPart(Language::CN, kind),
                  factoryCn);
    }
    EXPECT_EQ(
        dictionary.constructionPrototypeIdToDetailDescroptionConstPart(Language::EN, Kind::SMALL_TREE),
        "The forest consumes carbon dioxide and produce wood. Adjacent forests can increase work efficiency "
        "faster.");
    EXPECT_EQ(dictionary.constructionPrototypeIdToDetailDescroptionConstPart(Language::CN, Kind::LAKE),
              "能提高周围森林和工厂的工作效率。自身干涸度受周围森林和工厂影响，干涸度满时变为荒地。");
    EXPECT_EQ(dictionary.constructionPrototypeIdToDetailDescroptionConstPart(Language::EN, Kind::RUBBISH),
              "Turned into construction land after clearing.");
    EXPECT_EQ(dictionary.constructionPrototypeIdToDetailDescroptionConstPart(Language::CN, Kind::DIRT),
              "可以建设森林或工厂。");
    for (Language language : {Language::EN, Language::CN}) {
        EXPECT_EQ(dictionary.constructionPrototypeIdToDetailDescroptionConstPart(language, Kind::GOVERNMENT),
                  "TODO");
        EXPECT_EQ(
            dictionary.constructionPrototypeIdToDetailDescroptionConstPart(language, Kind::ORGANIZATION),
            "[dic lost]");
        // The trailing space is part of the id and is not trimmed, so this is not the lake.
        EXPECT_EQ(dictionary.constructionPrototypeIdToDetailDescroptionConstPart(language, "ENUM_CSTR@LAKE "),
                  "[dic lost]");
    }
}

// The lists carry no keys, so a text is known only by its position. Both languages must keep the
// same length and order: "Quit" and "退出" are both at index 5 of the menu list.
TEST(Dictionary, ScreenTextLists) {
    DemoGameDictionary dictionary;
    EXPECT_EQ(
        dictionary.getMemuScreenTexts(Language::EN),
        (Texts{"Verdalo Island", "New Game", "Continue", "Language", "Take effect after restart", "Quit"}));
    EXPECT_EQ(dictionary.getMemuScreenTexts(Language::CN),
              (Texts{"绿岛", "新游戏", "继续游戏", "语言", "重启后生效", "退出"}));
    EXPECT_EQ(dictionary.getPlayScreenTexts(Language::EN), (Texts{"Build", "Build cost"}));
    EXPECT_EQ(dictionary.getPlayScreenTexts(Language::CN), (Texts{"购买", "购买费用"}));
    // The space that ends "Quest: " and "Completed: " belongs to the text; the Chinese entries end
    // in a full-width colon and have none.
    EXPECT_EQ(dictionary.getAchievementTexts(Language::EN), (Texts{"Quest: ", "Completed: ", "back"}));
    EXPECT_EQ(dictionary.getAchievementTexts(Language::CN), (Texts{"当前任务：", "已完成：", "回到游戏"}));
    EXPECT_EQ(dictionary.getStageSelectMaskBoardTexts(Language::EN),
              (Texts{"Back", "Stage1", "Stage2", "Stage3"}));
    EXPECT_EQ(dictionary.getStageSelectMaskBoardTexts(Language::CN),
              (Texts{"返回", "关卡1", "关卡2", "关卡3"}));
    // Each language is named in its own script, whichever language is currently set.
    EXPECT_EQ(dictionary.getLanguageShowNameMap(),
              (OrderedMap<Language, std::string>{{Language::CN, "中文"}, {Language::EN, "English"}}));
}

// The language given to the fixture decides the texts a construction gets when it is placed. Its
// name is also the tag of its log lines, so a changed dictionary name changes the log as well.
TEST(Dictionary, NamesBecomeConstructionNamesAndLogTags) {
    Island island(Language::CN);
    auto factory = island.place(Kind::BIG_FACTORY, GridPosition(0, 0));
    EXPECT_EQ(factory->name, "大工厂");
    EXPECT_EQ(factory->detailDescroptionConstPart, "产出金钱和二氧化碳。相邻的工厂能更快提高工作效率。");
    factory->proficiencyComponent->cleanProficiency();
    // Exactly one line: the call above writes it, and placing the factory must not have written
    // another.
    EXPECT_EQ(island.frontend.count("大工厂", "cleanProficiency"), 1);
}

// Two tables for the same area: the first lists kinds whose constructions can be controlled, the
// second those offered for building. All ten kinds are in the first, only the small forest and the
// small factory in the second.
TEST(GameConfig, AreasOfferAllKindsForControlButOnlyTwoForBuilding) {
    DemoChildGameConfig config;
    const Texts all = {Kind::SMALL_TREE, Kind::SMALL_FACTORY, Kind::MID_FACTORY, Kind::BIG_FACTORY,
                       Kind::DESERT,     Kind::DIRT,          Kind::RUBBISH,     Kind::LAKE,
                       Kind::GOVERNMENT, Kind::ORGANIZATION};
    EXPECT_EQ(config.areaControlableConstructionVMPrototypeIds,
              (AreaPrototypeIdMap{{GameArea::AREA_SINGLE, all}}));
    EXPECT_EQ(config.areaControlableConstructionPrototypeVMPrototypeIds,
              (AreaPrototypeIdMap{{GameArea::AREA_SINGLE, Texts{Kind::SMALL_TREE, Kind::SMALL_FACTORY}}}));
    // The island leaves these three tables empty, so an entry added to one of them fails here.
    EXPECT_TRUE(config.areaShowEntityByOwnAmountConstructionPrototypeIds.empty());
    EXPECT_TRUE(config.areaShowEntityByOwnAmountResourceIds.empty());
    EXPECT_TRUE(config.areaShowEntityByChangeAmountResourceIds.empty());
    EXPECT_EQ(config.screenIdToFilePathMap,
              (OrderedMap<std::string, std::string>{{"DemoMenuScreen", "audio/Loop-Menu.wav"},
                                                    {"DemoPlayScreen", "audio/relax.wav"}}));
}

// The order is chosen by hand and follows neither name nor number: COIN_AMOUNT_2 is at index 10,
// while COIN_AMOUNT_1 comes last at index 19. Sorting the list would break it.
TEST(GameConfig, TwentyAchievementsInPresentationOrder) {
    using Id = VerdaloAchievementId;
    DemoChildGameConfig config;
    EXPECT_EQ(config.achievementPrototypeIds,
              (Texts{Id::SMALL_FACTORY_1, Id::SMALL_FACTORY_2, Id::SMALL_FACTORY_3, Id::SMALL_FOREST_1,
                     Id::SMALL_FOREST_2,  Id::SMALL_FOREST_3,  Id::BIG_FACTORY_1,   Id::BIG_FACTORY_2,
                     Id::BIG_FACTORY_3,   Id::BIG_FACTORY_4,   Id::COIN_AMOUNT_2,   Id::COIN_AMOUNT_3,
                     Id::FOREST_CUT_2,    Id::FOREST_CUT_3,    Id::MID_FACTORY_1,   Id::MID_FACTORY_2,
                     Id::GOV_REWARD_1,    Id::GOV_PUNISH_1,    Id::FOREST_CUT_1,    Id::COIN_AMOUNT_1}));
    EXPECT_EQ(config.achievementPrototypeIds.size(), 20u);
    // The comparison above uses the same constants as its expectation, so a changed string could
    // pass it unnoticed; these two lines check the literal text.
    EXPECT_EQ(config.achievementPrototypeIds[18], "ENUM_ACHI@FOREST_CUT_1");
    EXPECT_EQ(config.achievementPrototypeIds[19], "ENUM_ACHI@COIN_AMOUNT_1");
}

TEST(GameConfig, TheConstructionManagerUsesTheAreaTables) {
    Island island;
    const Texts kinds = {Kind::SMALL_TREE, Kind::SMALL_FACTORY, Kind::MID_FACTORY, Kind::BIG_FACTORY,
                         Kind::DESERT,     Kind::DIRT,          Kind::RUBBISH,     Kind::LAKE,
                         Kind::GOVERNMENT, Kind::ORGANIZATION};
    // Puts one construction of each kind on its own cell, from (0,0) to (9,0), so the count of 10
    // below shows that no kind is left out.
    for (std::size_t i = 0; i < kinds.size(); ++i)
        island.place(kinds[i], GridPosition(static_cast<int32_t>(i), 0));
    EXPECT_EQ(island.constructions().getAreaControlableConstructionsOrEmpty(GameArea::AREA_SINGLE).size(),
              10u);
    // An area that is not in the tables gives an empty result and does not throw.
    EXPECT_TRUE(island.constructions().getAreaControlableConstructionsOrEmpty("ENUM_AREA@OTHER").empty());
    Texts offered;
    for (auto* prototype :
         island.constructions().getAreaShownConstructionPrototypesOrEmpty(GameArea::AREA_SINGLE)) {
        offered.push_back(prototype->prototypeId);
    }
    // The order matters too: the manager offers the kinds in the order the config lists them.
    EXPECT_EQ(offered, (Texts{Kind::SMALL_TREE, Kind::SMALL_FACTORY}));
    EXPECT_TRUE(island.constructions().getAreaShownConstructionPrototypesOrEmpty("ENUM_AREA@OTHER").empty());
}

// Prototype ids are written into save files as these strings, so a renamed one would no longer
// match the saves already made. Being defined does not mean being listed: FLAG_CUT_FOREST is
// absent from the show order, and PEO_PUNISH_1 is not among the config's twenty achievements.
TEST(Identifiers, SpotChecksOfTheSavedStrings) {
    EXPECT_EQ(ConstructionPrototypeId::SMALL_TREE, "ENUM_CSTR@SMALL_TREE");
    EXPECT_EQ(ConstructionPrototypeId::ORGANIZATION, "ENUM_CSTR@ORGANIZATION");
    EXPECT_EQ(ResourceType::FLAG_CUT_FOREST, "ENUM_RESC@FLAG_CUT_FOREST");
    EXPECT_EQ(ResourceType::VALUES_FOR_SHOW_ORDER,
              (Texts{"ENUM_RESC@COIN", "ENUM_RESC@WOOD", "ENUM_RESC@CARBON"}));
    EXPECT_EQ(GameArea::values, Texts{"ENUM_AREA@AREA_SINGLE"});
    EXPECT_EQ(BuffId::WIN, "ENUM_BUFR@WIN");
    EXPECT_EQ(StageId::STAGE_3, "STAGEID_3");
    EXPECT_EQ(VerdaloAchievementId::PEO_PUNISH_1, "ENUM_ACHI@PEO_PUNISH_1");
}

}  // namespace
