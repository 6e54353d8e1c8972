#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The actions attached to a control's event (a click, a value change), run in the order they were added.
// An action may add or remove actions while the event runs; the change applies from the next run. A
// copy of a control (a template instance) starts with no actions: they belong to whoever attached them.
template <class... Args>
class UiEvent {
public:
    using Action = std::function<void(Args...)>;
    using ActionId = std::uint64_t;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) = delete;

    ActionId addListener(Action action) {
        const ActionId id = nextId_++;
        actions_.emplace_back(id, std::move(action));
        return id;
    }
    void removeListener(ActionId id) {
        std::erase_if(actions_, [id](const auto& entry) { return entry.first == id; });
    }
    void removeAllListeners() { actions_.clear(); }
    std::size_t listenerCount() const { return actions_.size(); }

    void invoke(Args... args) const {
        if (actions_.empty()) {
            return;
        }
        const auto snapshot = actions_;
        for (const auto& entry : snapshot) {
            entry.second(args...);
        }
    }

private:
    std::vector<std::pair<ActionId, Action>> actions_;
    ActionId nextId_ = 1;
};

}  // namespace engine
