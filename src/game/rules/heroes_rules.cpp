/*
 * Guards the hero page's buttons: levelling, the auto switch, the page's tabs and the job panel.
 * Commands on a hero's row go through NeedRow first, which also bounds the ID that later lines use
 * as an array index. Nothing is changed until all checks have passed, and only through `live`.
 */
#include "game/rules/heroes_rules.h"

namespace tq::rules {

namespace {

// A button of hero ID's row: the hero page shows its list and the row is listed.
Refusal NeedRow(const Game& g, int32_t ID) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    // Hero IDs start at 1, so 0 is refused and HeroMax itself is accepted. This must come before
    // the lookup below, which indexes `rows` by the ID.
    if (ID < 1 || ID > UI::HeroMax) return kOutOfRange;
    if (!g.heroData.HeroListOpen() || !g.heroData.listScreen.rows[static_cast<size_t>(ID)].visible)
        return kNotShown;
    return {};
}

}  // namespace

Refusal Rule(const Game& g, Game* live, const cmd::HeroLvUp& c) {
    if (auto r = NeedRow(g, c.ID); !r.empty()) return r;
    // The level-up can itself refuse, so its own answer is passed on; the query asks HeroLvUpCheck
    // instead and leaves the game unchanged.
    return live ? live->heroData.HeroLvUp(c.ID) : g.heroData.HeroLvUpCheck(c.ID);
}

Refusal Rule(const Game& g, Game* live, const cmd::HeroAutoSet& c) {
    if (auto r = NeedRow(g, c.ID); !r.empty()) return r;
    // A listed row may still lack its auto button, hence this second test.
    if (!g.heroData.listScreen.rows[static_cast<size_t>(c.ID)].AutoButton) return kNotShown;
    if (live) live->heroData.HeroAutoSet(c.ID);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::HeroMenuSelect& c) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    if (g.main.screen.openPage != 0) return kNotShown;
    if (c.ID < 0 || c.ID > 2) return kOutOfRange;
    // The formation editor's tab is shown once the progress opens it.
    if (c.ID == 2 && !g.main.screen.sysMenu.Menu1_0) return kNotShown;
    if (live) live->heroData.MenuSelect(c.ID);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::JobInfOpen& c) {
    if (auto r = NeedRow(g, c.ID); !r.empty()) return r;
    if (live) live->main.JobInfOpen(c.ID);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::JobInf& c) {
    if (auto r = NeedRow(g, c.ID); !r.empty()) return r;
    if (live) live->main.JobInf(c.ID);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::JobInfClose&) {
    // The open job panel is its own input surface, so a check for Main would refuse its close
    // button.
    if (auto r = Need(g, InputSurface::JobPanel); !r.empty()) return r;
    if (live) live->main.JobInfClose();
    return {};
}

}  // namespace tq::rules
