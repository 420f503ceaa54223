#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/registry.h"
#include "stats/hero_stats.h"
#include "stats/jobs.h"
#include "stats/party_sums.h"

namespace tq {

namespace stats {
class StatLevels;
class TreasureEffects;
}  // namespace stats

// The job detail panel (opened from a hero row); the front end draws it from this state.
struct JobPanel {
    bool visible = false;           // the shown hero is HeroData::ShowHeroID (its picture)
    std::string jobName;            // HeroJob of the shown hero
    bool heroSkillButton = false;   // the button to the hero's skills, once GameStage > 6
    std::string text;

    template <class V>
    void VisitFields(V&& v) const {
        v("visible", visible); v("jobName", jobName); v("heroSkillButton", heroSkillButton); v("text", text);
    }
};

// The hero-statistics half of the clock and statistics manager Main: party-wide multipliers and
// the per-hero computation. Main derives from it, so both halves read as one manager; the
// managers below the clock reach this half alone (UI::useMainStats).
class MainStats {
public:
    MainStats(GameData& gameData, Help& help) : gameData(gameData), help(help) {}

    GameData& gameData;
    Help& help;

    // ---- The managers above the statistics, as the scene ties them when it starts.
    // The fighters of the battle areas 1..8 (index 0 unused) that the computation writes.
    std::array<HeroStats*, 9> battleHeroes{};
    // The treasures that the terms read.
    const stats::TreasureEffects* treasureEffects = nullptr;
    // The content tables' effect rows (the summons, blue magic, party skills, artifacts and
    // treasures hold them), grouped by the sum they feed.
    stats::SumGroups effectRows;
    // What the computation hands on to them (until tied, nothing).
    struct Outlets {
        // GrowSet step 10: the battle's per-tap damage (War::OnceTouchDmg) is recomputed on the
        // next tap.
        std::function<void()> tapDamageStale = [] {};
        // GrowSet step 11: the Aether rate and cap (Summon::AetherGrow, Summon::AetherMax).
        std::function<void(double AetherGrow, double AetherMax)> aetherRate = [](double, double) {};
        // 刷新角色能力All, after the heroes and before GrowSet: the skill list marks the skills
        // whose offer condition was newly reached.
        std::function<void()> allHeroesRefreshed = [] {};
        // JobInfOpen: the hero shown becomes HeroData::ShowHeroID.
        std::function<void(int32_t HeroID)> jobPanelOpened = [](int32_t) {};
    } outlets;
    // Ties battleHeroes to the battle's fighters.
    template <class Fighter>
    void TieBattleHeroes(std::array<Fighter, 9>& fighters) {
        for (size_t area = 0; area < fighters.size(); ++area) battleHeroes[area] = &fighters[area];
    }

    // Set by every change that affects hero statistics; the next hero turn recomputes all heroes.
    bool HeroNeedRefresh = false;
    // Set once a new or continued game has finished its setup; until then a hero refresh also
    // writes the hero's identity fields.
    bool 已初始化 = false;

    // ---- Party-wide multipliers (global_multipliers: grow_set.cpp, ambition_rate.cpp,
    // tome_stone_rate.cpp). None is saved; all are rebuilt by the first refresh.

    // Presence flags: a hero of that job or trait stands in the party.
    bool 存在战士 = false, 存在盗贼 = false, 存在黑魔 = false, 存在白魔 = false;
    bool 存在武斗家系 = false, 存在干扰 = false, 存在诗人 = false, 存在乐理 = false;
    bool 存在龙骑 = false, 存在附魔 = false, 存在时魔 = false, 存在赤魔 = false;
    bool 存在刚毅 = false, 存在巫师 = false, 存在牧师 = false, 存在占星 = false;
    bool 存在预言 = false, 存在明星 = false, 存在猎人 = false, 存在贤者 = false;
    bool 存在圣歌 = false, 存在战士系 = false, 存在盗贼系 = false, 存在枪兵系 = false;
    // Slots (1..8) of heroes 6, 14, 22, 30 and 38 while skill 79 is learned; 0 otherwise.
    int32_t 骑士位置 = 0, 重骑士位置 = 0, 瓦尔基里位置 = 0, 白骑士位置 = 0, 将军位置 = 0;
    int64_t 召唤总等级 = 0;
    double ATKDB = 0;
    double DEFDB = 0;
    int32_t DeathDef = 0;
    int32_t FearDef = 0;
    int32_t HealCriticalX = 100;
    float HitDown = 0;
    float HitDown3 = 0;
    double Exp倍率 = 100;
    // Growth factor of the ordinary price rule (skills, blue magic); single precision.
    float CreepSkill = 1.2f;
    double LeaderGrow = 0;
    double LeaderMax = 1000000;
    int64_t 额外等级 = 0;
    int32_t 爆发率 = 0;
    int64_t 野望倍率 = 100;
    int64_t 哲学倍率 = 100, 神话倍率 = 100, 战纪倍率 = 100, 诗学倍率 = 100;
    int64_t 法典倍率 = 100, 禁书倍率 = 100, 传承倍率 = 100;

    // Recomputes every party-wide value except the Ambition and tome stone percentages. Reads
    // the id and base job of the eight battle heroes, so it runs after they were refreshed.
    void GrowSet();
    void 野望倍率刷新();
    void 神典石倍率刷新();

    // The Exp of one second away: the best recent damage per turn (DamageRecordData), lowered by
    // the difficulty and the boss level, times Exp倍率 / 200 (offline_exp_rate.cpp).
    double 每秒离线经验() const;

    // ---- The player's own damage (tap_damage.cpp).
    // The damage of one tap before the boss's defence (the battle caches it until GrowSet), and
    // the multiples of it that the assault (active skill 0) and the giant bird's strike deal.
    double OneTapDamage() const;
    double AssaultFactor() const;
    double SummonStrikeFactor() const;

    // ---- Per-hero statistics (hero_refresh.cpp, hero_refresh_all.cpp).

    // Recomputes the battle hero of slot AreaID (1..8) from HeroSet[AreaID].
    void 刷新单体角色能力(int32_t AreaID);
    // Refreshes every slot holding an owned hero, then the party-wide values; clears
    // HeroNeedRefresh.
    void 刷新角色能力All();
    // Puts hero HeroID into slot AreaID: identity, revive time, row class, magic and armour
    // flags from the race values, and a full HP bar.
    void 能力初始化(int32_t AreaID, int32_t HeroID);
    // The armour skill "盔甲": the MHP skill-zone percentage it adds for heavy (Type 1) or
    // light (Type 2) armour.
    double S20盔甲(int32_t Type) const;
    // The belief and will treasures of base job JobID: the extra-zone ATK percentage they add.
    double 信念效果(int32_t JobID) const;

    // ---- Jobs (jobs.cpp, job_panel.cpp).
    RaceTuple 种族值(int32_t ID) const;
    static std::string HeroJob(int32_t ID) { return tq::HeroJob(ID); }
    static std::string HeroCharacteristic(int32_t ID) { return tq::HeroCharacteristic(ID); }
    double 成长率(int32_t HeroID, int32_t BaseJob, int32_t Type) const;
    // Shows the job description as a message popup.
    void JobInf(int32_t ID);
    // Opens the job detail panel for hero JobID, which becomes HeroData::ShowHeroID (through
    // outlets.jobPanelOpened).
    void JobInfOpen(int32_t JobID);
    // The panel's close button.
    void JobInfClose() { jobPanel.visible = false; }
    JobPanel jobPanel;

    // The presence flags as pf:: bits (stats/stat_terms.h).
    uint32_t PartyFlagBits() const;

private:
    void SetPresenceFlags(uint32_t bits);
    double S20盔甲(const stats::StatLevels& lv, int32_t Type) const;
    stats::PartySums Sums(const stats::StatLevels& lv) const { return {effectRows, lv}; }
    double 信念效果(const stats::StatLevels& lv, int32_t JobID) const;

    // Leadership rate and cap before the bonuses of GrowSet step 12; carried while Ambition 0
    // is not learned.
    double leaderGrowBase_ = 0;
    double leaderMaxBase_ = 1000000;
};

}  // namespace tq
