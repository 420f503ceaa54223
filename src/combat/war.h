#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "combat/battle_nodes.h"
#include "combat/battle_records.h"
#include "combat/boss_tuple.h"
#include "combat/summon_actives.h"
#include "combat/war_screen.h"
#include "core/refusal.h"
#include "core/registry.h"
#include "engine/node.h"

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

// One hero strike on the boss, kept for the damage statistics and the offline Exp.
struct DamageRecord {
    DamageRecord(int32_t id, double dmg, int32_t turn, bool skillBuff)
        : ID(id), DMG(dmg), Turn(turn), SkillBuff(skillBuff) {}
    int32_t ID;      // battle area 1..8 of the striking hero
    double DMG;      // after the boss's defence, before the cap at its remaining HP
    int32_t Turn;    // War::AllTurn when the strike landed
    bool SkillBuff;  // a damage-raising active skill ran
};

// The battle manager: the boss, the hero in each battle area 1..8 and the battle counters.
class War {
public:
    // What the battle reaches: the record, the engine, the log, the messages, the statistics
    // half, the counters, the main screen, the refresh marks, the quiz, the treasures' levels
    // and its effects.
    War(GameData& gameData, engine::Engine& engine, platform::Platform& platform, Help& help,
        MainStats& mainStats, MainCounters& mainCounters, const MainScreen& mainScreen,
        ScreenRefresh& screenRefresh, QuizGate& quizGate, const Treasure& treasure, Anima& anima)
        : gameData(gameData),
          engine(engine),
          platform(platform),
          help(help),
          mainStats(mainStats),
          mainCounters(mainCounters),
          mainScreen(mainScreen),
          screenRefresh(screenRefresh),
          quizGate(quizGate),
          treasure(treasure),
          anima(anima) {}

    GameData& gameData;
    engine::Engine& engine;
    platform::Platform& platform;
    Help& help;
    MainStats& mainStats;
    MainCounters& mainCounters;
    const MainScreen& mainScreen;
    ScreenRefresh& screenRefresh;
    QuizGate& quizGate;
    const Treasure& treasure;
    Anima& anima;
    ::tq::Boss Boss;
    std::array<::tq::Hero, 9> Hero{};  // index 0 unused; 1..8 are the battle areas
    int32_t PlayerTurn = 0;
    int32_t BossTurn = 0;
    int32_t AllTurn = 0;
    std::array<int32_t, 5> ActiveSkill{};      // remaining ticks of active skills 1..4
    std::array<int32_t, kSummonActiveCount> ActiveSummonSk{};  // remaining ticks of the timed summon actives
    int32_t 无效技能点击 = 0;
    std::array<int32_t, 8> DropWeight{};
    double OnceTouchDmg = 0;
    bool BossFirstATK = false;
    std::vector<DamageRecord> damageHistory;
    // Raised for every boss that takes the field (a new level, a load, a reset), so that a death
    // shake still running for an earlier boss brings no next boss when it ends.
    uint64_t bossSerial = 0;
    // Every point of damage the bosses took since the scene started, by strikes and taps alike;
    // not saved. Balance reports read their damage per second from it.
    double damageToBosses = 0;

    // Icons 1..4 count down the active skills, icons 5..17 the summon actives 2..14.
    std::array<CounterIcon, 18> ActiveSkillIcon{};

    // Whether a confirmed time-sand reset is on its way: the battle stands still meanwhile. The
    // reset stands above the battle; the scene ties this to it when it starts.
    std::function<bool()> resetRunning = [] { return false; };

    WarScreen screen;
    // The battle area in the engine's tree, built when the scene starts.
    BattleNodes nodes;

    // When the scene starts: builds the battle area's nodes and ties the fighters to it.
    void Start();

    // The battle turn (battle_turn.cpp).
    void OneTurn();
    void HeroAtk(int32_t AreaID);
    // The living hero with the lowest HP ratio, or -1; lowestRatio gets its ratio (1 for none).
    int32_t FindLowestHPRatioHero(float& lowestRatio) const;
    void Boss第一次攻击结束时();
    // Whether active skill k (1..4) or summon active k (2..14) runs now.
    bool ActiveRuns(int k) const { return ActiveSkill[static_cast<size_t>(k)] > 0; }
    bool SummonRuns(int k) const { return ActiveSummonSk[static_cast<size_t>(k)] > 0; }
    // A duration of the battle's motion, halved while the ad time buff runs.
    double BuffTime(double seconds) const;

    // Strikes, hits and heals (hero_strike.cpp, get_damage.cpp, hero_heal.cpp).
    void HeroDmg(int32_t ID);
    void GetDmg(double Dmg, int32_t Target);
    void HeroHeal(int32_t HeroArea, int32_t Target);
    // The number of a hit or heal on the boss (Target 0) or a hero, and a hero's fall when the hit
    // left it at 0 HP. Critical: 0 plain, 1 critical strike, 2 active or summon strike, 3 tap,
    // -1 instant death (no number); EX is appended to the number.
    void ShowDamageTxt(double Dmg, int32_t Target, int32_t Critical, const std::string& EX);
    // The rise and fade of a number.
    void AnimateDamageText(engine::Node& damageTxt, int32_t Target);
    // A short status word over hero Target: color 1 green, 2 red, 3 yellow; area 1 above, 3
    // below, otherwise centred.
    void 文字动画(int32_t Target, int32_t color, int32_t area, const std::string& Txt);

    // Status stacks (status_effects.cpp, freeze_wave.cpp).
    void 赋予灼伤(int32_t X);
    void 赋予冻伤(int32_t X);
    void 恢复灼伤(int32_t X);
    void 恢复冻伤(int32_t X);
    void 获得反击(int32_t Target, int32_t Rank);
    void 获得热血(int32_t Target, int32_t Rank);
    void 获得幻影(int32_t Target);
    void 消耗反击(int32_t Target);
    void 消耗热血(int32_t Target);
    void 消耗幻影(int32_t Target);
    // Heals every hero to full, fallen ones included, and redraws all HP displays.
    void 全回复();
    // Ends every running active and summon active and clears the heroes' battle stacks.
    void 冻结波动();

    // Taps and active skills (touch_damage.cpp, active_skills.cpp).
    // Type 1 a tap, 2 the assault of active skill 0, 3 the giant bird's charge.
    // A tap is refused while no boss stands and sooner than 0.2 s after the last counted one.
    Refusal TouchDmg(int32_t Type);
    Refusal TouchDmgCheck(int32_t Type) const;
    // Refused, and still counted as an invalid press (无效点击检测), while the skill cools down
    // or is not learned.
    Refusal UseActiveSkill(int32_t ID);
    Refusal UseActiveSkillCheck(int32_t ID) const;
    // Refused, and counted as an invalid press, when the Aether held does not pay the active;
    // accepted when it asks the quiz instead.
    Refusal UseSummonSkill(int32_t ActID);
    Refusal UseSummonSkillCheck(int32_t ActID) const;
    void 无效点击检测();
    void SkillCutInAnimation(const engine::Picture& SkillImg);

    // Drops and Exp (boss_drop.cpp).
    void BossDrop(int32_t Type);
    void 掉落权重();
    int32_t GetRandomDrop();
    void GetExpFromDmg(double Dmg);

    // Damage records (damage_records.cpp).
    void CleanupOldDamage();
    // Battle area -> (share in percent, damage) over the last 120 turns.
    std::map<int32_t, std::pair<double, double>> GetRecentDamageStats() const;
    void UpdateRecentAverageDamage();
    void ShowDamageRecord();
    void ClearDamageHistory() { damageHistory.clear(); }

    // The boss ladder (boss_ladder.cpp).
    // Hands out the drops of the boss just beaten and brings the next level, or ends the ladder.
    void NewBoss();
    // Re-applies the current level's statistics after a game is started, continued or reset.
    void 刷新Boss能力();
    // Redraws the HP display of the boss (Target 0) or of the hero in area Target (1..8).
    void ShowHP(int32_t Target);
    void ShowAllHP();

    // Puts each battle area at its formation slot and shows the heroes that stand there.
    void PlaceParty();
    // Shows the areas whose hero is in the party (a hero with a level stands there).
    void ShowPartyPresence();

private:
    // The boss level text of the current difficulty.
    void ShowBossLv();
    // Copies a boss level's statistics into the boss record and shows its picture.
    void SetBossStats(const BossTuple& t);
    // The Normal ladder has no boss for the current level in this run.
    bool LadderEnded() const;
    void ShowLadderEnd();
    void BossTutorials();
    // A hero's fall after a hit left it at 0 HP (inside ShowDamageTxt).
    void HeroFalls(int32_t Target);
    // The drop text rising above the Exp counter.
    void ShowDropText(const std::string& text);
};

}  // namespace tq
