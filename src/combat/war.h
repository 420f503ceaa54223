#pragma once
#include <array>
#include <cstdint>

#include "combat/battle_records.h"
#include <string>

#include "core/registry.h"

namespace tq {

// A counter icon of the battle area (active skill or summon active time left).
struct CounterIcon {
    bool visible = false;
    std::string text;
};

// The battle manager: the boss, the hero in each battle area 1..8 and the battle counters.
class War {
public:
    explicit War(UI& ui) : ui(ui) {}

    UI& ui;
    ::tq::Boss Boss;
    std::array<::tq::Hero, 9> Hero{};  // index 0 unused; 1..8 are the battle areas
    int32_t PlayerTurn = 0;
    int32_t BossTurn = 0;
    int32_t AllTurn = 0;
    std::array<int32_t, 5> ActiveSkill{};      // remaining ticks of active skills 1..4
    std::array<int32_t, 15> ActiveSummonSk{};  // remaining ticks of summon actives 2..14
    int32_t 无效技能点击 = 0;
    std::array<int32_t, 8> DropWeight{};
    double OnceTouchDmg = 0;
    bool BossFirstATK = false;

    // Icons 1..4 count down the active skills, icons 5..17 the summon actives 2..14.
    std::array<CounterIcon, 18> ActiveSkillIcon{};
};

}  // namespace tq
