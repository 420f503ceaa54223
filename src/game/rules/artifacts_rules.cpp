/*
 * Decides whether a command of the artifact page may run and, if so, runs it. Each rule checks, as
 * far as they apply, the page, then the argument's range, then whether the control is shown, and
 * returns the first refusal it meets; an empty refusal means accepted. Game::Apply passes the same
 * game as g and live while Game::Query passes a null live, so changes go through live only and the
 * checks read g.
 */
#include "game/rules/artifacts_rules.h"

namespace tq::rules {

namespace {

// A control of the artifact page: the main screen takes input and shows the page.
Refusal NeedPage(const Game& g) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    if (!g.tactics.ArtifactPageOpen()) return kNotShown;
    return {};
}

Refusal NeedRow(const Game& g, int32_t ID) {
    if (auto r = NeedPage(g); !r.empty()) return r;
    // Tested before ArtifactRowOnScreen, so that lookup only gets IDs from 0 to kArtifactCount -
    // 1.
    if (ID < 0 || ID >= kArtifactCount) return kOutOfRange;
    if (!g.tactics.ArtifactRowOnScreen(ID)) return kNotShown;
    return {};
}

Refusal NeedSpecialRow(const Game& g, int32_t ID, int32_t type) {
    if (auto r = NeedPage(g); !r.empty()) return r;
    if (!SpecialRowExists(ID, type)) return kOutOfRange;
    if (!g.tactics.ArtifactSPRowOnScreen(ID, type)) return kNotShown;
    return {};
}

}  // namespace

Refusal Rule(const Game& g, Game* live, const cmd::ArtifactsMenuSelect& c) {
    if (auto r = NeedPage(g); !r.empty()) return r;
    if (c.ID < 1 || c.ID > kArtifactTabs) return kOutOfRange;
    const ArtifactScreen& s = g.tactics.artifactScreen;
    // Tabs count from 1; the range check above also keeps a negative ID from becoming a huge index
    // in the cast.
    if (!s.tabVisible[static_cast<size_t>(c.ID)]) return kNotShown;
    // From tab 7 on the tabs are entries of the drop-down, shown while it is open.
    if (s.tabsInDropDown && !s.dropDownOpen) return kNotShown;
    if (live) live->tactics.ArtifactsMenuSelect(c.ID);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::ArtifactsSPMenuSelect& c) {
    if (auto r = NeedPage(g); !r.empty()) return r;
    if (c.ID < 1 || c.ID > kSpecialSets) return kOutOfRange;
    const ArtifactScreen& s = g.tactics.artifactScreen;
    // The open drop-down hides the sub-lists: with the special tab selected, ID 2 is still refused
    // until the drop-down closes, even if subListVisible[2] is set.
    if (s.tab != kSpecialTab || s.dropDownOpen || !s.subListVisible[static_cast<size_t>(c.ID)]) return kNotShown;
    if (live) live->tactics.ArtifactsSPMenuSelect(c.ID);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::神器种类下拉菜单&) {
    if (auto r = NeedPage(g); !r.empty()) return r;
    if (!g.tactics.artifactScreen.tabsInDropDown) return kNotShown;
    if (live) live->tactics.神器种类下拉菜单();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::ArtifactsLvUp& c) {
    if (auto r = NeedRow(g, c.ID); !r.empty()) return r;
    // Being on screen is not enough: the level-up itself can still refuse. A query asks the const
    // check instead, so it gets an answer without changing anything.
    return live ? live->tactics.ArtifactsLvUp(c.ID) : g.tactics.ArtifactsLvUpCheck(c.ID);
}

Refusal Rule(const Game& g, Game* live, const cmd::ArtifactsSPLvUp& c) {
    if (auto r = NeedSpecialRow(g, c.ID, c.SPType); !r.empty()) return r;
    return live ? live->tactics.ArtifactsSPLvUp(c.ID, c.SPType) : g.tactics.ArtifactsSPLvUpCheck(c.ID, c.SPType);
}

Refusal Rule(const Game& g, Game* live, const cmd::ArtifactsHelp& c) {
    if (auto r = NeedRow(g, c.ID); !r.empty()) return r;
    if (live) live->help.SwitchHelp(std::string(Tactics::ArtifactsName(c.ID).name));
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::ArtifactsSPHelp& c) {
    if (auto r = NeedSpecialRow(g, c.ID, c.SPType); !r.empty()) return r;
    if (live) live->help.SwitchHelp(std::string(Tactics::ArtifactsSPName(c.ID, c.SPType).name));
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::StoneListMenuOpen&) {
    if (auto r = NeedPage(g); !r.empty()) return r;
    if (live) live->tactics.StoneListMenuOpen();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::TomeStoneChange& c) {
    if (auto r = NeedPage(g); !r.empty()) return r;
    // Times takes just the three listed amounts, so 5 is out of range although it lies between 1
    // and 10. Type must pass here before it indexes exchangeVisible.
    if (c.Type < 1 || c.Type > 4 || (c.Times != 1 && c.Times != 10 && c.Times != 100)) return kOutOfRange;
    if (!g.tactics.StoneListOnScreen() || !g.tactics.artifactScreen.exchangeVisible[static_cast<size_t>(c.Type)])
        return kNotShown;
    return live ? live->tactics.TomeStoneChange(c.Type, c.Times) : g.tactics.TomeStoneChangeCheck(c.Type, c.Times);
}

}  // namespace tq::rules
