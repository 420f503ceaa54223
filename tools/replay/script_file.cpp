/*
 * Turns a script file into its header and its timed lines. The text is read once under a size
 * limit and parsed twice, first for the header and then for the lines; the first failure ends the
 * load with the path in front of its reason.
 */
#include "script_file.h"

#include <filesystem>

#include "bounded_file.h"

namespace tq::replay {

std::optional<LoadedScript> LoadScriptFile(const std::string& path, std::string& error) {
    std::string why;
    const auto text = ReadBoundedFile(path, kMaxScriptBytes, why);
    if (!text) {
        error = "cannot read " + path + ": " + why;
        return std::nullopt;
    }
    LoadedScript script;
    auto header = session::ParseRecordingHeader(*text, why);
    if (!header) {
        error = path + ": " + why;
        return std::nullopt;
    }
    script.header = std::move(*header);

    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // For a script "runs/a.txt", the argument "b.txt" is read from "runs/b.txt", while an absolute
    // name is used as it is. The smaller argument limit applies to each file separately.
    auto readArgument = [&folder](const std::string& name, std::string& because) {
        const std::filesystem::path p(name);
        return ReadBoundedFile((p.is_absolute() ? p : folder / p).string(), kMaxArgumentFileBytes, because);
    };
    auto parsed = ParseScript(*text, readArgument);
    if (auto* e = std::get_if<ScriptError>(&parsed)) {
        error = path + ": " + e->message;
        return std::nullopt;
    }
    script.lines = std::move(std::get<std::vector<ScriptLine>>(parsed));
    return script;
}

}  // namespace tq::replay
