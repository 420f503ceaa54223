/*
 * Guards the summon page, whose three menus are the summon list (1), the actives (2) and the blue
 * magic (3). NeedMenu ties a control to its menu, and NeedEntry and NeedBlueMagicRow build on it
 * to check one row of a list. Their order is surface, menu, range, visibility, so an ID is never
 * used as an index before it has been bounded. Level-ups return the summon object's own answer,
 * and the help buttons turn an ID into a name for the help object.
 */
#include "game/rules/summons_rules.h"

#include <string>

#include "combat/summon_actives.h"
#include "summons/summon_table.h"

namespace tq::rules {

namespace {

// The value of `openPage` while the summon page is open.
constexpr int kSummonMainPage = 4;

// A control of one of the summon page's menus: the page and that menu are on screen.
Refusal NeedMenu(const Game& g, int32_t menu) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    return g.summon.MenuOnScreen(menu) ? Refusal() : Refusal(kNotShown);
}

// A button of summon entry ID: the list is on screen and lists it.
Refusal NeedEntry(const Game& g, int32_t ID) {
    if (auto r = NeedMenu(g, 1); !r.empty()) return r;
    // Summon IDs run from 1 to kSummonCount inclusive, so 0 is refused though SummonGrid is
    // indexed by the ID directly.
    if (ID < 1 || ID > kSummonCount) return kOutOfRange;
    return g.summon.screen.SummonGrid[static_cast<size_t>(ID)].visible ? Refusal() : Refusal(kNotShown);
}

// A button of blue magic row ID: the menu is on screen and shows the row.
Refusal NeedBlueMagicRow(const Game& g, int32_t ID) {
    if (auto r = NeedMenu(g, 3); !r.empty()) return r;
    // Blue magic rows start at 0 and include BlueMagicMax, unlike the summon entries.
    if (ID < 0 || ID > Summon::BlueMagicMax) return kOutOfRange;
    return g.summon.screen.BlueMagicGrid[static_cast<size_t>(ID)].visible ? Refusal() : Refusal(kNotShown);
}

}  // namespace

Refusal Rule(const Game& g, Game* live, const cmd::SummonMenuSelect& c) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    // Only the page is required, not a menu: NeedMenu on the target would refuse the very switch
    // that brings it up.
    if (g.main.screen.openPage != kSummonMainPage) return kNotShown;
    if (c.ID < 1 || c.ID > 3) return kOutOfRange;
    // The blue magic tab comes with the progress.
    if (c.ID == 3 && !g.main.screen.sysMenu.Menu4_3) return kNotShown;
    if (live) live->summon.MenuSelect(c.ID);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::SummonPage& c) {
    if (auto r = NeedMenu(g, 1); !r.empty()) return r;
    // The paging controls can be hidden while the list is shown, and then no page is accepted, not
    // even a valid one.
    if (!g.summon.screen.翻页层) return kNotShown;
    // Pages count from 0, whereas the menus count from 1.
    if (c.Page < 0 || c.Page > 2) return kOutOfRange;
    if (live) live->summon.SummonPage(c.Page);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::SummonLvUp& c) {
    if (auto r = NeedEntry(g, c.ID); !r.empty()) return r;
    // Shortage or any other reason found by the level-up itself comes back through this value, not
    // from the checks above.
    return live ? live->summon.SummonLvUp(c.ID) : g.summon.SummonLvUpCheck(c.ID);
}

Refusal Rule(const Game& g, Game* live, const cmd::SummonHelp& c) {
    if (auto r = NeedEntry(g, c.ID); !r.empty()) return r;
    if (live) live->help.SwitchHelp(std::string(Summon::SummonName(c.ID).name));
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::SummonAutoSet& c) {
    if (auto r = NeedMenu(g, 2); !r.empty()) return r;
    // Here the upper bound is a count, not a last ID, so kSummonActiveCount itself is refused.
    if (c.ActID < 0 || c.ActID >= kSummonActiveCount) return kOutOfRange;
    const SummonScreen::SummonIcon& icon = g.summon.screen.ActiveSummon[static_cast<size_t>(c.ActID)];
    // The icon and its auto mark have separate flags, and both must be set for the switch to be on
    // screen.
    if (!icon.visible || !icon.autoVisible) return kNotShown;
    if (live) live->summon.SummonAutoSet(c.ActID);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::BlueMagicLvUp& c) {
    if (auto r = NeedBlueMagicRow(g, c.ID); !r.empty()) return r;
    return live ? live->summon.BlueMagicLvUp(c.ID) : g.summon.BlueMagicLvUpCheck(c.ID);
}

Refusal Rule(const Game& g, Game* live, const cmd::BlueMagicAutoSet& c) {
    if (auto r = NeedBlueMagicRow(g, c.ID); !r.empty()) return r;
    // The index was bounded by NeedBlueMagicRow; a visible row may still have no auto button.
    if (!g.summon.screen.BlueMagicGrid[static_cast<size_t>(c.ID)].AutoButton) return kNotShown;
    if (live) live->summon.BlueMagicAutoSet(c.ID);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::BlueMagicHelp& c) {
    if (auto r = NeedBlueMagicRow(g, c.ID); !r.empty()) return r;
    // Reached only for a visible row, so the name lookup gets an ID from 0 to BlueMagicMax.
    if (live) live->help.SwitchHelp(std::string(Summon::BlueMagicName(c.ID)));
    return {};
}

}  // namespace tq::rules
