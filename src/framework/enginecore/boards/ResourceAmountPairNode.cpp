/*
 * Shows one resource as an icon and an amount. The child pointers are found on first need and
 * kept, so each entry point works whether or not onCreated has run; set-up picks the icon and
 * blanks the label, which stays empty until an update writes the amount.
 */
#include "enginecore/boards/ResourceAmountPairNode.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "enginecore/AbstractTextureManager.h"

void ResourceAmountPairNode::onCreated() {
    lookUpChildren();
}

// Points the copy at its own children. A pointer still aimed at the source's child would be kept
// by lookUpChildren, which fills only null ones, and updates would then write to the source.
void ResourceAmountPairNode::onCloned(const engine::CloneMap& map) {
    image = map.remap(image);
    label = map.remap(label);
}

void ResourceAmountPairNode::lookUpChildren() {
    if (image == nullptr) {
        image = &sceneObject().require(IMAGE_CHILD).requireComponent<engine::Image>();
    }
    if (label == nullptr) {
        label = &sceneObject().require(LABEL_CHILD).requireComponent<engine::Text>();
    }
}

engine::Image& ResourceAmountPairNode::imageView() {
    lookUpChildren();
    return *image;
}

engine::Text& ResourceAmountPairNode::labelView() {
    lookUpChildren();
    return *label;
}

void ResourceAmountPairNode::postTemplateInitialization(const AbstractTextureManager& textureManager,
                                                        const std::string& type) {
    lookUpChildren();
    resourceType = type;
    image->setSprite(textureManager.getResourceIcon(type));
    label->setText("");
}

void ResourceAmountPairNode::update(int64_t amout) {
    lookUpChildren();
    label->setText(std::to_string(amout));
}

void ResourceAmountPairNode::update(int64_t amout, const std::string& shownName) {
    lookUpChildren();
    label->setText(std::to_string(amout) + " " + shownName);
}
