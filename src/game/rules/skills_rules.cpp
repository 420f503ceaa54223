/*
 * Guards the skill page's rows and tabs. The row commands share NeedRow, which leaves the ID in
 * range and on the visible tab, so a rule may then index the rows or look up the name by it.
 * Switching tabs needs only the page itself.
 */
#include "game/rules/skills_rules.h"

namespace tq::rules {

namespace {

// A button of skill ID's row: the row is listed on the tab on screen.
Refusal NeedRow(const Game& g, int32_t ID) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    // Skill IDs start at 0 and SkillMax is itself valid, unlike the tab numbers below, which start
    // at 1.
    if (ID < 0 || ID > UI::SkillMax) return kOutOfRange;
    if (!g.skillData.RowOnScreen(ID)) return kNotShown;
    return {};
}

}  // namespace

Refusal Rule(const Game& g, Game* live, const cmd::SkillLvUp& c) {
    if (auto r = NeedRow(g, c.ID); !r.empty()) return r;
    // With `live` the level-up runs and its answer is returned; without it, the check alone
    // answers.
    return live ? live->skillData.SkillLvUp(c.ID) : g.skillData.SkillLvUpCheck(c.ID);
}

Refusal Rule(const Game& g, Game* live, const cmd::SkillAutoSet& c) {
    if (auto r = NeedRow(g, c.ID); !r.empty()) return r;
    // The row being on screen doesn't imply that its auto button is.
    if (!g.skillData.screen.rows[static_cast<size_t>(c.ID)].AutoButton) return kNotShown;
    if (live) live->skillData.SkillAutoSet(c.ID);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::SkillMenuSelect& c) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    if (g.main.screen.openPage != 1) return kNotShown;
    if (c.ID < 1 || c.ID > kSkillTabs) return kOutOfRange;
    if (live) live->skillData.MenuSelect(c.ID);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::SkillHelp& c) {
    if (auto r = NeedRow(g, c.ID); !r.empty()) return r;
    if (live) live->help.SwitchHelp(std::string(SkillData::SkillName(c.ID).name));
    return {};
}

}  // namespace tq::rules
