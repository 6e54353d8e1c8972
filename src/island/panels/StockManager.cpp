#include "panels/StockManager.h"

#include <algorithm>

#include "DemoGameCore/logic/Identifiers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "gamelib/resource/SaturatingAmount.h"
#include "gamelib/resource/StorageManager.h"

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
}

void StockManager::wire(StorageManager& storage) {
    storageManager = &storage;
    moneyTexts = {moneyText, moneyChangeText};
    woodTexts = {woodText, woodChangeText};
    nodeMap.clear();
    nodeMap.insertOrAssign(ResourceType::COIN, moneyTexts);
    nodeMap.insertOrAssign(ResourceType::WOOD, woodTexts);
    laidOut_.clear();
    amountFontSize = moneyText->fontSize();
    changeFontSize = moneyChangeText->fontSize();
}

void StockManager::layoutRow(engine::Text& amount, engine::Text& change) {
    auto* amountRect = amount.sceneObject().getComponent<engine::UiRect>();
    auto* changeRect = change.sceneObject().getComponent<engine::UiRect>();
    const engine::SceneObject* row = amount.sceneObject().parent();
    const auto* rowRect = row != nullptr ? row->getComponent<engine::UiRect>() : nullptr;
    if (amountRect == nullptr || changeRect == nullptr || rowRect == nullptr) return;
    const float left = amountRect->anchoredPosition().x;
    const float room = rowRect->size().x - left;
    RowLayout& last = laidOut_[&amount];
    if (last.room == room && last.amount == amount.text() && last.change == change.text()) return;
    last = RowLayout{amount.text(), change.text(), room};
    amount.setFontSize(amountFontSize);
    change.setFontSize(changeFontSize);
    float gap = change.text().empty() ? 0.0f : CHANGE_GAP;
    float amountWidth = amount.measureWidth();
    float changeWidth = change.measureWidth();
    // Glyph sizes round at small sizes, so a shrunk row is measured again until it fits.
    for (int attempt = 0; attempt < 4 && amountWidth + gap + changeWidth > room && room > 0.0f; ++attempt) {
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
    for (const auto& [resourceId, texts] : nodeMap) {
        int64_t delta = 0;
        if (const auto* history = deltaHistoryMap.findValue(resourceId)) {
            const std::size_t count = std::min(history->size(), CHANGE_WINDOW_FRAMES);
            for (auto it = history->end() - static_cast<std::ptrdiff_t>(count); it != history->end(); ++it) {
                delta = SaturatingAmount::add(delta, *it);
            }
        }
        const int64_t amount = storageManager->getResourceNumOrZero(resourceId);
        nodeUpdate(*texts[0], *texts[1], delta, amount);
        layoutRow(*texts[0], *texts[1]);
    }
}

std::string StockManager::changeText(int64_t delta, NumberNotation notation) {
    if (delta == 0) return "";
    // The notation writes the minus sign itself, the plus sign is added here.
    return (delta > 0 ? "(+" : "(") + formatAmount(delta, notation) + ")";
}

void StockManager::nodeUpdate(engine::Text& thiz, engine::Text& sub, int64_t delta, int64_t amout) const {
    const NumberNotation notation = settings != nullptr ? settings->numberNotation : NumberNotation::FULL;
    thiz.setText(formatAmount(amout, notation));
    sub.setText(changeText(delta, notation));
    sub.setColour(delta >= 0 ? addColor : minusColor);
}
