/*
 * Checks and carries out the commands of the formation editor, its hero picker and team menu, and
 * of the battle itself. Each command is tied to the surface that must be on top: the main screen
 * for the editor and the battle buttons, the picker or the team menu for their own entries. A rule
 * returns the first refusal that applies and acts only through live, which is null for a query.
 */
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

Refusal Rule(const Game& g, Game* live, const cmd::SetFormation& c) {
    if (auto r = NeedEditor(g); !r.empty()) return r;
    // Formations count from 0 while the areas of ShowHeroFormationMenu count from 1, so 0 is valid
    // here and refused there.
    if (c.index < 0 || c.index > 2) return kOutOfRange;
    if (live) live->heroData.SetFormation(c.index);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::ShowHeroFormationMenu& c) {
    if (auto r = NeedEditor(g); !r.empty()) return r;
    if (c.AreaID < 1 || c.AreaID > 8) return kOutOfRange;
    if (live) live->heroData.ShowHeroFormationMenu(c.AreaID);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::SetFormationHero& c) {
    if (auto r = Need(g, InputSurface::FormationPicker); !r.empty()) return r;
    if (c.HeroID < 0 || c.HeroID > UI::HeroMax) return kOutOfRange;
    // HeroID 0 has no entry to look up, so it passes whenever the picker is on top; IDs from 1 to
    // HeroMax inclusive need their entry visible.
    if (c.HeroID != 0 && !g.heroData.formation.picker.entryVisible[static_cast<size_t>(c.HeroID)])
        return kNotShown;
    if (live) live->heroData.SetFormationHero(c.HeroID);
    return {};
}

// Also what Game::BackCommand issues while the picker is on top, so it must stay acceptable there
// without further conditions.
Refusal Rule(const Game& g, Game* live, const cmd::FormationOnChange&) {
    if (auto r = Need(g, InputSurface::FormationPicker); !r.empty()) return r;
    if (live) live->heroData.FormationOnChange();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::DoFormationSet&) {
    if (auto r = NeedEditor(g); !r.empty()) return r;
    // Answered as not enabled rather than not shown, unlike the visibility checks around it.
    if (!g.heroData.formation.FormationChangeButton) return RefusalCode::NotEnabled;
    if (live) live->heroData.DoFormationSet();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::TeamMenuOpen& c) {
    // The range is tested before any surface because Type decides which surface rules apply; a
    // Type of 5 is out of range even under an open panel.
    if (c.Type < 1 || c.Type > 4) return kOutOfRange;
    // Modes 3 and 4 are the milestone team choices of the tactics page's automation settings.
    if (c.Type >= 3) {
        if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
        const AutoSetScreen& s = g.tactics.tactics.autoSet;
        const bool shown = c.Type == 3 ? s.team150Visible : s.team350Visible;
        // Type 3 needs team150Visible and Type 4 team350Visible, each with main page 2 and tactics
        // page 4 open. The formation editor need not be shown, so this branch returns before
        // NeedEditor.
        if (g.main.screen.openPage != 2 || g.tactics.tactics.page != 4 || !shown) return kNotShown;
        if (live) live->heroData.TeamMenuOpen(c.Type);
        return {};
    }
    if (auto r = NeedEditor(g); !r.empty()) return r;
    if (!g.heroData.formation.teamButtons) return kNotShown;
    if (live) live->heroData.TeamMenuOpen(c.Type);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::TeamOnClick& c) {
    if (auto r = Need(g, InputSurface::TeamMenu); !r.empty()) return r;
    if (c.TeamID < 0 || c.TeamID > 2) return kOutOfRange;
    // TeamID runs from 0 to 2 and indexes rowVisible directly, hence the range check first.
    if (!g.heroData.formation.teamMenu.rowVisible[static_cast<size_t>(c.TeamID)]) return kNotShown;
    if (live) live->heroData.TeamOnClick(c.TeamID);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::TeamAutoOff&) {
    if (auto r = Need(g, InputSurface::TeamMenu); !r.empty()) return r;
    if (!g.heroData.formation.teamMenu.TeamAutoOff) return kNotShown;
    if (live) live->heroData.TeamAutoOff();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::CloseTeamMenu&) {
    if (auto r = Need(g, InputSurface::TeamMenu); !r.empty()) return r;
    if (live) live->heroData.CloseTeamMenu();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::ShowDamageRecord&) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    if (live) live->war.ShowDamageRecord();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::TouchDmg&) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    // Both calls pass the same 1, so a query judges exactly the press that Apply would make.
    return live ? live->war.TouchDmg(1) : g.war.TouchDmgCheck(1);
}

Refusal Rule(const Game& g, Game* live, const cmd::UseActiveSkill& c) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    if (c.ID < 0 || c.ID > 5) return kOutOfRange;
    // The sixth button comes with skill 148; a press on any shown button counts, fired or not.
    if (c.ID == 5 && g.ui.SkillLv(148) < 1) return kNotShown;
    return live ? live->war.UseActiveSkill(c.ID) : g.war.UseActiveSkillCheck(c.ID);
}

Refusal Rule(const Game& g, Game* live, const cmd::UseSummonSkill& c) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    if (c.ActID < 0 || c.ActID >= kSummonActiveCount) return kOutOfRange;
    // An active is shown for every owned summon that gives one.
    if (g.gameData.SummonLv[static_cast<size_t>(kSummonActives[static_cast<size_t>(c.ActID)].summon)] < 1)
        return kNotShown;
    return live ? live->war.UseSummonSkill(c.ActID) : g.war.UseSummonSkillCheck(c.ActID);
}

}  // namespace tq::rules
