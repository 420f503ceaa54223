// The catalogue's start, the owned-treasure list of the tactics screen, and the levels every
// subsystem reads.
#include <string>

#include "treasure/treasure.h"
#include "treasure/treasure_iteration_config.h"

namespace tq {

// The manager must exist before the list is built, because each list entry is looked up through
// it. Calling this again replaces the manager, and pointers to the old entries become invalid.
void Treasure::Start() {
    treasureManager.emplace(gameData, platform);
    BuildAllTreasureList();
}

// The weights were computed from the record as it stood at Start, so they are redone before the
// list is shown.
void Treasure::OnGameLoaded() {
    treasureManager->RecomputeBeliefWeights();
    ShowAllTreasureList();
}

// Walks ids in ascending order to match allItems, because ShowAllTreasureList uses an item's
// position there as its index here.
void Treasure::BuildAllTreasureList() {
    list.entries.clear();
    for (int32_t id = 0; id <= UI::TreasureMax0; ++id) BuildOneTreasureList(id);
    for (int32_t id = 1001; id <= UI::TreasureMax1; ++id) BuildOneTreasureList(id);
}

void Treasure::BuildOneTreasureList(int32_t ID) {
    const TreasureItem* item = treasureManager->Find(ID);
    if (!item) return;
    TreasureListEntry entry;
    entry.ID = ID;
    entry.名字 = item->Name;
    entry.picture = TreasurePictureOf(ID);
    entry.frame = item->Rare >= 1 ? item->Rare : -1;
    list.entries.push_back(std::move(entry));
}

// Works on a copy, so the record keeps every count. Owning 1001 and 1007 leaves only 1007 of that
// chain.
std::map<int32_t, int32_t> Treasure::GetDisplayTreasureList(const std::map<int32_t, int32_t>& owned) {
    std::map<int32_t, int32_t> shown = owned;
    for (const auto group : TreasureIterationConfig::IterationGroups) {
        int32_t highest = -1;
        for (const int32_t id : group) {
            const auto it = shown.find(id);
            if (it != shown.end() && it->second > 0) highest = id;
        }
        // With no tier owned the chain's zero counts stay in the result; ShowAllTreasureList skips
        // them.
        if (highest < 0) continue;
        for (const int32_t id : group)
            if (id != highest) shown.erase(id);
    }
    return shown;
}

// Hides everything first, so a tier replaced by a higher one disappears.
void Treasure::ShowAllTreasureList() {
    for (TreasureListEntry& e : list.entries) e.visible = false;
    for (const auto& [id, count] : GetDisplayTreasureList(gameData.TreasureList)) {
        if (count <= 0) continue;
        const TreasureItem* item = treasureManager->Find(id);
        if (!item) continue;
        // The entries stand in catalogue order, one per catalogue entry.
        TreasureListEntry& e = list.entries[static_cast<size_t>(item - treasureManager->allItems.data())];
        e.visible = true;
        e.Lv = id < 1000 ? "Lv" + std::to_string(count) : "";
    }
}

void Treasure::OpenTreasureList() {
    list.visible = true;
    ShowAllTreasureList();
}

}  // namespace tq
