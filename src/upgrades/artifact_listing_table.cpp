// When the artifact screen lists each row, tab and special sub-list, as the game's design gives
// it (a listed row stays listed), and which tab each tome-stone kind sells on.
#include "upgrades/artifact_catalogue.h"

namespace tq {

namespace {

using G = ListingGate;

// {set (0 ordinary, 1 star, 2 zodiac, 3 Ptolemy), first, last, gate, at least, tab, sub-list}
constexpr ListingRule kListingRules[] = {
    {0, 0, 10, G::Always, 0, 1, 0},
    {0, 11, 21, G::BossMaxLv, 40, 2, 0},
    {0, 22, 23, G::Yabou0, 4, 0, 0},
    {0, 24, 34, G::BossMaxLv, 100, 3, 0},
    {0, 35, 38, G::Yabou0, 7, 0, 0},
    {0, 39, 42, G::Yabou0, 10, 0, 0},
    {0, 43, 53, G::BossMaxLv, 251, 4, 0},  // BossMaxLv above 250
    {0, 54, 57, G::Yabou0, 15, 0, 0},
    {0, 58, 67, G::BossMaxLv, 401, 6, 0},  // above 400
    {0, 68, 71, G::Yabou0, 22, 0, 0},
    {0, 72, 75, G::Yabou0, 25, 0, 0},
    {0, 76, 79, G::Yabou0, 27, 0, 0},
    {0, 80, 88, G::BossMaxLvHard, 150, 7, 0},
    {0, 89, 92, G::Yabou0, 32, 0, 0},
    {0, 93, 96, G::Yabou0, 34, 0, 0},
    {0, 97, 104, G::Yabou0, 36, 0, 0},
    {0, 105, 114, G::BossMaxLvHard, 350, 8, 0},
    {0, 115, 118, G::Yabou0, 44, 0, 0},
    {1, 0, 6, G::BossMaxLv, 150, kSpecialTab, 1},
    {1, 7, 7, G::FirstSevenStars, 0, 0, 0},  // 星武北斗
    {1, 8, 10, G::Yabou0, 16, 0, 0},
    {1, 11, 13, G::Yabou0, 18, 0, 0},
    {2, 0, 7, G::Yabou0, 19, 0, 2},
    {2, 8, 12, G::Yabou0, 23, 0, 0},
    {1, 14, 17, G::Yabou0, 29, 0, 0},
    {3, 0, 7, G::Yabou0, 35, 0, 3},
    {3, 8, 9, G::Yabou0, 39, 0, 0},
    {3, 10, 11, G::Yabou0, 42, 0, 0},
};

// Tabs 1..8: tome-stone kinds 1..4, the special sets, kinds 5..7.
constexpr int8_t kTabOfKind[8] = {0, 1, 2, 3, 4, 6, 7, 8};
constexpr int8_t kKindOfTab[9] = {0, 1, 2, 3, 4, 0, 5, 6, 7};

}  // namespace

std::span<const ListingRule> ListingRules() { return kListingRules; }

bool ListingGateOpen(const GameData& d, ListingGate gate, int32_t atLeast) {
    switch (gate) {
        case G::Always: return true;
        case G::BossMaxLv: return d.BossMaxLv >= atLeast;
        case G::BossMaxLvHard: return d.BossMaxLvHard >= atLeast;
        case G::Yabou0: return d.YabouLv[0] >= atLeast;
        case G::FirstSevenStars:
            for (size_t k = 0; k < 7; ++k)
                if (d.UrsaMajorLv[k] < 1) return false;
            return true;
    }
    return false;
}

int32_t ArtifactTab(int32_t ID) {
    const ArtifactPricing* p = ArtifactPricingOf(ID);
    return p ? kTabOfKind[p->kind] : 0;
}

int32_t TabKind(int32_t tab) { return tab >= 1 && tab <= kArtifactTabs ? kKindOfTab[tab] : 0; }

}  // namespace tq
