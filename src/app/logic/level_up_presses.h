#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "app/logic/long_press_event.h"
#include "core/command.h"

namespace tq::app {

// The press-and-hold state of every level-up button of the lists, kept from frame to frame.
// Each button's hold repeats: after the threshold it hands its command to `submit` once, then
// every 0.2 s while held, each firing a command of its own (so a recording shows every level
// bought). Its ordinary click is the button's own.
class LevelUpPresses {
public:
    using Submit = std::function<void(const Command&)>;

    explicit LevelUpPresses(Submit submit) : submit_(std::move(submit)) {}

    // The hold of button `key`, whose firings submit `command`. A hold is bound to the command
    // it went down with: asked for with another one, it lets go.
    LongPressEvent& For(const std::string& key, const Command& command);
    // After the frame's buttons: a held button that was not drawn this frame (its row hidden or
    // scrolled away, its page closed) lets go, so it does not fire when it comes back.
    void EndFrame();

private:
    struct Held {
        LongPressEvent press;
        Command command;
        bool touched = false;
    };
    Submit submit_;
    std::unordered_map<std::string, Held> held_;
};

}  // namespace tq::app
