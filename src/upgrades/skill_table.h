#pragma once
// The 209 party skills as data: names and tabs (skill_names.cpp), price rules with their caps
// and limits (skill_price_table.cpp) and when each is offered (skill_offer_table.cpp).
#include <cstdint>
#include <span>
#include <string_view>

#include "core/game_data.h"
#include "stats/party_sums.h"

namespace tq {

inline constexpr int32_t kSkillCount = 209;  // ids 0..UI::SkillMax
inline constexpr int32_t kSkillTabs = 5;

// What the party skills' levels add to the party-wide sums that are tables of rows: a tap's
// multiple and the Aether. Skill 15's share counts from its first level. The other party-skill
// effects are terms of the hero tables (stats/) or factors of their own in GrowSet and the tap
// (products, thresholds and float sums in a fixed order).
namespace skill_effects {
using namespace stats;
inline constexpr std::array kRows = {
    Adds(Skill(15), Sum::TapMultiple, 2).If(Skill(15), 1),
    Adds(Skill(66), Sum::AetherRate), Adds(Skill(66), Sum::AetherCap),
    Adds(Skill(71), Sum::TapMultiple, 1), Adds(Skill(81), Sum::TapMultiple, 2),
    Adds(Skill(104), Sum::TapMultiple, 3), Adds(Skill(132), Sum::TapMultiple, 5),
    Adds(Skill(140), Sum::TapMultiple, 10), Adds(Skill(144), Sum::TapMultiple, 20),
    Adds(Skill(159), Sum::TapMultiple, 30), Adds(Skill(165), Sum::TapMultiple, 50),
    Adds(Skill(173), Sum::TapMultiple, 75), Adds(Skill(178), Sum::TapMultiple, 100),
    Adds(Skill(180), Sum::TapMultiple, 150), Adds(Skill(189), Sum::TapMultiple, 300),
    Adds(Skill(199), Sum::TapMultiple, 500),
};
static_assert(WholeWeights(kRows));
}  // namespace skill_effects
inline constexpr std::span<const stats::SumRow> kSkillEffects = skill_effects::kRows;

// A skill's name and the tab (1..5) it is listed on.
struct SkillNameTab {
    std::string_view name;
    int32_t tab = 1;
};
// "未定义" on tab 1 for an id outside 0..208.
SkillNameTab SkillNameOf(int32_t ID);
// The ids of one tab in ascending order (empty outside 1..5).
std::span<const int16_t> SkillsOfTab(int32_t tab);

// How a skill's next level is priced (before the reductions).
enum class SkillRule : uint8_t {
    Ordinary,  // 普通(base) up to level 99
    Doubling,  // N倍(base, 2) until the level reaches cap
    FiveFold,  // N倍(base, 5) until the level reaches cap
    Once,      // base at level 0, once
    Analysis,  // skill 26: doubling 500 to level 9, doubling 1e9 for 10..19 with star weapon 8 at 3
    Mist,      // skill 49: doubling 250000, cap 20 raised by two special artifacts
};

struct SkillPricing {
    SkillRule rule = SkillRule::Ordinary;
    double base = 0;
    int32_t cap = 0;             // Doubling, FiveFold: no price from this level on
    int32_t zeroFrom = 0;        // Ordinary: no price from this level on (0: the rule's own end)
    int32_t atMostSkill = -1;    // no price while the level is at or above that skill's level
    bool firstLevelCostsOne = false;  // level 0 costs 1, the later levels follow the rule
    int64_t onceBossLv = 0;      // Once: only while BossLv is at least this
    int32_t onceAfterSkill = -1; // Once: only once that skill is learned
};
const SkillPricing& SkillPricingOf(int32_t ID);  // ID in 0..208

// Whether skill ID is offered now (the skill list marks it so); the learned one-time skills are
// taken off the list separately.
bool SkillOfferCondition(const GameData& d, int32_t ID);
// Never offered on Normal difficulty (the last skills, 177..208).
bool SkillOnlyOnHard(int32_t ID);
// The highest level a skill's rule prices (1 for the one-time skills); the special artifacts
// that raise 分析's and 惨雾's are not counted.
int32_t SkillMaxLevel(int32_t ID);
// The skills that leave the list once learned.
std::span<const int16_t> OneTimeSkills();

}  // namespace tq
