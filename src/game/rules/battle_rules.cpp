#include "game/rules/battle_rules.h"

#include "combat/summon_actives.h"

namespace tq::rules {

namespace {
// The editor's own controls sit on the main screen's hero page while the editor is shown.
Refusal NeedEditor(const Game& g) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    return g.heroData.formation.visible ? Refusal() : Refusal(kNotShown);
}
}  // namespace

Refusal Apply(Game& g, const cmd::SetFormation& c) {
    if (auto r = NeedEditor(g); !r.empty()) return r;
    if (c.index < 0 || c.index > 2) return kOutOfRange;
    g.heroData.SetFormation(c.index);
    return {};
}

Refusal Apply(Game& g, const cmd::ShowHeroFormationMenu& c) {
    if (auto r = NeedEditor(g); !r.empty()) return r;
    if (c.AreaID < 1 || c.AreaID > 8) return kOutOfRange;
    g.heroData.ShowHeroFormationMenu(c.AreaID);
    return {};
}

Refusal Apply(Game& g, const cmd::SetFormationHero& c) {
    if (auto r = Need(g, InputSurface::FormationPicker); !r.empty()) return r;
    if (c.HeroID < 0 || c.HeroID > UI::HeroMax) return kOutOfRange;
    if (c.HeroID != 0 && !g.heroData.formation.picker.entryVisible[static_cast<size_t>(c.HeroID)])
        return kNotShown;
    g.heroData.SetFormationHero(c.HeroID);
    return {};
}

Refusal Apply(Game& g, const cmd::FormationOnChange&) {
    if (auto r = Need(g, InputSurface::FormationPicker); !r.empty()) return r;
    g.heroData.FormationOnChange();
    return {};
}

Refusal Apply(Game& g, const cmd::DoFormationSet&) {
    if (auto r = NeedEditor(g); !r.empty()) return r;
    if (!g.heroData.formation.FormationChangeButton) return "按钮未启用";
    g.heroData.DoFormationSet();
    return {};
}

Refusal Apply(Game& g, const cmd::TeamMenuOpen& c) {
    if (c.Type < 1 || c.Type > 4) return kOutOfRange;
    // Modes 3 and 4 are the milestone team choices of the tactics page's automation settings.
    if (c.Type >= 3) {
        if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
        const AutoSetScreen& s = g.tactics.tactics.autoSet;
        const bool shown = c.Type == 3 ? s.team150Visible : s.team350Visible;
        if (g.main.screen.openPage != 2 || g.tactics.tactics.page != 4 || !shown) return kNotShown;
        g.heroData.TeamMenuOpen(c.Type);
        return {};
    }
    if (auto r = NeedEditor(g); !r.empty()) return r;
    if (!g.heroData.formation.teamButtons) return kNotShown;
    g.heroData.TeamMenuOpen(c.Type);
    return {};
}

Refusal Apply(Game& g, const cmd::TeamOnClick& c) {
    if (auto r = Need(g, InputSurface::TeamMenu); !r.empty()) return r;
    if (c.TeamID < 0 || c.TeamID > 2) return kOutOfRange;
    if (!g.heroData.formation.teamMenu.rowVisible[static_cast<size_t>(c.TeamID)]) return kNotShown;
    g.heroData.TeamOnClick(c.TeamID);
    return {};
}

Refusal Apply(Game& g, const cmd::TeamAutoOff&) {
    if (auto r = Need(g, InputSurface::TeamMenu); !r.empty()) return r;
    if (!g.heroData.formation.teamMenu.TeamAutoOff) return kNotShown;
    g.heroData.TeamAutoOff();
    return {};
}

Refusal Apply(Game& g, const cmd::CloseTeamMenu&) {
    if (auto r = Need(g, InputSurface::TeamMenu); !r.empty()) return r;
    g.heroData.CloseTeamMenu();
    return {};
}

Refusal Apply(Game& g, const cmd::ShowDamageRecord&) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    g.war.ShowDamageRecord();
    return {};
}

Refusal Apply(Game& g, const cmd::TouchDmg&) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    g.war.TouchDmg(1);
    return {};
}

Refusal Apply(Game& g, const cmd::UseActiveSkill& c) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    if (c.ID < 0 || c.ID > 5) return kOutOfRange;
    // The sixth button comes with skill 148; a press on any shown button counts, fired or not.
    if (c.ID == 5 && g.ui.SkillLv(148) < 1) return kNotShown;
    g.war.UseActiveSkill(c.ID);
    return {};
}

Refusal Apply(Game& g, const cmd::UseSummonSkill& c) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    if (c.ActID < 0 || c.ActID >= kSummonActiveCount) return kOutOfRange;
    // An active is shown for every owned summon that gives one.
    if (g.gameData.SummonLv[static_cast<size_t>(kSummonActives[static_cast<size_t>(c.ActID)].summon)] < 1)
        return kNotShown;
    g.war.UseSummonSkill(c.ActID);
    return {};
}

}  // namespace tq::rules
