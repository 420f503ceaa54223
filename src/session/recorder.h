#pragma once
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/command.h"
#include "core/refusal.h"
#include "session/recording_header.h"

namespace tq::session {

// Writes the commands a run was given, one a line in the script form with its frame number and,
// for a refused one, its refusal code in the line's comment ("# frame 60 refused NotAffordable":
// replayed, it is refused again, and a press the battle counts as invalid counts again). Each
// line is flushed as it is written so that a recording survives a crash. Texts longer than a line
// (a pasted save text) go to side files next to the recording, "<name>.1.txt" and so on.
class Recorder {
public:
    // Opens (truncates) the file and writes the header; nullptr with `error` on failure.
    static std::unique_ptr<Recorder> Open(const std::string& path, const RecordingHeader& header,
                                          std::string& error);

    // `frame`: fixed steps run so far; the line's time is frame x step.
    void Write(uint64_t frame, const Command& command, const Outcome& outcome = {});

private:
    Recorder(std::string path, double step) : path_(std::move(path)), step_(step) {}
    std::optional<std::string> WriteSideFile(const std::string& text);

    std::string path_;
    double step_;
    std::ofstream out_;
    int sideFiles_ = 0;
};

}  // namespace tq::session
