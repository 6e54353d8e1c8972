/*
 * Supplies the garden's wording in English and Chinese as one text table. Each language fills its
 * own GameTexts, with names, details and goals keyed by the identifiers that the content tables
 * use. A new kind, resource or goal therefore needs an entry in both languages.
 */
#include "beegarden/BeeGardenContent.h"
#include "beegarden/BeeGardenIds.h"

using namespace garden;

TextTable beeGardenTexts() {
    GameTexts en;
    en.title = "Bee Garden";
    en.newGame = "New Game";
    en.continueGame = "Continue";
    en.languageLabel = "Language";
    en.restartHint = "Takes effect after restart";
    en.build = "Build";
    en.buildCost = "Build cost";
    en.exit = "Save & exit";
    en.goal = "Goal: ";
    en.done = "Done: ";
    en.back = "back";
    en.collect = "Collect";
    en.uses = "Uses";
    en.makes = "Makes";
    en.upgradeCost = "Upgrade cost";
    en.topLevel = "(top level)";
    en.remove = "Remove";
    en.refund = "Refund";
    en.saveInUse = "Bee Garden is already running with this save. Close the other window first.";
    // Keep the {0} in each translation: it marks where the number goes.
    en.catchingUp = "While you were away: {0}%";
    // Kinds and resources share this map, so their identifiers must differ.
    en.names = {{FLOWER_BED, "Flower bed"},
                {HIVE, "Hive"},
                {CANDLE_WORKSHOP, "Candle shop"},
                {HONEY, "Honey"},
                {WAX, "Wax"}};
    en.details = {{FLOWER_BED, "Flowers give the bees nectar."},
                  {HIVE, "Bees make honey and wax."},
                  {CANDLE_WORKSHOP, "Turns wax into candles sold for honey."}};
    // Each entry holds the title, the condition and the message for reaching it. The amounts are
    // plain text and must be kept equal to the goals in BeeGardenContent.cpp: 20 honey, 500 honey,
    // 10 wax and six buildings.
    en.goals = {
        {FIRST_HIVE, {"First hive", "Build a hive.", "The bees have moved in! Here are 20 honey."}},
        {FULL_JAR, {"Full jar", "Hold 500 honey.", "A full jar of honey. Here are 10 wax."}},
        {CANDLE_LIGHT, {"Candle light", "Build a candle workshop.", "Candles light up the garden."}},
        {BUSY_GARDEN, {"Busy garden", "Have six buildings.", "The garden is buzzing."}},
    };

    GameTexts cn;
    cn.title = "蜜蜂花园";
    cn.newGame = "新游戏";
    cn.continueGame = "继续游戏";
    cn.languageLabel = "语言";
    cn.restartHint = "重启后生效";
    cn.build = "建造";
    cn.buildCost = "建造费用";
    cn.exit = "保存并退出";
    cn.goal = "目标：";
    cn.done = "已完成：";
    cn.back = "返回";
    cn.collect = "收获";
    cn.uses = "消耗";
    cn.makes = "产出";
    cn.upgradeCost = "升级费用";
    cn.topLevel = "(已满级)";
    cn.remove = "移除";
    cn.refund = "退还";
    // Only the Chinese texts set the level format and the maximum mark; the English ones keep what
    // GameTexts starts with.
    cn.levelFormat = "等级{0}";
    cn.maxMark = "(最大)";
    cn.saveInUse = "蜜蜂花园已在使用此存档运行。请先关闭另一个窗口。";
    cn.catchingUp = "离开期间的收成：{0}%";
    cn.names = {
        {FLOWER_BED, "花圃"}, {HIVE, "蜂巢"}, {CANDLE_WORKSHOP, "蜡烛作坊"}, {HONEY, "蜂蜜"}, {WAX, "蜂蜡"}};
    cn.details = {{FLOWER_BED, "花朵为蜜蜂提供花蜜。"},
                  {HIVE, "蜜蜂酿蜜产蜡。"},
                  {CANDLE_WORKSHOP, "把蜂蜡做成蜡烛换蜂蜜。"}};
    cn.goals = {
        {FIRST_HIVE, {"第一个蜂巢", "建一个蜂巢。", "蜜蜂搬进来了！奖励20蜂蜜。"}},
        {FULL_JAR, {"满满一罐", "拥有500蜂蜜。", "满满一罐蜂蜜！奖励10蜂蜡。"}},
        {CANDLE_LIGHT, {"烛光", "建一个蜡烛作坊。", "烛光照亮了花园。"}},
        {BUSY_GARDEN, {"热闹的花园", "拥有六座建筑。", "花园里嗡嗡作响。"}},
    };
    // Pairs each language with its short code and its name in its own script, then with its texts.
    return TextTable(GameLanguages({{Language::EN, "EN", "English"}, {Language::CN, "CN", "中文"}}),
                     {{Language::EN, en}, {Language::CN, cn}});
}
