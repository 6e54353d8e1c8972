#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class AbstractTextureManager;

// One resource icon (child "image") and its amount (child "label").
class ResourceAmountPairNode : public engine::Clonable<ResourceAmountPairNode> {
public:
    static inline const char* IMAGE_CHILD = "image";
    static inline const char* LABEL_CHILD = "label";

    const std::string& getResourceType() const { return resourceType; }
    void postTemplateInitialization(const AbstractTextureManager& textureManager,
                                    const std::string& resourceType);
    void update(int64_t amout);
    // The amount and the resource's shown name: "10 Honey".
    void update(int64_t amout, const std::string& shownName);

    engine::Image& imageView();
    engine::Text& labelView();

protected:
    void onCreated() override;
    void onCloned(const engine::CloneMap& map) override;

private:
    // Copies may be made under an inactive parent, where onCreated has not run yet.
    void lookUpChildren();

    std::string resourceType;
    engine::Image* image = nullptr;
    engine::Text* label = nullptr;
};
