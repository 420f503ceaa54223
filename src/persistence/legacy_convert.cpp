// The first save format converted into the current record.
#include <type_traits>

#include "core/game_data_fields.h"
#include "persistence/game_data_old.h"
#include "persistence/legacy_codec.h"
#include "persistence/save.h"

namespace tq {

namespace {

// Splits at every separator; "" gives one empty part, as the first format's writer expects.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// Copies each field of `from` into the field of `to` that has the same name and type.
void CopySameNamedFields(const GameDataOld& from, GameData& to) {
    ForEachOldField(from, [&to](const char* oldKey, const auto& oldField) {
        using Old = std::decay_t<decltype(oldField)>;
        ForEachField(to, [&](const char* key, auto& field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, Old>)
                if (std::string_view(key) == oldKey) field = oldField;
        });
    });
}

}  // namespace

GameData Save::ConvertOldToNew(const GameDataOld& oldData) {
    GameData d;
    // Every field both records have under one name and type: the numbers, Seed, UserName, the
    // flag and the one-dimensional arrays with their legacy lengths. The three texts that mean
    // something else in the first format (HeroSkillStrings, TreasureList, DateYMD) have no
    // same-typed counterpart and are not copied; DateYMD stays empty, so the next continue runs
    // the daily reset.
    CopySameNamedFields(oldData, d);

    const size_t heroes = std::min(oldData.HeroSkillStrings.size(), d.HeroSkill.size());
    for (size_t i = 0; i < heroes; ++i) {
        const std::string& levels = oldData.HeroSkillStrings[i];
        if (levels.empty()) continue;
        const auto parts = Split(levels, '|');
        for (size_t j = 0; j < parts.size() && j < d.HeroSkill[i].size(); ++j)
            if (const auto level = ParseLegacyInteger(parts[j])) d.HeroSkill[i][j] = *level;
    }

    for (const std::string_view entry : Split(oldData.TreasureList, ',')) {
        const auto idAndCount = Split(entry, ':');
        if (idAndCount.size() != 2) continue;
        const auto id = ParseLegacyInteger(idAndCount[0]);
        const auto count = ParseLegacyInteger(idAndCount[1]);
        if (id && count) d.TreasureList[*id] = *count;
    }
    return d;
}

}  // namespace tq
