/*
 * Turns the tab-separated index text into a lookup from picture key to sizes, and picks the size
 * that suits a square. Parse cuts the text into lines, checks each line's cells with the number
 * readers and files the place under its key; Find only reads the result. Parse keeps a key's
 * places by ascending width, which lets Find stop at the first one large enough.
 */
#include "app/logic/atlas_index.h"

#include <algorithm>
#include <charconv>

namespace tq::app {
namespace {

std::vector<std::string_view> Cells(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t from = 0;
    while (true) {
        const size_t tab = line.find('\t', from);
        cells.push_back(line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
        if (tab == std::string_view::npos) return cells;
        from = tab + 1;
    }
}

// The whole cell must be the number: from_chars stops at the first foreign character, so "12a"
// fails the end check, an empty cell the error check and "-3" the sign check.
bool Int(std::string_view s, int& out) {
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    return error == std::errc() && end == s.data() + s.size() && out >= 0;
}

// A scale written as "0.85" or "1": the integer overloads of from_chars serve both builds.
bool Scale(std::string_view s, float& out) {
    const size_t dot = s.find('.');
    int whole = 0, part = 0;
    if (!Int(s.substr(0, dot), whole)) return false;
    float divisor = 1;
    if (dot != std::string_view::npos) {
        const std::string_view digits = s.substr(dot + 1);
        if (digits.empty() || digits.size() > 6 || !Int(digits, part)) return false;
        // The divisor follows the count of digits, not their value, so leading zeros count: "0.05"
        // gives 5 / 100.
        for (size_t k = 0; k < digits.size(); ++k) divisor *= 10;
    }
    out = static_cast<float>(whole) + static_cast<float>(part) / divisor;
    return out > 0 && out <= 4;
}

}  // namespace

AtlasIndex AtlasIndex::Parse(std::string_view text) {
    AtlasIndex index;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(from, end - from);
        from = end + 1;
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string_view> c = Cells(line);
        if (c.size() != 8 || c[0].empty() || c[1].empty()) continue;
        AtlasPlace place;
        if (!Int(c[2], place.x) || !Int(c[3], place.y) || !Int(c[4], place.w) || !Int(c[5], place.h) ||
            place.w == 0 || place.h == 0 || !Scale(c[7], place.scale))
            continue;
        if (c[6] != "-") {
            if (c[6].size() != 6) continue;
            const auto [p, error] = std::from_chars(c[6].data(), c[6].data() + 6, place.tint, 16);
            if (error != std::errc() || p != c[6].data() + 6) continue;
            place.tinted = true;
        }
        // An atlas is registered after all the checks, so a skipped line adds none. New names go
        // at the end, which keeps the numbers already stored in places valid.
        auto atlas = std::find(index.atlases_.begin(), index.atlases_.end(), c[1]);
        if (atlas == index.atlases_.end()) atlas = index.atlases_.insert(atlas, std::string(c[1]));
        place.atlas = static_cast<int>(atlas - index.atlases_.begin());
        auto& sizes = index.places_[std::string(c[0])];
        sizes.insert(std::upper_bound(sizes.begin(), sizes.end(), place,
                                      [](const AtlasPlace& a, const AtlasPlace& b) { return a.w < b.w; }),
                     place);
    }
    return index;
}

const AtlasPlace* AtlasIndex::Find(std::string_view key, float pixels) const {
    const auto it = places_.find(key);
    if (it == places_.end()) return nullptr;
    for (const AtlasPlace& p : it->second)
        if (static_cast<float>(std::max(p.w, p.h)) >= pixels) return &p;
    // A key enters the map together with its first place, so back() exists. With squares of 64 and
    // 128, a request for 80 or for 200 gets 128.
    return &it->second.back();
}

}  // namespace tq::app
