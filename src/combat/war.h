#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "combat/battle_nodes.h"
#include "combat/battle_records.h"
#include "combat/boss_tuple.h"
#include "combat/war_screen.h"
#include "core/registry.h"

namespace tq {

// A counter icon of the battle area (active skill or summon active time left).
struct CounterIcon {
    bool visible = false;
    std::string text;
    template <class V>
    void VisitFields(V&& v) const {
        v("visible", visible); v("text", text);
    }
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

    WarScreen screen;
    // The battle area in the engine's tree, built when the scene starts.
    BattleNodes nodes;

    // When the scene starts: builds the battle area's nodes.
    void Start();

    // The boss ladder (boss_ladder.cpp).
    // Hands out the drops of the boss just beaten and brings the next level, or ends the ladder.
    void NewBoss();
    // Re-applies the current level's statistics after a game is started, continued or reset.
    void 刷新Boss能力();
    // Redraws the HP display of the boss (Target 0) or of the hero in area Target (1..8).
    void ShowHP(int32_t Target);
    void ShowAllHP();

    // Heals every hero to full, fallen ones included, and redraws all HP displays.
    void 全回复();
    // Puts each battle area at its formation slot and shows the heroes that stand there.
    void PlaceParty();

    // Empties the damage history (clear_damage_history.cpp); an imported game starts without
    // the running battle's strikes.
    void ClearDamageHistory();

    // Party-wide status operations (freeze_wave.cpp).
    // Ends every running active and summon active and clears the heroes' battle stacks.
    void 冻结波动();
    void 消耗反击(int32_t Target);
    void 消耗热血(int32_t Target);
    void 消耗幻影(int32_t Target);

private:
    // The boss level text of the current difficulty.
    void ShowBossLv();
    // Copies a boss level's statistics into the boss record and shows its picture.
    void SetBossStats(const BossTuple& t);
    // The Normal ladder has no boss for the current level in this run.
    bool LadderEnded() const;
    void ShowLadderEnd();
    void BossTutorials();
};

}  // namespace tq
