/*
 * Loads a script in two passes over the same text: first its header lines, then its commands.
 * Either pass can fail, and then the path is put before its message and no partly filled script is
 * returned.
 */
#include "script_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tq::replay {

namespace {
// Binary mode keeps the bytes as stored. An empty file is a success: copying nothing sets the fail
// state on `buffer`, not on `in`, so the test of `in` lets it through as an empty text.
std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}
}  // namespace

std::optional<LoadedScript> LoadScriptFile(const std::string& path, std::string& error) {
    const auto text = ReadWhole(path);
    if (!text) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    LoadedScript script;
    std::string why;
    auto header = ParseRecordingHeader(*text, why);
    if (!header) {
        error = path + ": " + why;
        return std::nullopt;
    }
    script.header = std::move(*header);

    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // Holds `folder` by reference, so it may be used only while this function runs. An absolute
    // name is taken as it is.
    auto readArgument = [&folder](const std::string& name) {
        const std::filesystem::path p(name);
        return ReadWhole(p.is_absolute() ? p : folder / p);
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
