// The coin and wood rows: amounts from the storage, the change over the last 30 logic frames.
#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <filesystem>
#include <limits>
#include <utility>
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/IncomeByKind.h"
#include "PanelTestFixture.h"

#include "engine/text/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/event/EventManager.h"
#include "gamelib/portable/NumberNotation.h"
#include "gamelib/resource/StorageManager.h"
#include "panels/PanelScenes.h"
#include "panels/StockManager.h"

namespace panelstest {
namespace {

// Scene and helpers for the stock tests. Most tests call updateStock with a history of their own,
// which fixes the change text exactly, while the amounts are read from the real storage.
class Stock : public PanelTest {
protected:
    void startStock() {
        start([](engine::ObjectBuilder& canvas, const panels::PanelArt& art) {
            panels::buildStock(canvas, art);
        });
        stock = &component<StockManager>(panels::STOCK_OBJECT);
        stock->postTemplateInitialization(screen);
    }
    static std::deque<int64_t> frames(std::size_t count, int64_t each) {
        return std::deque<int64_t>(count, each);
    }

    StockManager* stock = nullptr;
};

TEST_F(Stock, ChangeTextAndColourBySign) {
    startStock();
    struct Case {
        std::deque<int64_t> coinHistory;
        std::string text;
        bool minus;
    };
    // Seventy old entries of 1000 come first, so counting even one frame too many would show up at
    // once. The last thirty add up to 15 - 14 + 12 = 13.
    std::deque<int64_t> longPositive = frames(70, 1000);
    for (int i = 0; i < 30; ++i) longPositive.push_back(i % 2 == 0 ? 1 : -1);
    longPositive.back() = 12;  // last 30: fifteen +1, fourteen -1, one 12
    const Case cases[] = {
        {frames(30, 1), "(+30)", false},
        {frames(100, -1), "(-30)", true},
        {frames(12, 1), "(+12)", false},  // shorter than 30: summed whole
        {{-7}, "(-7)", true},
        {{5, -5}, "", false},
        {longPositive, "(+13)", false},
    };
    // The same rows serve all cases in turn, so a gain after a loss also checks that the colour
    // changes back. A sum of zero, as with 5 and -5, gives no text and the gain colour.
    for (const Case& c : cases) {
        ResourceHistoryMap history;
        history.insertOrAssign(ResourceType::COIN, c.coinHistory);
        // A null change report is accepted, because the amounts come from the storage and the
        // change from the history.
        stock->updateStock(nullptr, history);
        EXPECT_EQ(stock->moneyChangeText->text(), c.text);
        EXPECT_EQ(stock->moneyChangeText->colour(), c.minus ? stock->minusColor : stock->addColor) << c.text;
        // No wood history at all: an empty change in the gain colour.
        EXPECT_EQ(stock->woodChangeText->text(), "");
        EXPECT_EQ(stock->woodChangeText->colour(), stock->addColor);
    }
}

TEST_F(Stock, AmountsComeFromTheStorageNotFromTheChange) {
    startStock();
    StorageManager& storage = *context().storageManager;
    storage.modifyAllResourceNum(ResourceAmountMap{{ResourceType::COIN, 123}, {ResourceType::WOOD, 45}},
                                 true);
    // The reported change is deliberately far from the real amount, so a row that used it would
    // show the wrong number.
    const auto change =
        std::make_shared<const ResourceChangeMap>(ResourceChangeMap{{ResourceType::COIN, 999999}});
    ResourceHistoryMap history;
    stock->updateStock(change, history);
    EXPECT_EQ(stock->moneyText->text(), groupedDigits(storage.getResourceNumOrZero(ResourceType::COIN)));
    EXPECT_EQ(stock->woodText->text(), groupedDigits(storage.getResourceNumOrZero(ResourceType::WOOD)));
    EXPECT_EQ(stock->nodeMap.size(), 2u);
    // The map's order puts coin before wood, and there are exactly these two rows.
    EXPECT_EQ(stock->nodeMap.begin()->first, ResourceType::COIN);
}

TEST_F(Stock, FollowsTheStorageReportOfRealLogicFrames) {
    startStock();
    // Registering the panel as a listener lets the storage's report reach it during the logic
    // frame, so this test never calls updateStock itself.
    context().eventManager->registerListener(stock);
    StorageManager& storage = *context().storageManager;
    // Forty frames leave more than thirty entries in the history. Below, size() - 30 is unsigned
    // and would wrap round on a shorter one.
    for (int frame = 0; frame < 40; ++frame) {
        storage.modifyAllResourceNum(ResourceAmountMap{{ResourceType::COIN, 2}, {ResourceType::WOOD, -1}},
                                     true);
        game->gameplay->onLogicFrame();
    }
    EXPECT_EQ(stock->moneyText->text(), groupedDigits(storage.getResourceNumOrZero(ResourceType::COIN)));
    int64_t coinSum = 0;
    int64_t woodSum = 0;
    // The lookup result is dereferenced unchecked, which relies on both resources having changed
    // in the loop above. Summing the recorded history, and not assuming 30 * 2, also takes in
    // anything else that altered the storage.
    const auto& coins = *storage.deltaHistory().findValue(ResourceType::COIN);
    const auto& wood = *storage.deltaHistory().findValue(ResourceType::WOOD);
    for (std::size_t i = coins.size() - 30; i < coins.size(); ++i) coinSum += coins[i];
    for (std::size_t i = wood.size() - 30; i < wood.size(); ++i) woodSum += wood[i];
    EXPECT_EQ(stock->moneyChangeText->text(), StockManager::changeText(coinSum));
    EXPECT_EQ(stock->woodChangeText->text(), StockManager::changeText(woodSum));
    // The smallest 64-bit value has no positive counterpart, so its digits cannot be obtained by
    // simply negating it in the same type.
    EXPECT_EQ(StockManager::changeText(INT64_MIN), "(-9,223,372,036,854,775,808)");
}

TEST_F(Stock, AnySixtyFourBitAmountAndChangeFitTheRowWithoutOverlap) {
    startStock();
    StorageManager& storage = *context().storageManager;
    const engine::ScreenRect panel = component<engine::UiRect>(panels::STOCK_OBJECT).screenRect();
    const struct {
        const char* what;
        int64_t coins, wood, coinDelta, woodDelta;
        // Says whether the amount is expected in a font smaller than amountFontSize. The last case
        // returns to small numbers to show that a shrunk row grows back.
        bool shrunk;
    } cases[] = {
        {"ordinary", 2000, 50, 12, -7, false},
        {"a million coins", 1000000, 1000000, 0, 0, false},
        {"a million coins and their change", 1000000, 1000000, 123456, -123456, true},
        {"the widest", INT64_MAX, INT64_MIN, INT64_MAX, INT64_MIN, true},
        {"the widest the other way", INT64_MIN, INT64_MAX, INT64_MIN, INT64_MAX, true},
        {"back to ordinary", 5, 5, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [resource, wanted] :
             {std::pair(ResourceType::COIN, c.coins), std::pair(ResourceType::WOOD, c.wood)}) {
            // Straight into the store, as a loaded save puts it: no change of any size on the way.
            storage.ownResoueces[resource] = wanted;
        }
        ResourceHistoryMap history;
        // A single entry makes the 30-frame sum equal to that entry. Several entries of the
        // largest value would overflow when added.
        history.insertOrAssign(ResourceType::COIN, std::deque<int64_t>{c.coinDelta});
        history.insertOrAssign(ResourceType::WOOD, std::deque<int64_t>{c.woodDelta});
        stock->updateStock(nullptr, history);
        // A frame runs before the rectangles are read, so they belong to the texts just set.
        step();
        ASSERT_EQ(stock->moneyText->text(), groupedDigits(c.coins));
        for (const auto& [amount, change] : {std::pair(stock->moneyText, stock->moneyChangeText),
                                             std::pair(stock->woodText, stock->woodChangeText)}) {
            const engine::ScreenRect a = amount->renderedRect();
            EXPECT_GE(a.x, panel.x);
            EXPECT_LE(a.x + a.width, panel.x + panel.width);
            // A zero change leaves an empty text, which has no extent to compare with the amount
            // beside it.
            if (!change->text().empty()) {
                const engine::ScreenRect b = change->renderedRect();
                EXPECT_GE(b.x, a.x + a.width) << amount->text() << " overlaps " << change->text();
                EXPECT_LE(b.x + b.width, panel.x + panel.width) << change->text();
            }
            // The expectation holds for both rows, so the amounts in each case are chosen to make
            // coin and wood shrink together or not at all.
            EXPECT_EQ(amount->fontSize() < stock->amountFontSize, c.shrunk) << amount->text();
        }
        // The shrunk cases all write to the same file, so the picture left at the end is from the
        // last of them.
        if (c.shrunk)
            app().saveFramePng(std::filesystem::path(VERDALO_TEST_OUTPUT_DIR) / "panels" /
                               "stock_widest.png");
        // Each row keeps to its own part of the panel: coin before wood.
        EXPECT_LE(stock->moneyChangeText->renderedRect().x + stock->moneyChangeText->renderedRect().width,
                  stock->woodText->sceneObject().parent()->getComponent<engine::UiRect>()->screenRect().x);
    }
}

TEST_F(Stock, ARowWhoseTextsStayIsNeitherMeasuredNorDrawnAgain) {
    startStock();
    StorageManager& storage = *context().storageManager;
    const engine::Font& font = *app().resources().defaultFont();
    // One amount fits at the normal size and the other forces the row to shrink. The shrunk row
    // matters because fitting the text again on each update would cost repeated measuring.
    for (const int64_t coins : {int64_t{2000}, INT64_MAX}) {
        SCOPED_TRACE(coins);
        storage.ownResoueces[ResourceType::COIN] = coins;
        ResourceHistoryMap history;
        history.insertOrAssign(ResourceType::COIN, std::deque<int64_t>{coins == INT64_MAX ? INT64_MIN : 3});
        stock->updateStock(nullptr, history);
        step();
        const float fontSize = stock->moneyText->fontSize();
        // Both counters are read after the first layout and its frame, so the five rounds below
        // must add nothing to either one.
        const std::uint64_t measured = font.measureCount();
        const std::int64_t presented = app().presentedFrameCount();
        for (int frame = 0; frame < 5; ++frame) {
            stock->updateStock(nullptr, history);
            step();
        }
        EXPECT_EQ(font.measureCount(), measured);
        // An unchanged count means the frames were stepped but not presented, since nothing on the
        // canvas had changed.
        EXPECT_EQ(app().presentedFrameCount(), presented);
        // A shrunk row stays shrunk, and another amount is laid out again.
        EXPECT_EQ(stock->moneyText->fontSize(), fontSize);
        storage.ownResoueces[ResourceType::COIN] = coins - 1;
        stock->updateStock(nullptr, history);
        // No frame runs after the new amount, so the measuring must take place inside updateStock.
        EXPECT_GT(font.measureCount(), measured);
    }
}

}  // namespace
}  // namespace panelstest

namespace panelstest {
namespace {

TEST(StockNotation, ChangeTextsInShortNotation) {
    // Short notation keeps three digits once a suffix is used: 1234 becomes 1.23K and -1500000000
    // becomes -1.50B. Values below a thousand stay whole, and zero gives an empty text as in the
    // full notation.
    const std::pair<int64_t, const char*> cases[] = {
        {0, ""},
        {999, "(+999)"},
        {1234, "(+1.23K)"},
        {-1500000000, "(-1.50B)"},
        {std::numeric_limits<int64_t>::min(), "(-9.22Qi)"},
    };
    for (const auto& [delta, text] : cases)
        EXPECT_EQ(StockManager::changeText(delta, NumberNotation::SHORT), text);
}

class StockDisplay : public PanelTest {};

TEST_F(StockDisplay, AmountsFollowThePlayersNumberDisplay) {
    start(
        [](engine::ObjectBuilder& canvas, const panels::PanelArt& art) { panels::buildStock(canvas, art); });
    StockManager& stock = component<StockManager>(panels::STOCK_OBJECT);
    stock.postTemplateInitialization(screen);
    PlayerSettings settings;
    stock.settings = &settings;
    // The storage call takes a change and not a new total, so the current amount is subtracted to
    // arrive at exactly 45,678,901.
    context().storageManager->modifyAllResourceNum(
        ResourceAmountMap{{ResourceType::COIN,
                           45678901 - context().storageManager->getResourceNumOrZero(ResourceType::COIN)}},
        true);
    ResourceHistoryMap history;
    history.insertOrAssign(ResourceType::COIN, std::deque<int64_t>(30, 1000));
    stock.updateStock(nullptr, history);
    EXPECT_EQ(stock.moneyText->text(), "45,678,901");
    EXPECT_EQ(stock.moneyChangeText->text(), "(+30,000)");
    settings.numberNotation = NumberNotation::SHORT;
    // Amount and history are the same as before; only the notation differs. The row must therefore
    // notice that its text has changed even though its numbers have not.
    stock.updateStock(nullptr, history);
    // Extra digits are cut, not rounded: 45.678901 million shows as 45.6M, where rounding would
    // give 45.7M. The change is 30 * 1000 = 30,000, shown as 30.0K.
    EXPECT_EQ(stock.moneyText->text(), "45.6M");
    EXPECT_EQ(stock.moneyChangeText->text(), "(+30.0K)");
}

// A debt is drawn in the loss colour, and its readout says where it came from.
TEST_F(Stock, ADebtIsRedAndItsReadoutSaysTheFinesTookMoreThanThereWas) {
    startStock();
    StorageManager& storage = *context().storageManager;
    // The normal colour is taken before the debt is made, to compare with once the debt is paid
    // off.
    const engine::Colour plain = stock->moneyText->colour();
    storage.modifyAllResourceNum(
        ResourceAmountMap{{ResourceType::COIN, -18140 - storage.getResourceNumOrZero(ResourceType::COIN)}},
        true);
    stock->updateStock(nullptr, ResourceHistoryMap{});
    EXPECT_EQ(stock->moneyText->text(), "-18,140");
    EXPECT_EQ(stock->moneyText->colour(), stock->minusColor);
    // The readout has two parts: a sentence about the debt, present only while the amount is
    // negative, and the income line, which here says that nothing earns coins.
    EXPECT_EQ(stock->readoutText(StockManager::Readout::COINS),
              "Coins: -18,140. The government's fines took more than you had.\nNothing makes coins yet.");
    // Adding 20,000 to -18,140 leaves 1,860. The amount is positive again, so both the colour and
    // the debt sentence must go back.
    storage.modifyAllResourceNum(ResourceAmountMap{{ResourceType::COIN, 20000}}, true);
    stock->updateStock(nullptr, ResourceHistoryMap{});
    EXPECT_EQ(stock->moneyText->colour(), plain);
    EXPECT_EQ(stock->readoutText(StockManager::Readout::COINS), "Nothing makes coins yet.");
}

// A hover on a row tells its income per second by kind, and follows the island while shown.
TEST_F(Stock, HoverOnARowTellsItsIncomePerSecondByKind) {
    startStock();
    ConstructionManager& constructions = *context().constructionManager;
    constructions.loadInstance(
        ConstructionSaveData(ConstructionPrototypeId::SMALL_FACTORY, 1, 1, 100, GridPosition(40, 40)));
    constructions.loadInstance(
        ConstructionSaveData(ConstructionPrototypeId::SMALL_FACTORY, 1, 1, 100, GridPosition(42, 40)));
    constructions.loadInstance(
        ConstructionSaveData(ConstructionPrototypeId::SMALL_TREE, 1, 1, 100, GridPosition(44, 40)));
    const std::vector<KindIncome> coins = incomeByKind(constructions, ResourceType::COIN);
    // Two factories give a single entry because income is grouped by kind, and the tree adds none
    // because it earns no coins.
    ASSERT_EQ(coins.size(), 1u);
    // This figure is the sum for both factories. As they are the only source of coins, the heading
    // and the "×2" line show the same number.
    const std::string perFactory = std::to_string(coins[0].perSecond);
    EXPECT_FALSE(object(std::string(panels::STOCK_OBJECT) + "/Readout").activeSelf());
    inject().pointerMove(centreOf(std::string(panels::STOCK_OBJECT) + "/Money"));
    step();
    ASSERT_TRUE(object(std::string(panels::STOCK_OBJECT) + "/Readout").activeSelf());
    // The reference stays in use while the pointer moves from row to row, as both rows share one
    // readout whose text is replaced.
    const engine::Text& readout =
        component<engine::Text>(std::string(panels::STOCK_OBJECT) + "/Readout/Text");
    EXPECT_EQ(readout.text(), "Coin income: +" + perFactory + "/s\nsmall factory ×2: +" + perFactory + "/s");
    // Going straight from the coin row to the wood row must swap the text, without a stop outside
    // the panel. The single tree accounts for the whole wood income of 2 per second.
    inject().pointerMove(centreOf(std::string(panels::STOCK_OBJECT) + "/Wood"));
    step();
    EXPECT_EQ(readout.text(), "Wood income: +2/s\nsmall forest ×1: +2/s");
    inject().pointerMove({600.0f, 300.0f});
    step();
    EXPECT_FALSE(object(std::string(panels::STOCK_OBJECT) + "/Readout").activeSelf());
    saveScreenshot("stock_readout_en");
}

}  // namespace
}  // namespace panelstest
