#pragma once
#include <cstdint>

#include "core/game_data.h"

namespace tq {

// Price of the next level of party skill ID: the skill's rule with its caps and limits
// (skill_table.h), and from level 10 on the three skill reductions (YabouLv[19] "熟练技能",
// LeaderLv[7] "技巧战术", and on Hard RoadLv[10] "熟练技能II", 0.01 a level each, each held at
// one half), never below the rule's level-9 price. 0: nothing to buy (locked, capped or at the
// maximum). creepSkill is the ordinary rule's growth factor (Main::CreepSkill).
double SkillPrice(const GameData& d, int32_t ID, float creepSkill);

// The level of skill ID in its bank (SkillLv0/1/2); 0 outside 0..299.
int32_t SkillLevel(const GameData& d, int32_t ID);

}  // namespace tq
