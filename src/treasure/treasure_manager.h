#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/registry.h"
#include "treasure/treasure_item.h"

namespace tq {

// The treasure catalogue of one game and the owned-count rules over the live record.
class TreasureManager {
public:
    // Builds the catalogue in its order, its belief weights from the star special artifacts of
    // the live record, then writes a count of 0 for every catalogue id into the record's
    // TreasureList (a loaded save replaces them later).
    TreasureManager(GameData& gameData, platform::Platform& platform);
    TreasureManager(const TreasureManager&) = delete;
    TreasureManager& operator=(const TreasureManager&) = delete;

    // The 91 entries in catalogue order; never resized after construction, so pointers to the
    // entries stay valid for the manager's life.
    std::vector<TreasureItem> allItems;

    // TreasureList[itemId], 0 when absent.
    int32_t GetOwnedCount(int32_t itemId) const;
    // One more of the treasure, held at its cap. Ids outside the catalogue change nothing.
    void GrantItem(int32_t itemId);
    // Sets the weight of the entry with that id and logs it; nothing for an unknown id.
    void RefreshItemWeight(int32_t id, int32_t Weight);
    // Three treasures for a box of the type, drawn by weight from the unlocked entries below
    // their caps; slot k of a box of type t draws with BoxRandomNumber(S, t, 10t + k). The
    // filler entry 0 fills the slots that find no candidate.
    std::vector<const TreasureItem*> DrawRewards(int32_t boxType) const;

    // The catalogue entry of an id, or nullptr.
    const TreasureItem* Find(int32_t id) const;
    // The weight of belief treasure 1017 + slot for the record's star special artifacts: 2 once
    // star artifact `slot` is at level 5, else 1.
    static int32_t BeliefWeight(const GameData& d, int32_t slot);
    // Sets every belief weight that differs from what the record's star artifacts give (a save
    // loaded after the catalogue was built), through RefreshItemWeight.
    void RecomputeBeliefWeights();

    const GameData& Data() const { return gameData; }

private:
    GameData& gameData;
    platform::Platform& platform;  // its log
    // Index into allItems by id: ids 0..33 and 1001..1057; -1 for the others.
    std::array<int16_t, UI::TreasureMax1 + 1> index_{};
};

}  // namespace tq
