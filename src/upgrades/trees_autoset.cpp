// The automation settings of the tactics page: the reserve and price limits of automatic
// purchases, the max-skill switch, the milestone teams and the rare-kind choice.
#include <cmath>
#include <optional>
#include <string>

#include "core/double_text.h"
#include "upgrades/plain_number.h"
#include "upgrades/tactics.h"

namespace tq {

namespace {

// A decimal number as the player typed it (surrounding blanks and a leading "+" allowed);
// nothing for anything else. A number too large to be finite counts as unreadable, so that no
// limit the save cannot write is ever stored.
std::optional<double> ParseDecimal(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::nullopt;
    const size_t last = text.find_last_not_of(" \t\r\n");
    if (text[first] == '+' && first < last && text[first + 1] != '-') ++first;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    double value = 0;
    const auto r = ReadDouble(begin, end, value);
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string TeamText(int32_t team) { return team == -1 ? "未设置" : "编队" + std::to_string(team + 1); }

}  // namespace

void Tactics::ShowAutoSetMenu() {
    const GameData& d = gameData;
    AutoSetScreen& s = tactics.autoSet;
    s.ExpAutoKeep = PlainNumber(d.ExpAutoKeep);
    s.HeroAutoMaxCost = PlainNumber(d.HeroAutoMaxCost);
    s.skillGroup = d.YabouLv[10] > 0;
    if (s.skillGroup) {
        s.SkillAutoMaxCost = PlainNumber(d.SkillAutoMaxCost);
        s.HideMaxSkillOn = d.HideMaxSkill == 1;
    }
    s.team150Visible = d.UrsaMajorLv[7] > 0;
    if (s.team150Visible) s.team150 = TeamText(d.AutoTeam[0]);
    s.team350Visible = s.team150Visible && d.YabouLv[0] > 34;
    if (s.team350Visible) s.team350 = TeamText(d.AutoTeam[1]);
    s.rareVisible = d.YabouLv[21] >= 3;
    if (s.rareVisible) s.rarePicture = d.RareSelect;
}

void Tactics::AutoSetChange(int32_t ID, const std::string& text) {
    GameData& d = gameData;
    const std::optional<double> v = ParseDecimal(text);
    switch (ID) {
        case 1: d.ExpAutoKeep = v && *v >= 0 ? *v : 0; break;
        case 2: d.HeroAutoMaxCost = v && (*v >= 0 || *v == -1) ? *v : -1; break;
        case 3: d.SkillAutoMaxCost = v && (*v >= 0 || *v == -1) ? *v : -1; break;
        default: return;
    }
    ShowAutoSetMenu();
}

void Tactics::HideMaxSkillChange() {
    GameData& d = gameData;
    d.HideMaxSkill = d.HideMaxSkill == 1 ? 0 : 1;
    tactics.autoSet.HideMaxSkillOn = d.HideMaxSkill == 1;
}

void Tactics::RareSelectChange() {
    GameData& d = gameData;
    if (d.RareSelect == 1)
        d.RareSelect = 2;
    else if (d.RareSelect == 2)
        d.RareSelect = 1;
    tactics.autoSet.rarePicture = d.RareSelect;
}

}  // namespace tq
