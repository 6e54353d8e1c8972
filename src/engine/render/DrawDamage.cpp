#include "engine/render/DrawDamage.h"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

// More boxes than this are joined into one: each box plays the list once.
constexpr std::size_t MAX_BOXES = 4;
// Damage over this share of the screen is drawn whole.
constexpr double WHOLE_SCREEN_SHARE = 0.5;
// An anti-aliased line also shades the pixels beside its ends.
constexpr int LINE_MARGIN = 2;

using Kind = DrawCommand::Kind;

bool changesClipOrBackground(const DrawCommand& c) {
    return c.kind == Kind::Clear || c.kind == Kind::Clip || c.kind == Kind::NoClip;
}

PixelBox boundsOf(const DrawCommand& c) {
    if (c.kind == Kind::Line) {
        const int left = std::min(c.x, c.toX) - LINE_MARGIN;
        const int top = std::min(c.y, c.toY) - LINE_MARGIN;
        return {left, top, std::max(c.x, c.toX) + LINE_MARGIN + 1 - left,
                std::max(c.y, c.toY) + LINE_MARGIN + 1 - top};
    }
    return {c.x, c.y, c.width, c.height};
}

PixelBox joined(const PixelBox& a, const PixelBox& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - top};
}

bool touch(const PixelBox& a, const PixelBox& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

class Damage {
public:
    Damage(int width, int height) : screen_{0, 0, width, height} {}

    void add(const DrawCommand& c) {
        PixelBox box = boundsOf(c);
        // Only what falls on the screen can differ.
        const int left = std::max(box.x, 0);
        const int top = std::max(box.y, 0);
        const int right = std::min(box.x + box.width, screen_.width);
        const int bottom = std::min(box.y + box.height, screen_.height);
        if (right <= left || bottom <= top) {
            return;
        }
        box = {left, top, right - left, bottom - top};
        // A box that touches one already there joins it (and whatever the joined box then touches).
        for (auto it = boxes_.begin(); it != boxes_.end();) {
            if (touch(*it, box)) {
                box = joined(*it, box);
                boxes_.erase(it);
                it = boxes_.begin();
            } else {
                ++it;
            }
        }
        boxes_.push_back(box);
        if (boxes_.size() > MAX_BOXES) {
            for (std::size_t i = 1; i < boxes_.size(); ++i) boxes_[0] = joined(boxes_[0], boxes_[i]);
            boxes_.resize(1);
        }
    }

    std::optional<std::vector<PixelBox>> result() const {
        double area = 0.0;
        for (const PixelBox& box : boxes_) area += static_cast<double>(box.width) * box.height;
        if (area > WHOLE_SCREEN_SHARE * screen_.width * screen_.height) {
            return std::nullopt;
        }
        return boxes_;
    }

private:
    PixelBox screen_;
    std::vector<PixelBox> boxes_;
};

}  // namespace

std::optional<std::vector<PixelBox>> drawDamage(const DrawList& shown, const DrawList& next, int screenWidth,
                                                int screenHeight) {
    Damage damage(screenWidth, screenHeight);
    const bool sameShape =
        shown.size() == next.size() &&
        std::equal(shown.begin(), shown.end(), next.begin(),
                   [](const DrawCommand& a, const DrawCommand& b) { return a.kind == b.kind; });
    if (sameShape) {
        // Command by command: a pixel no changed command touched, before or now, is the same.
        for (std::size_t i = 0; i < next.size(); ++i) {
            if (shown[i].sameDrawingAs(next[i])) continue;
            if (changesClipOrBackground(next[i])) return std::nullopt;
            damage.add(shown[i]);
            damage.add(next[i]);
        }
        return damage.result();
    }
    // Commands came or went: what lies between the common start and the common end changed.
    std::size_t prefix = 0;
    const std::size_t shorter = std::min(shown.size(), next.size());
    while (prefix < shorter && shown[prefix].sameDrawingAs(next[prefix])) ++prefix;
    std::size_t suffix = 0;
    while (suffix < shorter - prefix &&
           shown[shown.size() - 1 - suffix].sameDrawingAs(next[next.size() - 1 - suffix])) {
        ++suffix;
    }
    for (const DrawList* list : {&shown, &next}) {
        for (std::size_t i = prefix; i + suffix < list->size(); ++i) {
            const DrawCommand& c = (*list)[i];
            // The clip in force after the changed part would differ too.
            if (changesClipOrBackground(c)) return std::nullopt;
            damage.add(c);
        }
    }
    return damage.result();
}

}  // namespace engine
