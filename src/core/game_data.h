/*
 * Holds the whole saved state of a game as plain values, with no behaviour beyond comparison. The
 * member initializers are the starting state of a fresh record, and Game keeps two such records,
 * one live and one as a template. Copies are deep, since each member owns its data. Nothing here
 * checks array lengths or indexes, so code that uses the record must keep to the sizes set below.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/date_time.h"

namespace tq {

using Int32Array = std::vector<int32_t>;
using Int64Array = std::vector<int64_t>;
using DoubleArray = std::vector<double>;
using Int32Table = std::vector<std::vector<int32_t>>;

// The one persistent record of a game. Field names, types, array lengths and declaration order
// are the save format: keep them exactly as they are (see game_data_fields.h for the key list).
struct GameData {
    double Exp = 0;
    double BossHP = 300;
    double Yabou = 0;
    double Leader = 0;
    int64_t BossLv = 1;
    int64_t BossMaxLv = 1;
    int64_t BossStartLv = 1;
    int64_t BossMaxLvHard = 0;
    int32_t Round = 1;
    int32_t Hard = 0;
    int32_t Formation = 0;
    int32_t DieTimes = 0;
    int32_t ADBuff = 0;
    int32_t ADTimes = 0;
    int32_t ADAll = 0;
    int32_t BossBurn = 0;
    int32_t BossIce = 0;
    double Aether = 0;
    // Holds 1 to 8 once each, with 0 at both ends.
    Int32Array HeroSet = {0, 1, 6, 8, 4, 2, 5, 3, 7, 0};
    // Parentheses make 100 zeros; braces would make a single element of value 100.
    Int64Array HeroLv = Int64Array(100);
    Int64Array HeroAuto = Int64Array(100);
    Int64Array TomeStone = Int64Array(20);
    Int64Array RareItem = Int64Array(20);
    Int32Array SkillLv0 = Int32Array(100);
    Int32Array SkillLv1 = Int32Array(100);
    Int32Array SkillLv2 = Int32Array(100);
    Int32Array ActiveSkillCD = Int32Array(10);
    Int32Array YabouLv = Int32Array(100);
    Int32Array RoadLv = Int32Array(30);
    Int32Array LeaderLv = Int32Array(100);
    Int32Array ArtifactsLv = Int32Array(200);
    Int32Array SummonLv = Int32Array(100);
    Int32Array BlueMagicLv = Int32Array(50);
    Int32Array UrsaMajorLv = Int32Array(21);
    Int32Array ZodiacLv = Int32Array(13);
    Int32Array PtolemyLv = Int32Array(30);
    // 41 rows of 10 zeros, indexed row first.
    Int32Table HeroSkill = Int32Table(41, Int32Array(10));
    Int32Array SkillAuto0 = Int32Array(100);
    Int32Array SkillAuto1 = Int32Array(100);
    Int32Array SkillAuto2 = Int32Array(100);
    // Sized apart from SummonLv: SummonAutoSet numbers actives 0 to 14, not summons.
    Int32Array SummonAuto = Int32Array(20);
    Int32Array BlueMagicAuto = Int32Array(50);
    Int32Array TreasureHave = Int32Array(5);
    Int32Array TreasureAll = Int32Array(5);
    double ExpAutoKeep = 0;
    // Both price limits start at -1, which keeps the initial state distinct from a limit of 0.
    double HeroAutoMaxCost = -1;
    double SkillAutoMaxCost = -1;
    int64_t PlayTime = 0;
    int64_t RoundTime = 0;
    int64_t RoundRealTime = 0;
    int64_t LeaveTime = 0;
    int64_t ADCD1 = 0;
    DoubleArray DamageRecordData = DoubleArray(5);
    int32_t ClickTimes = 0;
    int32_t TreasureRound = 0;
    int32_t CardCount = 0;
    int32_t RareCount = 0;
    int32_t RareSelect = 2;
    // An ordered map, so iteration runs by ascending key and a key appears once.
    std::map<int32_t, int32_t> TreasureList;
    Int32Table Team = Int32Table(3, Int32Array(10));
    Int32Array AutoTeam = {-1, -1, -1, -1, -1};
    std::string Seed;
    std::string UserName;
    // Starts with zero ticks, which IsEmpty reports as empty.
    DateTimeValue DateYMD;
    bool ADAllow = false;
    int32_t GameStage = 0;
    int32_t VSCode = 0;
    int32_t HideMaxSkill = 0;
    int32_t Set1 = 0;
    int32_t Set2 = 0;
    int32_t Set3 = 1;

    // Compares every member, including array lengths; a NaN in any double makes a record unequal
    // even to its own copy.
    bool operator==(const GameData&) const = default;
};

}  // namespace tq
