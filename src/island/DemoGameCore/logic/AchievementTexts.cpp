/*
 * Supplies the name, goal and congratulation shown for an achievement in Chinese or English. Two
 * builder functions fill one table per language, keyed by achievement id, and table() builds both
 * on its first call and keeps them for the rest of the run. shown() looks an achievement up there
 * and falls back to the texts the achievement itself carries. questTextLanguage() picks the
 * language a caller can pass on to these lookups when the player may have asked for the original
 * texts. Nothing here decides whether an achievement is reached.
 */
#include "DemoGameCore/logic/AchievementTexts.h"

#include "DemoGameCore/logic/Identifiers.h"
#include "gamelib/achievement/AbstractAchievement.h"

namespace {

using Texts = std::vector<std::string>;
using Id = VerdaloAchievementId;

// Each entry must hold exactly three strings in the order name, goal, congratulation, because
// shown() reads them by position. An entry of another length compiles all the same, but shown()
// then passes over it. A new id belongs in both builders: if it is missing from one, players in
// that language see the achievement's own texts while the others see the table's.
AchievementTextTable chinese() {
    AchievementTextTable t;
    // The amounts in the goals are plain words. Changing one here changes what the player reads,
    // not the condition that is tested, so the two have to be kept in step by hand.
    t.insertOrAssign(Id::SMALL_FACTORY_1,
                     Texts{"实业开端", "建造1座初级工厂。", "人们在小岛上建立了最初的定居点."});
    t.insertOrAssign(Id::SMALL_FACTORY_2,
                     Texts{"蒸蒸日上", "拥有3座初级工厂。", "随着住民的增长，小岛的政府组织已经成型。"});
    t.insertOrAssign(Id::SMALL_FACTORY_3, Texts{"小有所成", "拥有5座初级工厂。",
                                                "随着工作坊规模的扩大，现有的经营方式也许已经过时了。"});
    t.insertOrAssign(Id::MID_FACTORY_1, Texts{"生产转型", "拥有1座中工厂。",
                                              "现在工厂不再招收临时工，失业者纷纷加入环保组织。"});
    t.insertOrAssign(
        Id::MID_FACTORY_2,
        Texts{"稳定发展", "拥有3座中工厂。",
              "工厂吸引了许多大学毕业生投递简历，HR表示，许多学生即使专业不对口也愿意进厂打工。"});
    t.insertOrAssign(Id::BIG_FACTORY_1, Texts{"更进一步", "拥有1座大工厂。",
                                              "小岛的工厂正式突破了岛外某大国的技术封锁，岛民争相庆贺。"});
    t.insertOrAssign(Id::BIG_FACTORY_2, Texts{"做大做强", "拥有5座大工厂。",
                                              "由于竞争激烈，现在大学生已经很难在工厂中得到实习岗位。"});
    t.insertOrAssign(
        Id::BIG_FACTORY_3,
        Texts{"工业革命", "拥有7座中工厂。", "现在每一座工厂都有自己的公寓、学校、医院和警局，甚至游乐场。"});
    t.insertOrAssign(
        Id::BIG_FACTORY_4,
        Texts{"未来已来", "拥有10座大工厂。",
              "在这片土地上，巨大的工业产能带来了日新月异的生活，工业的发展让环保的观念深入人心。"});
    t.insertOrAssign(Id::SMALL_FOREST_1,
                     Texts{"环保之始", "拥有3片树林。",
                           "森林茂盛的绿意给岛民们带来了生机和动力，有些岛民自发组织起了护林行动。"});
    t.insertOrAssign(Id::SMALL_FOREST_2,
                     Texts{"环保卫士", "拥有7片树林。",
                           "守林护林的职责交付到了专职守林人的手中，他们日夜巡逻防备森林火灾和盗猎。"});
    t.insertOrAssign(Id::SMALL_FOREST_3,
                     Texts{"环保先锋", "拥有20片树林。",
                           "森林已经覆盖了小岛的大片土地，环保组织向岛上的守林人组织颁发了“地球卫士奖”。"});
    // The curved quotation marks are part of the shown text and need no escape inside the literal;
    // a straight one would end it.
    t.insertOrAssign(Id::GOV_REWARD_1,
                     Texts{"低碳生活", "累计3次在低碳状态得到政府奖励。", "“绿水青山就是金山银山。”"});
    // The last two literals have no comma between them, so they join into one congratulation and
    // the entry still counts three strings. The run of spaces at the end of the first is therefore
    // shown in the middle of the sentence. A comma there would make four strings, and shown()
    // would ignore the entry.
    t.insertOrAssign(Id::GOV_PUNISH_1, Texts{"碳碳得负", "第一次在碳饱和状态得到政府惩罚。",
                                             "“政府在环境整治上的坚决意志，是捍卫小岛生态的坚实护盾。      "
                                             "宽容仅此一次，今后即便金钱罚尽，亦不姑息。”"});
    t.insertOrAssign(Id::PEO_PUNISH_1,
                     Texts{"替天行道", "第一次触发环保主义者行动。", "“先发展，后治理”，是很难行得通的。"});
    t.insertOrAssign(Id::FOREST_CUT_1, Texts{"长大成材", "第一次砍伐树木。",
                                             "“守林人第一次没有敲响警钟，因为脚下的森林注定将不复存在。”"});
    t.insertOrAssign(Id::FOREST_CUT_2, Texts{"木材产业", "累计砍伐20次树木。",
                                             "岛上的伐木工人现在聚集起来，形成了初具规模的产业。"});
    t.insertOrAssign(Id::FOREST_CUT_3, Texts{"木业大亨", "累计砍伐200次树木。",
                                             "一项调查显示，现今的伐木工人中，有许多曾是守林人中的一员。"});
    t.insertOrAssign(Id::COIN_AMOUNT_1,
                     Texts{"金融之始", "拥有5000个金币。",
                           "小岛上发行了自己的货币，原本捡贝壳为生的流浪汉现在加入了工人培训班。"});
    t.insertOrAssign(
        Id::COIN_AMOUNT_2,
        Texts{"富可敌国", "拥有100000个金币。",
              "岛上的生活日渐丰富，工厂员工现在不止享受五险一金，还能领取包年健身卡和高档住房。"});
    t.insertOrAssign(Id::COIN_AMOUNT_3,
                     Texts{"为所欲为", "拥有1000000个金币。",
                           "现在一座工厂的拆除会引起一些小国的经济崩溃，据悉，有些难民已经加入环保组织。"});
    return t;
}

// Short, in the tone of the Chinese ones; the same order.
AchievementTextTable english() {
    // Carries the same 21 ids as the Chinese table, each given once. Keeping the order the same
    // lets the two be compared entry by entry; the lookup goes by id and does not depend on it.
    AchievementTextTable t;
    t.insertOrAssign(Id::SMALL_FACTORY_1, Texts{"Industry Begins", "Build 1 small factory.",
                                                "People built the first settlement on the island."});
    t.insertOrAssign(Id::SMALL_FACTORY_2,
                     Texts{"On the Rise", "Own 3 small factories.",
                           "As more people settle, the island's government takes shape."});
    t.insertOrAssign(Id::SMALL_FACTORY_3,
                     Texts{"Modest Success", "Own 5 small factories.",
                           "The workshops keep growing; the old ways of running them may be out of date."});
    // Where a long sentence is split over two lines, the space before the break has to stay inside
    // the first literal: "environmental " and "organization." would otherwise run together.
    t.insertOrAssign(Id::MID_FACTORY_1,
                     Texts{"New Ways of Making", "Own 1 medium factory.",
                           "Factories no longer hire day workers; the jobless join the environmental "
                           "organization."});
    t.insertOrAssign(Id::MID_FACTORY_2,
                     Texts{"Steady Growth", "Own 3 medium factories.",
                           "Graduates send the factories their CVs. HR says many will take a job there "
                           "whatever they studied."});
    t.insertOrAssign(Id::BIG_FACTORY_1,
                     Texts{"One Step Further", "Own 1 large factory.",
                           "The island's factories broke a great power's technology blockade. The islanders "
                           "celebrate."});
    t.insertOrAssign(
        Id::BIG_FACTORY_2,
        Texts{"Bigger and Stronger", "Own 5 large factories.",
              "Competition is fierce: students now struggle to get an internship at a factory."});
    t.insertOrAssign(Id::BIG_FACTORY_3,
                     Texts{"Industrial Revolution", "Own 7 medium factories.",
                           "Every factory now has its own flats, school, hospital and police station, even a "
                           "funfair."});
    t.insertOrAssign(Id::BIG_FACTORY_4,
                     Texts{"The Future Is Here", "Own 10 large factories.",
                           "Vast industry changes life on this land by the day, and has made everyone think "
                           "green."});
    t.insertOrAssign(Id::SMALL_FOREST_1,
                     Texts{"Going Green", "Own 3 small forests.",
                           "The lush green gives the islanders new heart; some start guarding the woods "
                           "themselves."});
    t.insertOrAssign(Id::SMALL_FOREST_2,
                     Texts{"Green Guardians", "Own 7 small forests.",
                           "Full-time rangers now guard the woods, patrolling day and night against fire and "
                           "poachers."});
    t.insertOrAssign(Id::SMALL_FOREST_3,
                     Texts{"Green Pioneers", "Own 20 small forests.",
                           "Forests cover much of the island. The environmental organization gives the "
                           "rangers its “Guardian of the Earth” award."});
    // Goals that add up over time are worded as "Get 3" or "20 times", while goals on what the
    // player has at one moment say "Own" or "Hold". The Chinese texts draw the same line, so a new
    // translation should keep it.
    t.insertOrAssign(Id::GOV_REWARD_1,
                     Texts{"Low-Carbon Living", "Get 3 government rewards for low carbon.",
                           "“Clear waters and green mountains are as good as mountains of gold.”"});
    t.insertOrAssign(Id::GOV_PUNISH_1,
                     Texts{"Carbon in the Red", "Get your first government fine for high carbon.",
                           "“The government's resolve is the shield of the island's nature. This is the only "
                           "leniency: from now on, no mercy, even if the fines take your last coin.”"});
    t.insertOrAssign(Id::PEO_PUNISH_1, Texts{"Justice Done", "Trigger the environmentalists' first action.",
                                             "“Grow first, clean up later” hardly ever works."});
    t.insertOrAssign(Id::FOREST_CUT_1,
                     Texts{"Grown into Timber", "Cut down a forest for the first time.",
                           "“For the first time the rangers rang no alarm: the forest under their feet was "
                           "doomed.”"});
    t.insertOrAssign(Id::FOREST_CUT_2, Texts{"Timber Trade", "Cut down forests 20 times.",
                                             "The island's loggers have banded together into a real trade."});
    t.insertOrAssign(Id::FOREST_CUT_3,
                     Texts{"Timber Tycoon", "Cut down forests 200 times.",
                           "A survey shows that many of today's loggers were once rangers."});
    // Amounts are written out with English thousands separators, as in 5,000. They are fixed text
    // and do not follow the number notation the player has chosen.
    t.insertOrAssign(Id::COIN_AMOUNT_1,
                     Texts{"Money Begins", "Hold 5,000 coins.",
                           "The island prints its own money; drifters who lived off seashells join a "
                           "workers' course."});
    t.insertOrAssign(Id::COIN_AMOUNT_2,
                     Texts{"Rich as a Nation", "Hold 100,000 coins.",
                           "Life on the island gets richer: factory staff now get full benefits, a gym pass "
                           "and a fine flat."});
    t.insertOrAssign(Id::COIN_AMOUNT_3,
                     Texts{"Anything Goes", "Hold 1,000,000 coins.",
                           "Pulling down one factory could now crash a small country; some refugees are said "
                           "to have joined the environmental organization."});
    return t;
}

}  // namespace

namespace AchievementTexts {

// Both tables are built on the first call, whichever language is asked for, and the language runs
// C++'s one-time initialization even if threads arrive together. The returned reference stays
// valid until the program's static objects are destroyed, so callers need not copy the table.
const AchievementTextTable& table(Language language) {
    static const AchievementTextTable CHINESE = chinese();
    static const AchievementTextTable ENGLISH = english();
    // English is the one language tested for; any other value gets the Chinese table.
    return language == Language::EN ? ENGLISH : CHINESE;
}

// Returns copies, so the result does not depend on the achievement living on. For the id
// BIG_FACTORY_4 in English it gives "The Future Is Here", "Own 10 large factories." and the
// matching congratulation.
Shown shown(const AbstractAchievement& achievement, Language language) {
    // The length is checked before the three are indexed. The choice is all or nothing: a short
    // entry is not topped up with single texts from the achievement.
    if (const Texts* texts = table(language).findValue(achievement.id);
        texts != nullptr && texts->size() == 3)
        return Shown{(*texts)[0], (*texts)[1], (*texts)[2]};
    // The language plays no part here; these texts appear as the achievement holds them.
    return Shown{achievement.name, achievement.description, achievement.congratulationText};
}

// The player's choice outranks the run's language: English with original texts gives Chinese,
// English without gives English, and a Chinese run stays Chinese either way.
Language questTextLanguage(Language runLanguage, bool originalTexts) {
    return originalTexts ? Language::CN : runLanguage;
}

}  // namespace AchievementTexts
