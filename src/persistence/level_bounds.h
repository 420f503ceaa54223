#pragma once
#include <cstdint>

#include "core/game_data.h"
#include "persistence/save_codec.h"

namespace tq {

// The widest levels a loaded record may carry. No play comes near them (heroes stop at 1000,
// the ladders at 500 and 450), while every sum and product of such levels stays far inside the
// integer types that the statistics use.
constexpr int64_t kMaxLoadedLevel = 1'000'000;
constexpr int64_t kMaxLoadedBossLevel = 1'000'000;

// Brings every level entry (skills, trees, artifacts, summons, blue magic, special artifacts,
// hero skills, hero levels, treasure counts) into 0..kMaxLoadedLevel and the boss levels into
// 1..kMaxLoadedBossLevel (BossMaxLvHard 0.., 0 meaning never on Hard), each repair reported to
// `log` as "存档数值越界，已修正: <field> <old> → <new>".
void BringLevelsIntoRange(GameData& data, const RepairLog& log);

}  // namespace tq
