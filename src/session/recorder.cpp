/*
 * Turns each command and its outcome into one line of text after the header. Open is the only way
 * to get a recorder, so the header always precedes the commands. Write passes the formatter a
 * callback that can move a text to a side file and put a reference in its place.
 */
#include "session/recorder.h"

#include <filesystem>

#include "core/command_text.h"

namespace tq::session {

namespace {
// Texts up to this length without a line break stay on the command's line.
constexpr size_t kInlineTextLimit = 200;
}  // namespace

std::unique_ptr<Recorder> Recorder::Open(const std::string& path, const RecordingHeader& header,
                                         std::string& error) {
    std::unique_ptr<Recorder> r(new Recorder(path, header.step.value_or(1.0 / 60)));
    r->out_.open(path, std::ios::binary | std::ios::trunc);
    if (!r->out_) {
        error = "cannot write " + path;
        return nullptr;
    }
    r->out_ << header.Format() << std::flush;
    return r;
}

void Recorder::Write(uint64_t frame, const Command& command, const Outcome& outcome) {
    // With a step of 1/60, frame 90 is written as 1.5 seconds.
    const double seconds = static_cast<double>(frame) * step_;
    const std::string text =
        FormatCommand(command, [this](const std::string& t) { return WriteSideFile(t); });
    out_ << FormatSeconds(seconds) << ' ' << text << "  # frame " << frame;
    if (!outcome.accepted()) out_ << " refused " << RefusalCodeName(outcome.code());
    out_ << '\n' << std::flush;
}

std::optional<std::string> Recorder::WriteSideFile(const std::string& text) {
    // No value tells the formatter to keep the text inline; exactly 200 bytes still fit, 201 do
    // not.
    if (text.size() <= kInlineTextLimit && text.find('\n') == std::string::npos) return std::nullopt;
    const std::string name =
        std::filesystem::path(path_).filename().string() + "." + std::to_string(++sideFiles_) + ".txt";
    const std::filesystem::path side = std::filesystem::path(path_).parent_path() / name;
    std::ofstream out(side, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) return std::nullopt;  // kept inline rather than lost
    return "@" + name;
}

}  // namespace tq::session
