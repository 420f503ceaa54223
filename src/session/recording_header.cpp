/*
 * Converts the run's settings to "#@" lines and back. Format writes just the fields that are set;
 * ParseRecordingHeader walks the whole text, skips lines without the mark and stops at the first
 * bad one, naming its line in the error. The clock goes through the command formatter and parser
 * in both directions.
 */
#include "session/recording_header.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "core/command_text.h"
#include "core/double_text.h"

namespace tq::session {

std::string RecordingHeader::Format() const {
    std::string out = "# tomequest recording: replay with tomequest-sim --script <this file>\n";
    if (seed) out += "#@ seed " + std::to_string(*seed) + "\n";
    if (clock) {
        // The clock reading in the same form as a Clock command's argument.
        const std::string c = FormatCommand(cmd::Clock{*clock});
        // Cutting at the space drops the command's name but keeps the separator after "clock".
        out += "#@ clock" + c.substr(c.find(' ')) + "\n";
    }
    if (start) out += "#@ start " + *start + "\n";
    if (step) out += "#@ step " + FormatSeconds(*step) + "\n";
    return out;
}

namespace {
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* const end = text.data() + text.size();
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>)
        r = ReadDouble(text.data(), end, out);
    else
        r = std::from_chars(text.data(), end, out);
    // The number must fill the whole text: "12x" stops early at the x and fails, as do an empty
    // text and a value out of range.
    return r.ec == std::errc() && r.ptr == end;
}
}  // namespace

std::optional<RecordingHeader> ParseRecordingHeader(std::string_view text, std::string& error) {
    RecordingHeader header;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.starts_with("#@")) continue;
        line.remove_prefix(2);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
        // The first space alone splits key from value. A second one stays in the value, so a seed
        // written after two spaces is refused.
        const size_t space = line.find(' ');
        const std::string_view key = line.substr(0, space);
        const std::string_view value = space == std::string_view::npos ? "" : line.substr(space + 1);
        const std::string where = "line " + std::to_string(number) + ": ";
        if (key == "seed") {
            uint32_t seed = 0;
            if (!ParseNumber(value, seed)) return error = where + "bad seed", std::nullopt;
            header.seed = seed;
        } else if (key == "step") {
            double step = 0;
            // NaN would slip through both comparisons, hence the separate finite test; accepted
            // steps are above 0 and up to 60.
            if (!ParseNumber(value, step) || !std::isfinite(step) || step <= 0 || step > 60)
                return error = where + "bad step", std::nullopt;
            header.step = step;
        } else if (key == "start") {
            if (value != "title" && value != "new" && value != "continue" && value != "state")
                return error = where + "start is title, new, continue or state", std::nullopt;
            header.start = std::string(value);
        } else if (key == "clock") {
            std::string why;
            // Puts back the command name that Format cut off, so the command parser checks the
            // reading.
            const auto c = ParseCommand("Clock " + std::string(value), {}, why);
            if (!c) return error = where + "bad clock: " + why, std::nullopt;
            header.clock = std::get<cmd::Clock>(*c).reading;
        } else {
            return error = where + "unknown header key " + std::string(key), std::nullopt;
        }
    }
    // A repeated key keeps its last value, and a text without header lines gives an empty header,
    // not an error.
    return header;
}

}  // namespace tq::session
