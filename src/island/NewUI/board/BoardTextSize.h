#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace NewUI {

// The player's text size on the construction boards and their forecast sections: each text starts
// from the size it was built with times the scale and keeps to its own rectangle, so a text grows as
// far as its place on the board holds and never over its neighbours. Texts the boards write anew are
// fitted again after they wrote them. At a scale of 1 the boards keep the sizes they set themselves.
class BoardTextSize {
public:
    // Every text under the boards' panel, with the size it has now as its own.
    void find(const engine::SceneObject& panel);
    void setScale(float scale);
    float scale() const { return scale_; }
    // Fits the shown texts that changed (their words or their size) since they were last fitted.
    void refit();

private:
    struct Entry {
        engine::Text* text = nullptr;
        float builtSize = 0.0f;
        bool label = false;  // a button's
        // Whether this set its size (at a scale over 1), and what it fitted then.
        bool enlarged = false;
        std::string fittedText;
        float fittedSize = 0.0f;
    };
    std::vector<Entry> entries;
    float scale_ = 1.0f;
    bool someEnlarged = false;
};

}  // namespace NewUI
