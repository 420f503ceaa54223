#include "app/logic/level_up_presses.h"

namespace tq::app {

LongPressEvent& LevelUpPresses::For(const std::string& key, const Command& command) {
    auto [it, added] = held_.try_emplace(key);
    Held& h = it->second;
    h.touched = true;
    // A hold buys the item it went down on: a button that now stands for another item (its
    // row replaced under a still pointer) lets go rather than buy that one.
    if (h.command != command) h.press.OnPointerUp();
    h.command = command;
    if (added) {
        h.press.repeatAfterLongPress = true;
        // The entry's address is stable: the map never moves its nodes.
        h.press.onLongPress.push_back([this, &h] { submit_(h.command); });
    }
    return h.press;
}

void LevelUpPresses::EndFrame() {
    for (auto& [key, h] : held_) {
        if (!h.touched) h.press.OnPointerUp();
        h.touched = false;
    }
}

}  // namespace tq::app
