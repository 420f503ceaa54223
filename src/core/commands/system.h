#pragma once
// System events that the front end passes on: the background, the return, the end, the clock.
#include "core/commands/command_fields.h"

namespace tq::cmd {

// Going to the background: the engine runs no frames until Resume.
struct Pause {
    static constexpr std::string_view kName = "Pause";
    TQ_COMMAND_NO_FIELDS
};
// Coming back. A recording carries the device clock read on return; a script may leave it out
// (the runner's driven clock went on while paused).
struct Resume {
    static constexpr std::string_view kName = "Resume";
    std::optional<ClockReading> clock;
    TQ_COMMAND_FIELDS(clock)
};
// The system closes the game.
struct Quit {
    static constexpr std::string_view kName = "Quit";
    TQ_COMMAND_NO_FIELDS
};
// The device clock was found away from the game's own reckoning (a stalled window, a changed
// system clock): the owner of the game sets its clock to this reading.
struct Clock {
    static constexpr std::string_view kName = "Clock";
    ClockReading reading;
    TQ_COMMAND_FIELDS(reading)
};

using SystemCommands = TypeList<Pause, Resume, Quit, Clock>;

}  // namespace tq::cmd
