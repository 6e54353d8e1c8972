/*
 * Builds the game's text table by filling one GameTexts per language and pairing both with the
 * list of languages. Names, details and goals are keyed by the id constants the content uses, so a
 * new kind, resource or goal needs its entries here in both languages.
 */
#include "LemonadeStand.h"

using namespace lemonade;

TextTable lemonadeTexts() {
    GameTexts en;
    en.title = "Lemonade Stand";
    en.newGame = "New Game";
    en.continueGame = "Continue";
    en.languageLabel = "Language";
    en.restartHint = "Takes effect after restart";
    en.build = "Build";
    en.buildCost = "Cost";
    en.exit = "Save & exit";
    // The prefix carries its own separator: a colon and a space here, a full-width colon without a
    // space in Chinese.
    en.goal = "Goal: ";
    en.done = "Done: ";
    en.back = "Back";
    en.collect = "Sell now";
    en.uses = "Uses";
    en.makes = "Makes";
    en.upgradeCost = "Upgrade cost";
    en.topLevel = "(top level)";
    en.remove = "Sell off";
    en.refund = "You get back";
    en.transform = "To café";
    en.transformCost = "Café cost";
    en.transformReady = "Ready to become a café";
    en.saveInUse = "Lemonade Stand is already running with this save. Close the other window first.";
    // Kinds and resources share this one map, so their ids must differ from each other.
    en.names = {{TREE, "Lemon tree"},
                {STAND, "Lemonade stand"},
                {CAFE, "Lemon café"},
                {COINS, "Coins"},
                {LEMONS, "Lemons"}};
    // Only the three kinds have details; coins and lemons have a name alone.
    en.details = {
        {TREE, "Grows lemons."},
        {STAND, "Squeezes lemons into lemonade and sells it. At its top level it can become a café."},
        {CAFE, "Sells lemon cake and lemonade."}};
    // The three strings are the goal's title, its condition and the message once it is reached.
    // Both numbers repeat the goal's rule in content().
    en.goals = {{BIG_TILL, {"Full till", "Hold 500 coins.", "500 coins in the till! Here are 50 lemons."}}};
    // The status line reads entry 0 and puts the best till in place of {0}, so the mark must stay
    // in the text.
    en.extraPlayTexts = {"Best till: {0} coins"};

    GameTexts cn;
    cn.title = "柠檬水摊";
    cn.newGame = "新游戏";
    cn.continueGame = "继续游戏";
    cn.languageLabel = "语言";
    cn.restartHint = "重启后生效";
    cn.build = "建造";
    cn.buildCost = "费用";
    cn.exit = "保存并退出";
    cn.goal = "目标：";
    cn.done = "已完成：";
    cn.back = "返回";
    cn.collect = "立即售卖";
    cn.uses = "消耗";
    cn.makes = "产出";
    cn.upgradeCost = "升级费用";
    cn.topLevel = "(已满级)";
    cn.remove = "卖掉";
    cn.refund = "退还";
    cn.transform = "改成咖啡馆";
    cn.transformCost = "改造费用";
    cn.transformReady = "可以改成咖啡馆了";
    // This format and the mark below are set for Chinese only; English keeps what GameTexts starts
    // with.
    cn.levelFormat = "等级{0}";
    cn.maxMark = "(最大)";
    cn.saveInUse = "柠檬水摊已在使用此存档运行。请先关闭另一个窗口。";
    cn.names = {
        {TREE, "柠檬树"}, {STAND, "柠檬水摊"}, {CAFE, "柠檬咖啡馆"}, {COINS, "金币"}, {LEMONS, "柠檬"}};
    cn.details = {{TREE, "结出柠檬。"},
                  {STAND, "把柠檬榨成柠檬水出售。满级后可以改成咖啡馆。"},
                  {CAFE, "出售柠檬蛋糕和柠檬水。"}};
    cn.goals = {{BIG_TILL, {"钱箱满了", "拥有500金币。", "钱箱里有500金币了！奖励50个柠檬。"}}};
    cn.extraPlayTexts = {"最高收入：{0} 金币"};
    // A language has to appear in both lists, once with its code and display name and once with
    // its texts. The initializer list copies en and cn, so the table does not depend on these
    // locals.
    return TextTable(GameLanguages({{Language::EN, "EN", "English"}, {Language::CN, "CN", "中文"}}),
                     {{Language::EN, en}, {Language::CN, cn}});
}
