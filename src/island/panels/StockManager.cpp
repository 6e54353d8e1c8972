/*
 * Keeps the coin and wood rows in step with the storage and tells each row's income in a readout.
 * onCreated finds the texts, then wire stores the storage, takes the fonts and colour from those
 * texts and builds the map that updates walk through, so it has to run second. Every resource
 * change sums the recent deltas per row, writes both texts, lays the row out again and refreshes
 * an open readout. The readout's text is put together from the construction manager's income by
 * kind.
 */
#include "panels/StockManager.h"

#include <algorithm>

#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/IncomeByKind.h"
#include "DemoGameCore/logic/RateText.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "gamelib/context/IGameDictionary.h"
#include "gamelib/resource/SaturatingAmount.h"
#include "gamelib/resource/StorageManager.h"
#include "panels/BarReadout.h"
#include "panels/TextFit.h"

// Texts already set by the scene are kept and only the missing ones are looked up. The four texts
// are required, while the readout plate may stay null, which turns the readout off.
void StockManager::onCreated() {
    engine::SceneObject& self = sceneObject();
    if (moneyText == nullptr) moneyText = &self.require(MONEY_TEXT_PATH).requireComponent<engine::Text>();
    if (moneyChangeText == nullptr) {
        moneyChangeText = &self.require(MONEY_CHANGE_TEXT_PATH).requireComponent<engine::Text>();
    }
    if (woodText == nullptr) woodText = &self.require(WOOD_TEXT_PATH).requireComponent<engine::Text>();
    if (woodChangeText == nullptr) {
        woodChangeText = &self.require(WOOD_CHANGE_TEXT_PATH).requireComponent<engine::Text>();
    }
    if (readout.plate == nullptr) readout.plate = self.find(READOUT_PATH);
    const auto onShown = [this](Readout which, bool shown) { showReadout(which, shown); };
    ReadoutPlate<Readout>::wire(self.find(MONEY_ROW_PATH), Readout::COINS, onShown);
    ReadoutPlate<Readout>::wire(self.find(WOOD_ROW_PATH), Readout::WOOD, onShown);
}

void StockManager::showReadout(Readout which, bool shown) {
    // Redraws only when show returns true, so a request it declines leaves the plate as it is.
    if (readout.show(which, shown)) refreshReadout();
}

void StockManager::refreshReadout() {
    // updateStock comes through here on each resource change, so a closed readout must cost
    // nothing.
    if (readout.plate == nullptr || readout.shown == Readout::NONE) return;
    setReadoutLine(*readout.plate, READOUT_TEXT_NAME, readoutText(readout.shown), resources(),
                   READOUT_MAX_WIDTH, 10.0f, 6.0f);
}

// Gives a heading with the total and then one line per kind. Two kinds making 2 and 3 per second
// give a total of 5 above their own lines.
std::string StockManager::incomeLines(const std::string& resource, bool english) const {
    const NumberNotation notation = settings != nullptr ? settings->numberNotation : NumberNotation::FULL;
    // Without a construction manager the list is empty, and the text reads as if nothing were
    // built yet.
    const std::vector<KindIncome> kinds = constructionManager != nullptr
                                              ? incomeByKind(*constructionManager, resource)
                                              : std::vector<KindIncome>{};
    // Whatever is not coin is worded as wood, so a third resource needs its own wording here.
    const bool coins = resource == ResourceType::COIN;
    if (kinds.empty()) {
        if (english) return coins ? "Nothing makes coins yet." : "Nothing makes wood yet.";
        return coins ? "还没有建筑产出金币。" : "还没有建筑产出木材。";
    }
    int64_t total = 0;
    // Adds with saturation, so huge incomes stop at the limit instead of wrapping to a wrong sign.
    for (const KindIncome& kind : kinds) total = SaturatingAmount::add(total, kind.perSecond);
    std::string lines =
        english ? (coins ? "Coin income: " : "Wood income: ") : (coins ? "金币收入：" : "木材收入：");
    lines += rateText(total, 1, language, notation);
    for (const KindIncome& kind : kinds) {
        // Without a dictionary the kind's raw prototype id stands in for its name.
        const std::string name =
            dictionary != nullptr ? dictionary->constructionPrototypeIdToShowName(language, kind.prototypeId)
                                  : kind.prototypeId;
        lines += "\n" + name + " ×" + std::to_string(kind.count) + (english ? ": " : "：") +
                 rateText(kind.perSecond, 1, language, notation);
    }
    return lines;
}

std::string StockManager::readoutText(Readout which) const {
    const bool english = language == Language::EN;
    if (which == Readout::WOOD) return incomeLines(ResourceType::WOOD, english);
    if (which != Readout::COINS) return "";
    std::string shown;
    // A missing storage counts as 0 coins, which leaves out the debt line.
    const int64_t coins =
        storageManager != nullptr ? storageManager->getResourceNumOrZero(ResourceType::COIN) : 0;
    if (coins < 0) {
        // Only the government's fines take coins the player does not have.
        const NumberNotation notation = settings != nullptr ? settings->numberNotation : NumberNotation::FULL;
        // A balance of -5 in full digits starts with "Coins: -5". The closing line break puts the
        // income heading on its own line.
        shown = english ? "Coins: " + formatAmount(coins, notation) +
                              ". The government's fines took more than you had.\n"
                        : "金币：" + formatAmount(coins, notation) + "。政府的罚款超过了你的存款。\n";
    }
    return shown + incomeLines(ResourceType::COIN, english);
}

// All four texts must be set by now, because they are read without a check. The map and the
// remembered layouts are cleared first, so wiring again starts fresh.
void StockManager::wire(StorageManager& storage) {
    storageManager = &storage;
    moneyTexts = {moneyText, moneyChangeText};
    woodTexts = {woodText, woodChangeText};
    nodeMap.clear();
    nodeMap.insertOrAssign(ResourceType::COIN, moneyTexts);
    nodeMap.insertOrAssign(ResourceType::WOOD, woodTexts);
    laidOut_.clear();
    // The coin row's sizes and colour serve both rows, so the wood row has to be built with the
    // same ones.
    amountFontSize = moneyText->fontSize();
    amountColor = moneyText->colour();
    changeFontSize = moneyChangeText->fontSize();
}

void StockManager::layoutRow(engine::Text& amount, engine::Text& change) {
    auto* amountRect = amount.sceneObject().getComponent<engine::UiRect>();
    auto* changeRect = change.sceneObject().getComponent<engine::UiRect>();
    const engine::SceneObject* row = amount.sceneObject().parent();
    const auto* rowRect = row != nullptr ? row->getComponent<engine::UiRect>() : nullptr;
    if (amountRect == nullptr || changeRect == nullptr || rowRect == nullptr) return;
    const float left = amountRect->anchoredPosition().x;
    // The room runs from the amount's left edge to the row's right end: 156 - 34 = 122 in the
    // built scene.
    const float room = rowRect->size().x - left;
    // A row seen for the first time gets an entry with room -1, which differs from any real room
    // and so forces a first layout.
    RowLayout& last = laidOut_[&amount];
    if (last.room == room && last.amount == amount.text() && last.change == change.text()) return;
    last = RowLayout{amount.text(), change.text(), room};
    // Starts again from the scene's sizes, otherwise each shrink would build on the last and a row
    // would never grow back.
    amount.setFontSize(amountFontSize);
    change.setFontSize(changeFontSize);
    // An amount without a change may use the whole room.
    float gap = change.text().empty() ? 0.0f : CHANGE_GAP;
    float amountWidth = amount.measureWidth();
    float changeWidth = change.measureWidth();
    // Glyph sizes round at small sizes, so a shrunk row is measured again until it fits.
    for (int attempt = 0; attempt < 4 && amountWidth + gap + changeWidth > room && room > 0.0f; ++attempt) {
        // With 122 of room and widths of 80 + 6 + 50 = 136 the share is about 0.88, taking fonts
        // of 20 and 16 to about 17.6 and 14.1. The factor 0.98 leaves slack for rounding, and
        // after four tries the row is placed as it stands.
        const float share = room / (amountWidth + gap + changeWidth) * 0.98f;
        amount.setFontSize(amount.fontSize() * share);
        change.setFontSize(change.fontSize() * share);
        gap *= share;
        amountWidth = amount.measureWidth();
        changeWidth = change.measureWidth();
    }
    const float height = amountRect->sizeDelta().y;
    amountRect->setSizeDelta({amountWidth, height});
    changeRect->setAnchoredPosition({left + amountWidth + gap, changeRect->anchoredPosition().y});
    changeRect->setSizeDelta({changeWidth, changeRect->sizeDelta().y});
}

void StockManager::onResourceChange(const std::shared_ptr<const ResourceChangeMap>& changeMap,
                                    const ResourceHistoryMap& deltaHistoryMap) {
    updateStock(changeMap, deltaHistoryMap);
}

void StockManager::updateStock(const std::shared_ptr<const ResourceChangeMap>& /*changeMap*/,
                               const ResourceHistoryMap& deltaHistoryMap) {
    // Goes through both rows whatever changed, because an old delta leaving the window alters the
    // text too. Before wire the map is empty, so the null storage is not touched.
    for (const auto& [resourceId, texts] : nodeMap) {
        int64_t delta = 0;
        if (const auto* history = deltaHistoryMap.findValue(resourceId)) {
            // A history of 100 frames gives its last 30, one of 12 gives all 12.
            const std::size_t count = std::min(history->size(), CHANGE_WINDOW_FRAMES);
            for (auto it = history->end() - static_cast<std::ptrdiff_t>(count); it != history->end(); ++it) {
                delta = SaturatingAmount::add(delta, *it);
            }
        }
        // The amount is read from the storage rather than added up from deltas, so the display
        // cannot drift.
        const int64_t amount = storageManager->getResourceNumOrZero(resourceId);
        nodeUpdate(*texts[0], *texts[1], delta, amount);
        // Must follow nodeUpdate, since it measures the texts just written.
        layoutRow(*texts[0], *texts[1]);
    }
    refreshReadout();
}

std::string StockManager::changeText(int64_t delta, NumberNotation notation) {
    if (delta == 0) return "";
    // The notation writes the minus sign itself, the plus sign is added here.
    return (delta > 0 ? "(+" : "(") + formatAmount(delta, notation) + ")";
}

void StockManager::nodeUpdate(engine::Text& thiz, engine::Text& sub, int64_t delta, int64_t amout) const {
    const NumberNotation notation = settings != nullptr ? settings->numberNotation : NumberNotation::FULL;
    thiz.setText(formatAmount(amout, notation));
    // Exactly 0 is no debt and keeps the normal colour.
    const engine::Colour colour = amout < 0 ? minusColor : amountColor;
    if (thiz.colour() != colour) thiz.setColour(colour);
    sub.setText(changeText(delta, notation));
    // A delta of 0 takes the gain colour too, but its text is empty.
    sub.setColour(delta >= 0 ? addColor : minusColor);
}
