#include "game/rules/treasure_rules.h"

#include <algorithm>

namespace tq::rules {

namespace {

// The tactics page is open on its treasure tab.
bool TreasureListShown(const Game& g) { return g.main.screen.openPage == 2 && g.treasure.list.visible; }

}  // namespace

Refusal Rule(const Game& g, Game* live, const cmd::OnTreasureBoxClicked& c) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    // The main screen has buttons for box types 0 and 2, each shown while such boxes are held.
    if (c.boxType != 0 && c.boxType != 2) return kOutOfRange;
    if (!g.main.screen.boxes[static_cast<size_t>(c.boxType)].visible) return kNotShown;
    if (live) live->treasure.OnTreasureBoxClicked(c.boxType);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::OnSelectTreasure& c) {
    if (auto r = Need(g, InputSurface::TreasureBox); !r.empty()) return r;
    if (c.index < 0 || c.index > 2) return kOutOfRange;
    if (!g.treasure.box.slots[static_cast<size_t>(c.index)].visible) return kNotShown;
    if (live) live->treasure.OnSelectTreasure(c.index);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::GetCard&) {
    if (auto r = Need(g, InputSurface::TreasureBox); !r.empty()) return r;
    if (!g.treasure.box.slots[3].visible) return kNotShown;
    if (live) live->treasure.GetCard();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::GetRare&) {
    if (auto r = Need(g, InputSurface::TreasureBox); !r.empty()) return r;
    if (!g.treasure.box.slots[4].visible) return kNotShown;
    if (live) live->treasure.GetRare();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::OpenNext& c) {
    if (auto r = Need(g, InputSurface::TreasureBox); !r.empty()) return r;
    if (!g.treasure.box.openNextVisible) return kNotShown;
    if (live) live->treasure.SetOpenNext(c.isOn);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::AutoOpenAllTreasure& c) {
    if (auto r = Need(g, InputSurface::TreasureBox); !r.empty()) return r;
    // The button opens the box type on screen, and is shown for regular boxes only.
    if (c.boxType != g.treasure.box.boxType) return kOutOfRange;
    if (!g.treasure.box.autoOpenVisible) return kNotShown;
    if (live) live->treasure.AutoOpenAllTreasure(c.boxType);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::CloseTreasureBox&) {
    if (auto r = Need(g, InputSurface::TreasureBox); !r.empty()) return r;
    if (live) live->treasure.CloseTreasureBox();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::CloseAutoOpenList&) {
    if (auto r = Need(g, InputSurface::TreasureSummary); !r.empty()) return r;
    if (live) live->treasure.CloseAutoOpenList();
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::TreasureInf& c) {
    const Treasure& t = g.treasure;
    // The picture must be on the surface that takes input: an offered treasure, a treasure of
    // the summary, or an entry of the owned list.
    bool shown = false;
    switch (g.TopSurface()) {
        case InputSurface::TreasureBox:
            shown = std::any_of(t.box.slots.begin(), t.box.slots.begin() + 3,
                                [&](const TreasureSlot& s) { return s.visible && s.treasureId == c.ID; });
            break;
        case InputSurface::TreasureSummary:
            shown = std::any_of(t.summary.entries.begin(), t.summary.entries.end(),
                                [&](const AutoOpenEntry& e) { return e.key < 9000 && e.key == c.ID; });
            break;
        case InputSurface::Main:
            shown = TreasureListShown(g) &&
                    std::any_of(t.list.entries.begin(), t.list.entries.end(),
                                [&](const TreasureListEntry& e) { return e.visible && e.ID == c.ID; });
            break;
        default:
            return Need(g, InputSurface::TreasureBox);
    }
    if (auto r = Need(g, g.TopSurface()); !r.empty()) return r;
    if (!shown) return kNotShown;
    if (live) live->treasure.TreasureInf(c.ID);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::稀有掉落help& c) {
    const Treasure& t = g.treasure;
    bool shown = false;
    if (g.TopSurface() == InputSurface::TreasureBox) {
        // The card's and the rare item's pictures on the box screen explain them too.
        shown = (c.ID == 9000 && t.box.slots[3].visible) || (c.ID == 9000 + t.RareNow && t.box.slots[4].visible);
    } else {
        if (auto r = Need(g, InputSurface::TreasureSummary); !r.empty()) return r;
        shown = std::any_of(t.summary.entries.begin(), t.summary.entries.end(),
                            [&](const AutoOpenEntry& e) { return e.key >= 9000 && e.key == c.ID; });
    }
    if (auto r = Need(g, g.TopSurface()); !r.empty()) return r;
    if (!shown) return kNotShown;
    if (live) live->treasure.稀有掉落help(c.ID);
    return {};
}

Refusal Rule(const Game& g, Game* live, const cmd::ShowAllTreasureList&) {
    if (auto r = Need(g, InputSurface::Main); !r.empty()) return r;
    if (g.main.screen.openPage != 2 || !g.main.screen.sysMenu.Menu2_4) return kNotShown;
    // The tactics page shows one of its pages at a time.
    if (live) live->tactics.MenuSelect(5);
    return {};
}

}  // namespace tq::rules
