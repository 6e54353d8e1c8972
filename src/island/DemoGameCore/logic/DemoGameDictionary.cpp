/*
 * Answers text lookups by comparing ids or by returning fixed lists, with the language choice made
 * in the pick helpers for nearly all of them. Lists carry no keys, so a caller can tell their
 * entries apart only by position, and both languages must keep the same order and length. Unknown
 * ids never throw: they give a visible marker or, for resources, the id itself.
 */
#include "DemoGameCore/logic/DemoGameDictionary.h"

#include "DemoGameCore/logic/Identifiers.h"
#include "gamelib/context/GameLanguages.h"

namespace {
// Shown in place of a missing text, so that a gap is noticed on the screen instead of leaving it
// blank.
const char* const LOST = "[dic lost]";
const char* const CN_NAME_LOST = "口口";

// Both lists are built by the caller and passed by value; the chosen one is moved out and the
// other is dropped. Braced lists of two or more literals select this overload, because they cannot
// initialise a const char*.
std::vector<std::string> pick(Language language, std::vector<std::string> english,
                              std::vector<std::string> chinese) {
    // Only EN is tested, so any other language value gets the Chinese texts.
    return language == Language::EN ? std::move(english) : std::move(chinese);
}

std::string pick(Language language, const char* english, const char* chinese) {
    return language == Language::EN ? english : chinese;
}
}  // namespace

// The comparisons run from top to bottom and the first match returns, so a new kind needs its own
// line before the final fallback.
std::string DemoGameDictionary::constructionPrototypeIdToShowName(Language language,
                                                                  const std::string& prototypeId) {
    using Id = ConstructionPrototypeId;
    if (prototypeId == Id::SMALL_TREE) return pick(language, "small forest", "小树");
    if (prototypeId == Id::SMALL_FACTORY) return pick(language, "small factory", "小工厂");
    if (prototypeId == Id::MID_FACTORY) return pick(language, "medium factory", "中工厂");
    if (prototypeId == Id::BIG_FACTORY) return pick(language, "large factory", "大工厂");
    if (prototypeId == Id::DIRT) return pick(language, "construction land", "土");
    if (prototypeId == Id::DESERT) return pick(language, "desert", "沙漠");
    if (prototypeId == Id::LAKE) return pick(language, "lake", "湖");
    if (prototypeId == Id::RUBBISH) return pick(language, "wasteland", "垃圾堆");
    if (prototypeId == Id::GOVERNMENT) return pick(language, "government", "政府");
    // The organization has no name of its own.
    return pick(language, LOST, CN_NAME_LOST);
}

// Looks up the fixed part of a kind's description in the same way as the names. Kinds that follow
// the same rules share one text.
std::string DemoGameDictionary::constructionPrototypeIdToDetailDescroptionConstPart(
    Language language, const std::string& prototypeId) {
    using Id = ConstructionPrototypeId;
    if (prototypeId == Id::SMALL_TREE) {
        return pick(language,
                    "The forest consumes carbon dioxide and produce wood. Adjacent forests can increase work "
                    "efficiency faster.",
                    "消耗二氧化碳，产出木头。相邻的森林能更快提高工作效率。");
    }
    // All three factory sizes get one text, as they differ in numbers and not in behaviour
    // described here.
    if (prototypeId == Id::SMALL_FACTORY || prototypeId == Id::MID_FACTORY ||
        prototypeId == Id::BIG_FACTORY) {
        return pick(language,
                    "The factory produces money and carbon dioxide. Adjacent factories can increase work "
                    "efficiency faster.",
                    "产出金钱和二氧化碳。相邻的工厂能更快提高工作效率。");
    }
    if (prototypeId == Id::DIRT)
        return pick(language, "Forests or factories can be built.", "可以建设森林或工厂。");
    if (prototypeId == Id::DESERT) {
        return pick(
            language,
            "The reclamation progress is affected by the surrounding constructions, and when the progress "
            "is full, it becomes a construction land.",
            "自身土壤化进度受周围森林和工厂影响，土壤化进度满时变为建设用地。");
    }
    if (prototypeId == Id::LAKE) {
        return pick(
            language,
            "Can improve the working efficiency of adjacent constructions. The dryness is affected by the "
            "surrounding constructions, and when the dryness is full, it becomes a wasteland.",
            "能提高周围森林和工厂的工作效率。自身干涸度受周围森林和工厂影响，干涸度满时变为荒地。");
    }
    if (prototypeId == Id::RUBBISH) {
        return pick(language, "Turned into construction land after clearing.", "清理后变为建设用地。");
    }
    // The government never got a detail text of its own; only the framework's info board would show it.
    if (prototypeId == Id::GOVERNMENT) return "TODO";
    // Unlike the names, this marker is the same in both languages. The organization ends here too,
    // since it has no branch above.
    return LOST;
}

std::vector<std::string> DemoGameDictionary::getMemuScreenTexts(Language language) {
    // Six entries, the last being the quit label. Inserting one in the middle shifts the index of
    // those after it.
    return pick(language,
                {"Verdalo Island", "New Game", "Continue", "Language", "Take effect after restart", "Quit"},
                {"绿岛", "新游戏", "继续游戏", "语言", "重启后生效", "退出"});
}

std::vector<std::string> DemoGameDictionary::getPlayScreenTexts(Language language) {
    return pick(language, {"Build", "Build cost"}, {"购买", "购买费用"});
}

std::vector<std::string> DemoGameDictionary::getAchievementTexts(Language language) {
    // The two headings bring their own separator, a colon and a space in English and a full-width
    // colon in Chinese, so a title can be appended directly.
    return pick(language, {"Quest: ", "Completed: ", "back"}, {"当前任务：", "已完成：", "回到游戏"});
}

OrderedMap<Language, std::string> DemoGameDictionary::getLanguageShowNameMap() {
    // The names come from the framework's language table and do not depend on the current
    // language, so there is no language parameter.
    return GameLanguages::chineseAndEnglish().showNames();
}

std::vector<std::string> DemoGameDictionary::getStageSelectMaskBoardTexts(Language language) {
    // With the back label at index 0, the label of stage n stands at index n: index 2 is "Stage2".
    return pick(language, {"Back", "Stage1", "Stage2", "Stage3"}, {"返回", "关卡1", "关卡2", "关卡3"});
}

std::string DemoGameDictionary::resourceIdToShowName(Language language, const std::string& resourceId) {
    const bool english = language == Language::EN;
    if (resourceId == ResourceType::COIN) return english ? "Coins" : "金币";
    if (resourceId == ResourceType::WOOD) return english ? "Wood" : "木材";
    if (resourceId == ResourceType::CARBON) return english ? "Carbon" : "碳";
    // An unknown resource shows its raw id, not the lost marker used for constructions.
    return resourceId;
}
