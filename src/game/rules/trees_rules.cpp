/*
 * Decides whether commands for the tactics page, the three upgrade lists and the automation
 * settings fit what is on screen, and carries them out. Each rule reads the state in g and refuses
 * early with a reason; an empty refusal lets it go on. Changes go through live, so a null live
 * turns a rule into a dry check. NeedRow and NeedAutoSet hold the conditions that several rules
 * share, and those rules must pass them before touching a row or a setting.
 */
#include "game/rules/trees_rules.h"

namespace tq::rules {

namespace {

enum class Tree { Yabou, Road, Leader };

// A row of a tree list on screen: the list is shown and the row listed.
Refusal NeedRow(const Game& g, Tree tree, int32_t ID) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    const Tactics& t = g.tactics;
    switch (tree) {
        case Tree::Yabou:
            // The range check has to come first, because a negative ID cast to size_t would index
            // far outside the rows. The bound is inclusive: YabouMax itself passes, so the list
            // needs YabouMax + 1 rows.
            if (ID < 0 || ID > Tactics::YabouMax) return kOutOfRange;
            if (!t.YabouListOnScreen() || !t.trees.yabou[static_cast<size_t>(ID)].visible) return kNotShown;
            break;
        case Tree::Road:
            if (ID < 0 || ID > Tactics::RoadNumMax) return kOutOfRange;
            if (!t.RoadListOnScreen() || !t.trees.road[static_cast<size_t>(ID)].visible) return kNotShown;
            break;
        case Tree::Leader:
            if (ID < 0 || ID > Tactics::LeaderNumMax) return kOutOfRange;
            if (!t.LeaderListOnScreen() || !t.trees.leader[static_cast<size_t>(ID)].visible) return kNotShown;
            break;
    }
    return {};
}

// The tactics page open on its automation settings.
Refusal NeedAutoSet(const Game& g) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    if (g.main.screen.openPage != 2 || g.tactics.tactics.page != 4) return kNotShown;
    return {};
}

}  // namespace

// Entries 1 and 6 need no flag, while 4 and 5 depend on the page's menu flags: with Menu2_3 false,
// ID 4 gives kNotShown, whereas ID 3 gives kOutOfRange.
Refusal Rule(const Game& g, Game* live, const cmd::TacticsMenuSelect& c) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    if (g.main.screen.openPage != 2) return kNotShown;
    const MainScreen::SysMenu& m = g.main.screen.sysMenu;
    switch (c.ID) {
        case 1:
        case 6: break;
        case 4:
            if (!m.Menu2_3) return kNotShown;
            break;
        case 5:
            if (!m.Menu2_4) return kNotShown;
            break;
        case 2: return kNotShown;  // the page has no tab for the Ambition list
        default: return kOutOfRange;
    }
    if (live) live->tactics.MenuSelect(c.ID);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::YabouMenuSelect& c) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    if (g.main.screen.openPage != 5) return kNotShown;
    if (c.ID < 1 || c.ID > 3) return kOutOfRange;
    if (c.ID == 3 && !g.main.screen.sysMenu.Menu5_3) return kNotShown;
    if (live) live->tactics.YabouMenuSelect(c.ID);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::YabouLvUp& c) {
    if (auto r = NeedRow(g, Tree::Yabou, c.ID); !r.empty()) return r;
    // A visible row may still be refused here. With live set the level-up is carried out and its
    // own refusal returned; without it the const check answers, so both must agree on the
    // conditions.
    return live ? live->tactics.YabouLvUp(c.ID) : g.tactics.YabouLvUpCheck(c.ID);
}

Refusal Rule(const Game& g, Game* live, const cmd::RoadLvUp& c) {
    if (auto r = NeedRow(g, Tree::Road, c.ID); !r.empty()) return r;
    return live ? live->tactics.RoadLvUp(c.ID) : g.tactics.RoadLvUpCheck(c.ID);
}

Refusal Rule(const Game& g, Game* live, const cmd::LeaderLvUp& c) {
    if (auto r = NeedRow(g, Tree::Leader, c.ID); !r.empty()) return r;
    return live ? live->tactics.LeaderLvUp(c.ID) : g.tactics.LeaderLvUpCheck(c.ID);
}

Refusal Rule(const Game& g, Game* live, const cmd::YabouHelp& c) {
    if (auto r = NeedRow(g, Tree::Yabou, c.ID); !r.empty()) return r;
    // NeedRow has already limited the ID, so the name lookup gets an index within 0 to YabouMax.
    if (live) live->help.SwitchHelp(std::string(Tactics::YabouName(c.ID)));
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::RoadHelp& c) {
    if (auto r = NeedRow(g, Tree::Road, c.ID); !r.empty()) return r;
    if (live) live->help.SwitchHelp(std::string(Tactics::RoadName(c.ID)));
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::LeaderHelp& c) {
    if (auto r = NeedRow(g, Tree::Leader, c.ID); !r.empty()) return r;
    if (live) live->help.SwitchHelp(std::string(Tactics::LeaderName(c.ID)));
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::AutoSetChange& c) {
    if (auto r = NeedAutoSet(g); !r.empty()) return r;
    if (c.ID < 1 || c.ID > 3) return kOutOfRange;
    // Setting 3 belongs to the skill group and is refused while that group is hidden; settings 1
    // and 2 do not depend on it.
    if (c.ID == 3 && !g.tactics.tactics.autoSet.skillGroup) return kNotShown;
    // What a player can type into a number box.
    if (c.text.size() > 64) return kOutOfRange;
    if (live) live->tactics.AutoSetChange(c.ID, c.text);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::HideMaxSkillChange&) {
    if (auto r = NeedAutoSet(g); !r.empty()) return r;
    if (!g.tactics.tactics.autoSet.skillGroup) return kNotShown;
    if (live) live->tactics.HideMaxSkillChange();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::RareSelectChange&) {
    if (auto r = NeedAutoSet(g); !r.empty()) return r;
    if (!g.tactics.tactics.autoSet.rareVisible) return kNotShown;
    if (live) live->tactics.RareSelectChange();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::ShowBossInf&) {
    // Needs the main surface but no particular page, unlike the other rules here.
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    if (live) live->tactics.ShowBossInf();
    return {};
}

}  // namespace tq::rules
