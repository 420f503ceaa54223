/*
 * Turns the static catalogue into live entries, keeps owned counts within their caps and draws the
 * treasures a box offers. The constructor fills allItems and an id index together, and Find goes
 * through that index for the other methods. Counts live in the game record, not here, so unlock
 * conditions and draws see its current state. Belief weights are the exception: they are stored in
 * the entries and must be recomputed when the record's star artifacts change.
 */
#include "treasure/treasure_manager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/platform.h"
#include "treasure/treasure_catalogue.h"

namespace tq {

namespace {

// Whether a box of the type may offer an entry of this rarity: type 2 only the rarest, type 1
// rarity 1 and above, every other type any.
bool RarityAllowed(int32_t boxType, int32_t rare) {
    if (boxType == 2) return rare >= 3;
    if (boxType == 1) return rare >= 1;
    return true;
}

}  // namespace

TreasureManager::TreasureManager(GameData& gameData, platform::Platform& platform)
    : gameData(gameData), platform(platform) {
    // Must run before the loop: a zero left in the index would point unknown ids at the first
    // entry.
    index_.fill(-1);
    allItems.reserve(kTreasureCatalogue.size());
    const GameData& d = gameData;
    for (const TreasureEntry& e : kTreasureCatalogue) {
        TreasureItem::Condition condition;
        if (e.unlock) {
            const UnlockRule rule = e.unlock;
            // The context is built at each call, so the rule reads the current record. Capturing
            // this ties the condition to the manager's address, which the deleted copy operations
            // keep fixed.
            condition = [rule, this] { return rule(UnlockContext{this->gameData, *this}); };
        }
        const int32_t weight = e.beliefSlot >= 0 ? BeliefWeight(d, e.beliefSlot) : e.Weight;
        // Taken before the append, so the current size is the position the new entry will get.
        index_[static_cast<size_t>(e.ID)] = static_cast<int16_t>(allItems.size());
        allItems.emplace_back(e.ID, std::string(e.Name), e.Rare, weight, e.Max, std::move(condition));
    }
    for (const TreasureItem& item : allItems) gameData.TreasureList[item.ID] = 0;
}

// A slot the record does not hold counts as below level 5 and gives 1.
int32_t TreasureManager::BeliefWeight(const GameData& d, int32_t slot) {
    const auto i = static_cast<size_t>(slot);
    return i < d.UrsaMajorLv.size() && d.UrsaMajorLv[i] >= 5 ? 2 : 1;
}

void TreasureManager::RecomputeBeliefWeights() {
    for (int32_t slot = 0; slot < 8; ++slot) {
        const int32_t id = 1017 + slot;
        const int32_t weight = BeliefWeight(Data(), slot);
        // Find is dereferenced unchecked, so the catalogue must contain 1017..1024. Comparing
        // first avoids a log line for unchanged weights.
        if (Find(id)->Weight() != weight) RefreshItemWeight(id, weight);
    }
}

// The range check guards the array access; ids in the gap between the two ranges pass it and hit
// -1.
const TreasureItem* TreasureManager::Find(int32_t id) const {
    if (id < 0 || id > UI::TreasureMax1) return nullptr;
    const int16_t at = index_[static_cast<size_t>(id)];
    return at < 0 ? nullptr : &allItems[static_cast<size_t>(at)];
}

int32_t TreasureManager::GetOwnedCount(int32_t itemId) const {
    const auto& owned = gameData.TreasureList;
    const auto it = owned.find(itemId);
    return it == owned.end() ? 0 : it->second;
}

void TreasureManager::GrantItem(int32_t itemId) {
    const TreasureItem* item = Find(itemId);
    if (!item) {
        platform.log.Warning("未知的宝物 " + std::to_string(itemId));
        return;
    }
    // Creates the count at 0 if the record lacks the id.
    int32_t& count = gameData.TreasureList[itemId];
    // The sum is 64-bit so it cannot overflow before the cap applies: a count of 3 with a cap of 3
    // gives min(4, 3) = 3.
    count = static_cast<int32_t>(std::min<int64_t>(int64_t{count} + 1, item->Max));
}

void TreasureManager::RefreshItemWeight(int32_t id, int32_t Weight) {
    const auto it = std::find_if(allItems.begin(), allItems.end(),
                                 [id](const TreasureItem& item) { return item.ID == id; });
    if (it == allItems.end()) return;
    it->SetWeight(Weight);
    platform.log.Info("已刷新道具 " + it->Name + " 的权重为 " + std::to_string(Weight));
}

// Filters once, then draws three times without replacement, so only the filler can appear more
// than once.
std::vector<const TreasureItem*> TreasureManager::DrawRewards(int32_t boxType) const {
    std::vector<const TreasureItem*> candidates;
    candidates.reserve(allItems.size());
    for (const TreasureItem& item : allItems)
        if (item.Weight() >= 1 && GetOwnedCount(item.ID) < item.Max && RarityAllowed(boxType, item.Rare) &&
            item.UnlockCondition())
            candidates.push_back(&item);

    std::vector<const TreasureItem*> result;
    result.reserve(3);
    while (result.size() < 3) {
        if (candidates.empty()) {
            result.push_back(Find(0));
            continue;
        }
        int64_t total = 0;
        for (const TreasureItem* c : candidates) total += c->Weight();
        const auto sum = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
        // The last argument differs per slot: the third slot of a type 2 box passes 22.
        const int32_t r = tq::BoxRandomNumber(gameData, sum, boxType, boxType * 10 + static_cast<int32_t>(result.size()));
        int64_t running = 0;
        auto chosen = candidates.end() - 1;  // only reached through a sum past the 32-bit range
        // Picks the first candidate whose running weight reaches r. With weights 5, 3, 2 and r =
        // 6, the sums 5 and 8 select the second.
        for (auto it = candidates.begin(); it != candidates.end(); ++it) {
            running += (*it)->Weight();
            if (running >= r) {
                chosen = it;
                break;
            }
        }
        result.push_back(*chosen);
        // Erasing keeps the remaining order, and the total is summed afresh for the next slot.
        candidates.erase(chosen);
    }
    return result;
}

}  // namespace tq
