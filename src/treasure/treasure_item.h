#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace tq {

// One entry of the treasure catalogue. Everything but the draw weight is fixed once built.
class TreasureItem {
public:
    using Condition = std::function<bool()>;

    // An entry built without an unlock condition is always unlocked.
    TreasureItem(int32_t id, std::string name, int32_t rare, int32_t weight, int32_t max,
                 Condition unlockCondition = {})
        : ID(id),
          Name(std::move(name)),
          Rare(rare),
          Max(max),
          UnlockCondition(unlockCondition ? std::move(unlockCondition) : [] { return true; }),
          weight_(weight) {}

    const int32_t ID;          // 0..33 or 1001..1057
    const std::string Name;
    const int32_t Rare;        // 0..3: N, R, SR, UR
    const int32_t Max;         // the owned count never exceeds it
    const Condition UnlockCondition;  // evaluated at every draw

    // An entry with a weight of 0 or less is never drawn.
    int32_t Weight() const { return weight_; }
    void SetWeight(int32_t newWeight) { weight_ = newWeight; }

private:
    int32_t weight_;
};

}  // namespace tq
