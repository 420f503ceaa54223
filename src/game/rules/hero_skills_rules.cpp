/*
 * Decides whether the hero-skill panel's commands can be given now, and forwards the accepted ones
 * to the hero data or the help. The list is opened from the job panel, and the other commands need
 * the skill panel on top. The two row commands share NeedRow, which settles surface, range and
 * visibility in that order.
 */
#include "game/rules/hero_skills_rules.h"

namespace tq::rules {

namespace {

Refusal NeedRow(const Game& g, int32_t SkillID) {
    if (auto r = Need(g, InputSurface::HeroSkillPanel); !r.empty()) return r;
    // Both ends are valid IDs, so 0 and HeroSkillMax pass.
    if (SkillID < 0 || SkillID > HeroData::HeroSkillMax) return kOutOfRange;
    if (!g.heroData.HeroSkillRowOnScreen(SkillID)) return kNotShown;
    return {};
}

}  // namespace

Refusal Rule(const Game& g, Game* live, const cmd::ShowAllHeroSkillList&) {
    if (auto r = Need(g, InputSurface::JobPanel); !r.empty()) return r;
    const int32_t hero = g.heroData.ShowHeroID;
    // The command carries no ID: the hero comes from the panel's state, so a bad one counts as not
    // shown, not as out of range.
    if (!g.main.jobPanel.heroSkillButton || hero < 1 || hero > UI::HeroMax) return kNotShown;
    if (live) live->heroData.ShowAllHeroSkillList();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::HeroSkillLvUp& c) {
    if (auto r = NeedRow(g, c.SkillID); !r.empty()) return r;
    return live ? live->heroData.HeroSkillLvUp(c.SkillID) : g.heroData.HeroSkillLvUpCheck(c.SkillID);
}

Refusal Rule(const Game& g, Game* live, const cmd::HeroSkillHelp& c) {
    if (auto r = NeedRow(g, c.SkillID); !r.empty()) return r;
    if (live) live->help.SwitchHelp(std::string(HeroData::HeroSkillName(c.SkillID)));
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::CloseHeroSkillList&) {
    if (auto r = Need(g, InputSurface::HeroSkillPanel); !r.empty()) return r;
    if (live) live->heroData.CloseHeroSkillList();
    return {};
}

}  // namespace tq::rules
