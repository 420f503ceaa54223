#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/command_text.h"
#include "session/recording_header.h"

namespace tq::replay {

struct LoadedScript {
    session::RecordingHeader header;
    std::vector<ScriptLine> lines;
};

// Reads a script or recording file; @path arguments are read relative to the script's folder.
// On failure returns nullopt with `error` naming the file and the line.
std::optional<LoadedScript> LoadScriptFile(const std::string& path, std::string& error);

}  // namespace tq::replay
