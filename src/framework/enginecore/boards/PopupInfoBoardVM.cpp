/*
 * Turns a construction into rows of text and icons. An update marks the old rows for destruction,
 * copies the description template, adds a row for each pack that has modified values, and last
 * resizes the board to the new rows. Set-up has to come before update, because the nodes take
 * their icons from the stored context's textures.
 */
#include "enginecore/boards/PopupInfoBoardVM.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "enginecore/AbstractTextureManager.h"
#include "enginecore/boards/ResourceAmountPairNode.h"
#include "enginecore/boards/UiTableFeatureExtension.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/OutputComponent.h"
#include "gamelib/construction/UpgradeComponent.h"

void PopupInfoBoardVM::onCreated() {
    lookUpChildren();
}

void PopupInfoBoardVM::lookUpChildren() {
    if (childrenFound) {
        return;
    }
    auto& self = sceneObject();
    background = &self.require(BACKGROUND_CHILD).requireComponent<engine::Image>();
    childrenRoot = &self.require(CHILDREN_ROOT_CHILD);
    detailDescroptionConstPartTextTemplate =
        &self.require(DESCRIPTION_TEMPLATE_PATH).requireComponent<engine::Text>();
    onePackTemplate = &self.require(ONE_PACK_TEMPLATE_PATH);
    resourceAmountPairNodeTemplate =
        &self.require(NODE_TEMPLATE_PATH).requireComponent<ResourceAmountPairNode>();
    maxLevelGroupTemplate = &self.require(MAX_LEVEL_GROUP_TEMPLATE_PATH);
    childrenFound = true;
}

void PopupInfoBoardVM::postTemplateInitialization(const BoardContext& boardContext) {
    lookUpChildren();
    storeContext(boardContext);
    background->setSprite(context().textures().defaultBoardNinePatchTexture);
}

void PopupInfoBoardVM::update(const BaseConstruction& model) {
    requireSetUp("PopupInfoBoardVM");
    rebuildCells(model);
}

void PopupInfoBoardVM::rebuildCells(const BaseConstruction& model) {
    UiTableFeatureExtension::AsTableClear(*childrenRoot);
    auto& description = UiTableFeatureExtension::AsTableAdd<engine::Text>(
        *childrenRoot, *detailDescroptionConstPartTextTemplate);
    description.setText(model.detailDescroptionConstPart);

    // A construction without one of its components simply has no rows for it.
    if (model.outputComponent) {
        buildOnePack(model.outputComponent->outputCostPack);
        buildOnePack(model.outputComponent->outputGainPack);
    }
    // The upgrade cost is listed only while a further upgrade exists; in any other state the row
    // is left out.
    if (model.upgradeComponent && model.upgradeComponent->upgradeState() == UpgradeState::HAS_NEXT_UPGRADE) {
        buildOnePack(model.upgradeComponent->upgradeCostPack);
    }
    if (model.existenceComponent) {
        buildOnePack(model.existenceComponent->destoryCostPack);
        buildOnePack(model.existenceComponent->destoryGainPack);
    }
    // Fitting comes last because it measures the rows just added.
    fitRows();
}

// The board grows or shrinks to its rows, its top edge staying where it was authored.
void PopupInfoBoardVM::fitRows() {
    auto* rect = sceneObject().getComponent<engine::UiRect>();
    if (rect == nullptr) return;
    // Top edge = y + height * (1 - pivot y): y 100, height 200 and pivot 0.5 give 200. Later fits
    // reuse the stored value, so a board moved vertically after its first fit goes back to this
    // edge at the next one.
    if (!authoredTop)
        authoredTop = rect->anchoredPosition().y + rect->sizeDelta().y * (1.0f - rect->pivot().y);
    const auto* group = childrenRoot->getComponent<engine::LayoutGroup>();
    // Padding counts twice, for top and bottom. With padding 10, spacing 5 and three rows of 30,
    // the height is 20 + 30 + 35 + 35 = 120.
    float height = group != nullptr ? 2.0f * group->padding() : 0.0f;
    int rows = 0;
    childrenRoot->forEachChild([&](engine::SceneObject& row) {
        // Rows cleared earlier in this frame are still children here; counting them would make the
        // board too tall after each rebuild.
        if (!row.activeSelf() || row.isDestroyPending()) return;
        const auto* rowRect = row.getComponent<engine::UiRect>();
        height += (rows > 0 && group != nullptr ? group->spacing() : 0.0f) +
                  (rowRect != nullptr ? rowRect->size().y * row.localScale().y : 0.0f);
        ++rows;
    });
    rect->setSizeDelta({rect->sizeDelta().x, height});
    // Inverts the formula for the top edge: with top 200, height 120 and pivot 0.5, y becomes 140,
    // and 140 + 60 is 200 again.
    rect->setAnchoredPosition({rect->anchoredPosition().x, *authoredTop - height * (1.0f - rect->pivot().y)});
}

// A pack that is absent or has no modifiedValues adds no row, whereas an empty modifiedValues
// still gives a row with its caption and no nodes.
void PopupInfoBoardVM::buildOnePack(const std::optional<ResourcePack>& pack) {
    if (!pack || !pack->modifiedValues) {
        return;
    }
    engine::SceneObject& row =
        UiTableFeatureExtension::AsTableAddSceneObject(*childrenRoot, *onePackTemplate);
    row.require(PACK_LABEL_CHILD)
        .requireComponent<engine::Text>()
        .setText(pack->descriptionStart.value_or(""));
    engine::SceneObject& nodesParent = row.require(PACK_NODES_CHILD);
    for (const auto& pair : *pack->modifiedValues) {
        auto& node = UiTableFeatureExtension::AsTableAdd<ResourceAmountPairNode>(
            nodesParent, *resourceAmountPairNodeTemplate);
        node.postTemplateInitialization(context().textures(), pair.type);
        node.update(pair.amount);
    }
}
