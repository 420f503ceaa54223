#pragma once
// The header of a recording: what a replay needs besides the commands. Written as comment lines
// that begin with "#@", so that a recording is also a plain script:
//
//     #@ seed 3141592653
//     #@ clock "2026-06-01T12:00:00" "2026-06-01T04:00:00Z"
//     #@ start title
//     #@ step 0.016666666666666666
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/command.h"

namespace tq::session {

struct RecordingHeader {
    std::optional<uint32_t> seed;        // the engine's seed
    std::optional<ClockReading> clock;   // the device clock when the run began
    std::optional<std::string> start;    // title, new, continue or state
    std::optional<double> step;          // the fixed frame time of the run

    std::string Format() const;
};

// Reads the "#@" lines of a script; other lines are left alone. Sets `error` (naming the line)
// and returns nullopt on a malformed header line.
std::optional<RecordingHeader> ParseRecordingHeader(std::string_view text, std::string& error);

}  // namespace tq::session
