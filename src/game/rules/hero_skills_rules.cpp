/*
 * Guards the hero-skill panel: opening it from the job panel, pressing a button in a row and
 * closing it. The row commands share NeedRow, which must pass before their ID is used.
 */
#include "game/rules/hero_skills_rules.h"

namespace tq::rules {

namespace {

Refusal NeedRow(const Game& g, int32_t SkillID) {
    if (auto r = Need(g, InputSurface::HeroSkillPanel); !r.empty()) return r;
    if (SkillID < 0 || SkillID > HeroData::HeroSkillMax) return kOutOfRange;
    if (!g.heroData.HeroSkillRowOnScreen(SkillID)) return kNotShown;
    return {};
}

}  // namespace

Refusal Apply(Game& g, const cmd::ShowAllHeroSkillList&) {
    if (auto r = Need(g, InputSurface::JobPanel); !r.empty()) return r;
    const int32_t hero = g.heroData.ShowHeroID;
    // The hero ID comes from the game's state and not from the command, so a value of 0 or above
    // HeroMax is reported as not shown, not as out of range.
    if (!g.main.jobPanel.heroSkillButton || hero < 1 || hero > UI::HeroMax) return kNotShown;
    g.heroData.ShowAllHeroSkillList();
    return {};
}

Refusal Apply(Game& g, const cmd::HeroSkillLvUp& c) {
    if (auto r = NeedRow(g, c.SkillID); !r.empty()) return r;
    g.heroData.HeroSkillLvUp(c.SkillID);
    return {};
}

Refusal Apply(Game& g, const cmd::HeroSkillHelp& c) {
    if (auto r = NeedRow(g, c.SkillID); !r.empty()) return r;
    g.help.SwitchHelp(std::string(HeroData::HeroSkillName(c.SkillID)));
    return {};
}

Refusal Apply(Game& g, const cmd::CloseHeroSkillList&) {
    if (auto r = Need(g, InputSurface::HeroSkillPanel); !r.empty()) return r;
    g.heroData.CloseHeroSkillList();
    return {};
}

}  // namespace tq::rules
