/*
 * Compares JSON produced by a test with a stored golden file, or rewrites that file when
 * regeneration is switched on. CompareWithGolden reads and parses the stored text, and Differences
 * walks both trees together to collect readable paths for one failure message.
 * ScreensWithoutDataDir prepares screen dumps so that they do not depend on the directory a run
 * used.
 */
#include "golden_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "game/screen_dump.h"

namespace tq::testing {

namespace {

using Json = nlohmann::ordered_json;

// The paths (a/b/3) at which two JSON values differ, at most 40 of them.
void Differences(const Json& want, const Json& got, const std::string& at, std::vector<std::string>& out) {
    if (out.size() >= 40) return;
    // Numbers come before the type check because the library keeps signed, unsigned and floating
    // types apart: a parsed 3 is unsigned, while one built from an int is signed, yet they are
    // equal.
    if (want.is_number() && got.is_number()) {
        if (want != got) out.push_back(at + ": expected " + want.dump() + ", got " + got.dump());
        return;
    }
    if (want.type() != got.type() || (!want.is_structured() && want != got)) {
        out.push_back(at + ": expected " + want.dump() + ", got " + got.dump());
        return;
    }
    // Keys are matched by name, so their order does not count. The contains check must precede
    // got[k], as a const lookup needs an existing key.
    if (want.is_object()) {
        for (const auto& [k, v] : want.items())
            got.contains(k) ? Differences(v, got[k], at + "/" + k, out)
                            : out.push_back(at + "/" + k + ": missing");
        for (const auto& [k, v] : got.items())
            if (!want.contains(k)) out.push_back(at + "/" + k + ": unexpected " + v.dump());
    } else if (want.is_array()) {
        // With 5 wanted and 3 got, this adds one entry for the length, then indexes 0 to 2 are
        // still compared.
        if (want.size() != got.size())
            out.push_back(at + ": " + std::to_string(want.size()) + " entries expected, got " +
                          std::to_string(got.size()));
        for (size_t i = 0; i < std::min(want.size(), got.size()); ++i)
            Differences(want[i], got[i], at + "/" + std::to_string(i), out);
    }
}

}  // namespace

// Being set is enough; even an empty value or "0" turns regeneration on.
bool RegeneratingGolden() { return std::getenv("TOMEQUEST_REGENERATE_GOLDEN") != nullptr; }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream b;
    b << in.rdbuf();
    return b.str();
}

void CompareWithGolden(const std::string& name, const Json& got) {
    const std::string path = kGoldenDir + name;
    if (RegeneratingGolden()) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << got.dump(1) << '\n';
        return;
    }
    const std::string text = ReadFile(path);
    // ReadFile gives an empty string for a file it cannot open, and returning here keeps
    // Json::parse from throwing on it.
    ASSERT_FALSE(text.empty()) << "missing " << path << "; regenerate it (see the top of golden_run_test.cpp)";
    std::vector<std::string> diff;
    Differences(Json::parse(text), got, "", diff);
    std::string report;
    for (const auto& d : diff) report += "  " + d + "\n";
    EXPECT_TRUE(diff.empty()) << name << " differs from the golden file:\n" << report;
}

Json ScreensWithoutDataDir(const Game& game, const std::string& dataDir) {
    std::string text = DumpScreens(game).dump();
    for (size_t at = text.find(dataDir); at != std::string::npos; at = text.find(dataDir, at))
        text.replace(at, dataDir.size(), "<data-dir>");
    return Json::parse(text);
}

}  // namespace tq::testing
