#include "DemoGameCore/logic/VerdaloAchievementLoader.h"

#include <memory>
#include <stdexcept>

#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/OwnResourceAchievement.h"

namespace {
using Texts = std::vector<std::string>;

// Every construction condition asks for level 1 or more, which every construction has.
constexpr int32_t ANY_LEVEL = 1;

ConstructionRequirementMap own(const std::string& prototypeId, int32_t count) {
    return ConstructionRequirementMap{{prototypeId, ConstructionRequirement(count, ANY_LEVEL)}};
}

ResourcePairs hold(const std::string& resourceType, int64_t amount) {
    return ResourcePairs{ResourcePair(resourceType, amount)};
}

AwardResourceMap coins(int64_t amount) {
    return AwardResourceMap{{ResourceType::COIN, amount}};
}

const Texts& textsOf(const AchievementTextTable& table, const std::string& id) {
    const Texts* texts = table.findValue(id);
    if (texts == nullptr || texts->size() != 3) throw std::logic_error("achievement " + id + " has no texts");
    return *texts;
}
}  // namespace

AchievementTextTable VerdaloAchievementLoader::textTable() {
    AchievementTextTable texts;
    texts.insertOrAssign(VerdaloAchievementId::SMALL_FACTORY_1,
                         Texts{"实业开端", "建造1座初级工厂。", "人们在小岛上建立了最初的定居点."});
    texts.insertOrAssign(VerdaloAchievementId::SMALL_FACTORY_2,
                         Texts{"蒸蒸日上", "拥有3座初级工厂。", "随着住民的增长，小岛的政府组织已经成型。"});
    texts.insertOrAssign(
        VerdaloAchievementId::SMALL_FACTORY_3,
        Texts{"小有所成", "拥有5座初级工厂。", "随着工作坊规模的扩大，现有的经营方式也许已经过时了。"});
    texts.insertOrAssign(
        VerdaloAchievementId::MID_FACTORY_1,
        Texts{"生产转型", "拥有1座中工厂。", "现在工厂不再招收临时工，失业者纷纷加入环保组织。"});
    texts.insertOrAssign(
        VerdaloAchievementId::MID_FACTORY_2,
        Texts{"稳定发展", "拥有3座中工厂。",
              "工厂吸引了许多大学毕业生投递简历，HR表示，许多学生即使专业不对口也愿意进厂打工。"});
    texts.insertOrAssign(
        VerdaloAchievementId::BIG_FACTORY_1,
        Texts{"更进一步", "拥有1座大工厂。", "小岛的工厂正式突破了岛外某大国的技术封锁，岛民争相庆贺。"});
    texts.insertOrAssign(
        VerdaloAchievementId::BIG_FACTORY_2,
        Texts{"做大做强", "拥有5座大工厂。", "由于竞争激烈，现在大学生已经很难在工厂中得到实习岗位。"});
    texts.insertOrAssign(
        VerdaloAchievementId::BIG_FACTORY_3,
        Texts{"工业革命", "拥有7座中工厂。", "现在每一座工厂都有自己的公寓、学校、医院和警局，甚至游乐场。"});
    texts.insertOrAssign(
        VerdaloAchievementId::BIG_FACTORY_4,
        Texts{"未来已来", "拥有10座大工厂。",
              "在这片土地上，巨大的工业产能带来了日新月异的生活，工业的发展让环保的观念深入人心。"});
    texts.insertOrAssign(VerdaloAchievementId::SMALL_FOREST_1,
                         Texts{"环保之始", "拥有3片树林。",
                               "森林茂盛的绿意给岛民们带来了生机和动力，有些岛民自发组织起了护林行动。"});
    texts.insertOrAssign(VerdaloAchievementId::SMALL_FOREST_2,
                         Texts{"环保卫士", "拥有7片树林。",
                               "守林护林的职责交付到了专职守林人的手中，他们日夜巡逻防备森林火灾和盗猎。"});
    texts.insertOrAssign(
        VerdaloAchievementId::SMALL_FOREST_3,
        Texts{"环保先锋", "拥有20片树林。",
              "森林已经覆盖了小岛的大片土地，环保组织向岛上的守林人组织颁发了“地球卫士奖”。"});
    texts.insertOrAssign(VerdaloAchievementId::GOV_REWARD_1,
                         Texts{"低碳生活", "累计3次在低碳状态得到政府奖励。", "“绿水青山就是金山银山。”"});
    texts.insertOrAssign(VerdaloAchievementId::GOV_PUNISH_1,
                         Texts{"碳碳得负", "第一次在碳饱和状态得到政府惩罚。",
                               "“政府在环境整治上的坚决意志，是捍卫小岛生态的坚实护盾。      "
                               "宽容仅此一次，今后即便金钱罚尽，亦不姑息。”"});
    texts.insertOrAssign(VerdaloAchievementId::PEO_PUNISH_1, Texts{"替天行道", "第一次触发环保主义者行动。",
                                                                   "“先发展，后治理”，是很难行得通的。"});
    texts.insertOrAssign(
        VerdaloAchievementId::FOREST_CUT_1,
        Texts{"长大成材", "第一次砍伐树木。", "“守林人第一次没有敲响警钟，因为脚下的森林注定将不复存在。”"});
    texts.insertOrAssign(
        VerdaloAchievementId::FOREST_CUT_2,
        Texts{"木材产业", "累计砍伐20次树木。", "岛上的伐木工人现在聚集起来，形成了初具规模的产业。"});
    texts.insertOrAssign(VerdaloAchievementId::FOREST_CUT_3,
                         Texts{"木业大亨", "累计砍伐200次树木。",
                               "一项调查显示，现今的伐木工人中，有许多曾是守林人中的一员。"});
    texts.insertOrAssign(VerdaloAchievementId::COIN_AMOUNT_1,
                         Texts{"金融之始", "拥有5000个金币。",
                               "小岛上发行了自己的货币，原本捡贝壳为生的流浪汉现在加入了工人培训班。"});
    texts.insertOrAssign(
        VerdaloAchievementId::COIN_AMOUNT_2,
        Texts{"富可敌国", "拥有100000个金币。",
              "岛上的生活日渐丰富，工厂员工现在不止享受五险一金，还能领取包年健身卡和高档住房。"});
    texts.insertOrAssign(
        VerdaloAchievementId::COIN_AMOUNT_3,
        Texts{"为所欲为", "拥有1000000个金币。",
              "现在一座工厂的拆除会引起一些小国的经济崩溃，据悉，有些难民已经加入环保组织。"});
    return texts;
}

AchievementMap VerdaloAchievementLoader::getProviderMap(Language) {
    using Id = VerdaloAchievementId;
    using Kind = ConstructionPrototypeId;
    const AchievementTextTable texts = textTable();
    AchievementMap map;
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
    quickAddOwnConstructionAchievement(map, Id::SMALL_FOREST_1, texts, own(Kind::SMALL_TREE, 3), coins(100));
    quickAddOwnConstructionAchievement(map, Id::SMALL_FOREST_2, texts, own(Kind::SMALL_TREE, 7), coins(300));
    quickAddOwnConstructionAchievement(map, Id::SMALL_FOREST_3, texts, own(Kind::SMALL_TREE, 20), coins(300));
    quickAddOwnResourceAchievement(map, Id::GOV_REWARD_1, texts, hold(ResourceType::FLAG_GOV_REWARD, 3),
                                   coins(300));
    quickAddOwnResourceAchievement(map, Id::GOV_PUNISH_1, texts, hold(ResourceType::FLAG_GOV_PUNISH, 1),
                                   coins(1000));
    quickAddOwnResourceAchievement(map, Id::FOREST_CUT_1, texts, hold(ResourceType::FLAG_CUT_FOREST, 1),
                                   coins(100));
    quickAddOwnResourceAchievement(map, Id::FOREST_CUT_2, texts, hold(ResourceType::FLAG_CUT_FOREST, 20),
                                   coins(100));
    quickAddOwnResourceAchievement(map, Id::FOREST_CUT_3, texts, hold(ResourceType::FLAG_CUT_FOREST, 200),
                                   coins(100));
    quickAddOwnResourceAchievement(map, Id::COIN_AMOUNT_1, texts, hold(ResourceType::COIN, 5000), coins(100));
    quickAddOwnResourceAchievement(map, Id::COIN_AMOUNT_2, texts, hold(ResourceType::COIN, 100000),
                                   coins(100));
    quickAddOwnResourceAchievement(map, Id::COIN_AMOUNT_3, texts, hold(ResourceType::COIN, 1000000),
                                   coins(100));
    return map;
}

void VerdaloAchievementLoader::quickAddOwnConstructionAchievement(AchievementMap& map, const std::string& id,
                                                                  const AchievementTextTable& texts,
                                                                  ConstructionRequirementMap requireds,
                                                                  AwardResourceMap award) {
    const Texts& t = textsOf(texts, id);
    map.insertOrAssign(id, std::make_unique<OwnConstructionAchievement>(
                               id, t[0], t[1], t[2], std::move(requireds), std::move(award)));
}

void VerdaloAchievementLoader::quickAddOwnResourceAchievement(AchievementMap& map, const std::string& id,
                                                              const AchievementTextTable& texts,
                                                              ResourcePairs requireds,
                                                              AwardResourceMap award) {
    const Texts& t = textsOf(texts, id);
    map.insertOrAssign(id, std::make_unique<OwnResourceAchievement>(id, t[0], t[1], t[2],
                                                                    std::move(requireds), std::move(award)));
}
