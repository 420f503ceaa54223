/*
 * Turns the current record into a JSON body and back, joins a body with its check suffix or cuts
 * the two apart, and repairs a loaded record. Saving runs SerializeBody and then MakeSaveText.
 * Loading goes the other way through SplitSaveText, which only cuts and leaves the digest
 * comparison to its caller, then PopulateFromBody and NormalizeLoadedRecord. Writer, reader and
 * array lengthening are all visitors of ForEachField, so they work from the same field list.
 * Repairs change the record in place and are reported through the log callback.
 */
#include "persistence/save_codec.h"

#include <functional>
#include <limits>
#include <set>
#include <type_traits>

#include "core/game_data_fields.h"
#include "persistence/game_data_old.h"
#include "persistence/json_fields.h"
#include "persistence/level_bounds.h"
#include "platform/digest.h"

namespace tq {

using save_json::BodyReader;
using save_json::BodyWriter;

namespace {

// ---- normalisation ----

template <class E>
void Lengthen(std::vector<E>& values, size_t length, const char* key, const RepairLog& log) {
    // Arrays longer than the default are kept whole; nothing is cut here.
    if (values.size() >= length) return;
    log(std::string("存档数组长度不足，已补齐: ") + key + " " + std::to_string(values.size()) +
        " → " + std::to_string(length));
    values.resize(length);
}

void Lengthen(Int32Table& rows, const Int32Table& defaults, const char* key, const RepairLog& log) {
    if (rows.size() < defaults.size()) {
        log(std::string("存档数组长度不足，已补齐: ") + key + " " + std::to_string(rows.size()) +
            " → " + std::to_string(defaults.size()) + " 行");
        rows.resize(defaults.size());
    }
    // The table now has at least as many rows as the defaults, so rows[r] is valid. Rows just
    // added are empty, so each is widened and logged here as well: 2 rows against 3 give one line
    // for the table and one for row 2.
    for (size_t r = 0; r < defaults.size(); ++r) {
        if (rows[r].size() < defaults[r].size()) {
            log(std::string("存档数组长度不足，已补齐: ") + key + "[" + std::to_string(r) + "] " +
                std::to_string(rows[r].size()) + " → " + std::to_string(defaults[r].size()));
            rows[r].resize(defaults[r].size());
        }
    }
}

class Lengthener {
public:
    Lengthener(const GameData& defaults, const RepairLog& log) : defaults_(defaults), log_(log) {}
    template <class T>
    void operator()(const char* key, T& field) {
        // The table test comes first because a table also has resize and would otherwise match the
        // next branch. Texts have resize too and are excluded there, since a short text is not an
        // incomplete array.
        if constexpr (std::is_same_v<T, Int32Table>) {
            Lengthen(field, Lookup<T>(key), key, log_);
        } else if constexpr (requires { field.resize(0); } && !std::is_same_v<T, std::string>) {
            const T& defaults = Lookup<T>(key);
            if (field.size() < defaults.size()) {
                // Arrays with listed defaults (HeroSet, AutoTeam) take the default values for the
                // missing entries; the others are zero-filled.
                const size_t old = field.size();
                // The old size is taken before this call because the call changes it. With 5
                // loaded entries and 9 defaults, entries 5 to 8 are then copied from the defaults
                // and 0 to 4 stay as loaded.
                Lengthen(field, defaults.size(), key, log_);
                for (size_t i = old; i < defaults.size(); ++i) field[i] = defaults[i];
            }
        }
    }

private:
    template <class T>
    const T& Lookup(const char* key) {
        const T* found = nullptr;
        // The compile-time type test is needed because the visitor meets fields of every type, and
        // only the address of a T fits `found`.
        ForEachField(defaults_, [&](const char* k, const auto& f) {
            if constexpr (std::is_same_v<std::decay_t<decltype(f)>, T>)
                if (std::string_view(k) == key) found = &f;
        });
        // Dereferenced without a check: key and T come from a visit of another GameData, so the
        // same field list must yield a match.
        return *found;
    }
    const GameData& defaults_;
    const RepairLog& log_;
};

void Repair(int32_t& value, int32_t fallback, const std::string& what, const RepairLog& log) {
    log("存档数值越界，已修正: " + what + " " + std::to_string(value) + " → " + std::to_string(fallback));
    value = fallback;
}

// An out-of-range value becomes the fallback, not the nearest bound: a Formation of 7 turns into
// 0, not 2.
void ClampIndex(int32_t& value, int32_t low, int32_t high, int32_t fallback, const std::string& what,
                const RepairLog& log) {
    if (value < low || value > high) Repair(value, fallback, what, log);
}

// A hero stands in one battle area (1..8) at a time: in the party, and in each saved team, whose
// application would otherwise put one hero in several areas. The first area keeps it.
void ClearRepeatedHeroes(Int32Array& areas, const std::function<std::string(size_t)>& name,
                         const RepairLog& log) {
    for (size_t a = 2; a <= 8 && a < areas.size(); ++a) {
        // 0 marks an empty area and may repeat. For areas 1 to 4 holding 5, 7, 5, 5, the last two
        // become 0. Entry 0 is left out of the comparison because it is not an area.
        if (areas[a] == 0) continue;
        for (size_t earlier = 1; earlier < a; ++earlier)
            if (areas[earlier] == areas[a]) {
                Repair(areas[a], 0, name(a), log);
                // Without this break, the entry just set to 0 would match an earlier empty area
                // and be reported a second time.
                break;
            }
    }
}

}  // namespace

namespace save_json {

bool NamesAnyRecordField(const Json& object) {
    // Built once, on the first call, from the keys of both record types; the two default records
    // exist only to be visited for their names.
    static const std::set<std::string, std::less<>> names = [] {
        std::set<std::string, std::less<>> all;
        GameData current;
        ForEachField(current, [&all](const char* key, const auto&) { all.insert(key); });
        GameDataOld old;
        ForEachOldField(old, [&all](const char* key, const auto&) { all.insert(key); });
        return all;
    }();
    for (const auto& item : object.items())
        if (names.contains(item.key())) return true;
    return false;
}

}  // namespace save_json

std::string SerializeBody(const GameData& data, const RepairLog& log) {
    std::string out;
    out.reserve(16 * 1024);
    BodyWriter writer(out, log);
    ForEachField(data, writer);
    writer.Finish();
    return out;
}

void PopulateFromBody(std::string_view body, GameData& into) {
    // Parsing comes before any field is touched, so a body that is not an object throws with
    // `into` unchanged. The reader works on this object, which therefore has to stay alive through
    // the visit.
    const save_json::Json object = save_json::ParseObject(body);
    BodyReader reader(object);
    ForEachField(into, reader);
}

void NormalizeLoadedRecord(GameData& data, const RepairLog& log) {
    static const GameData defaults;
    // Lengthening runs first so that the range checks below also cover the entries it adds.
    Lengthener lengthener(defaults, log);
    ForEachField(data, lengthener);

    constexpr int32_t kHeroMax = 40;
    ClampIndex(data.Formation, 0, 2, 0, "Formation", log);
    for (size_t slot = 0; slot < data.HeroSet.size(); ++slot)
        ClampIndex(data.HeroSet[slot], 0, kHeroMax, 0, "HeroSet[" + std::to_string(slot) + "]", log);
    // Runs after the range check, which has already turned invalid numbers into 0: two areas
    // holding 41 are both emptied there and are not treated as a repeated hero.
    ClearRepeatedHeroes(data.HeroSet, [](size_t a) { return "HeroSet[" + std::to_string(a) + "]"; }, log);
    for (size_t t = 0; t < data.Team.size(); ++t) {
        auto& row = data.Team[t];
        const auto name = [t](size_t slot) { return "Team[" + std::to_string(t) + "," + std::to_string(slot) + "]"; };
        // Entry 0 of a team has the range of Formation, not of a hero number, so it is checked
        // apart from the slots after it.
        ClampIndex(row[0], 0, 2, 0, name(0), log);
        for (size_t slot = 1; slot < row.size(); ++slot) ClampIndex(row[slot], 0, kHeroMax, 0, name(slot), log);
        ClearRepeatedHeroes(row, name, log);
    }
    for (size_t k = 0; k < data.AutoTeam.size(); ++k)
        ClampIndex(data.AutoTeam[k], -1, 2, -1, "AutoTeam[" + std::to_string(k) + "]", log);
    BringLevelsIntoRange(data, log);
    // Remaining buff ticks below 0 would turn the offline credit into a loss.
    ClampIndex(data.ADBuff, 0, std::numeric_limits<int32_t>::max(), 0, "ADBuff", log);
}

std::string MakeSaveText(const std::string& body, std::string_view salt) {
    // The salt goes only into the hashed copy; the returned text holds the body, the marker and
    // the digest.
    std::string salted;
    salted.reserve(body.size() + salt.size());
    salted.append(body).append(salt);
    std::string text;
    text.reserve(body.size() + kCheckMarker.size() + 32);
    text.append(body).append(kCheckMarker).append(platform::Md5Hex(salted));
    return text;
}

bool SplitSaveText(std::string_view text, std::string_view& body, std::string_view& digest) {
    // The search runs from the end because the body may contain the marker itself, for example in
    // a player's name. The results are views into `text`, and the digest's length is not checked
    // here.
    const size_t at = text.rfind(kCheckMarker);
    if (at == std::string_view::npos) return false;
    body = text.substr(0, at);
    digest = text.substr(at + kCheckMarker.size());
    return true;
}

}  // namespace tq
