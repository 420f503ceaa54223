/*
 * Holds one first-format save in memory and hands its fields, each with its JSON key, to whatever
 * visitor a caller supplies. The one field list drives reading in PopulateOldFromObject, writing
 * in SerializeEngineBody and the copy in ConvertOldToNew, so all three agree on keys and types. A
 * field added to the struct but not to the list would be neither read, written nor converted,
 * though it would still count in comparisons.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_data.h"

namespace tq {

using TextArray = std::vector<std::string>;

// The record of the first save format, read only to migrate it. Its fields keep their names,
// types, default lengths and order; three differ from GameData in meaning:
// - HeroSkillStrings[h]: hero h's skill levels as decimal integers joined by "|", slot 0 first
//   (empty when none);
// - TreasureList: "id:count" entries joined by ",";
// - DateYMD: a text, not carried over.
struct GameDataOld {
    // The defaults matter when reading: a key absent from the body leaves its field as it stands
    // here.
    double Exp = 0;
    double BossHP = 300;
    double Yabou = 0;
    int64_t BossLv = 1;
    int64_t BossMaxLv = 1;
    int32_t Round = 1;
    int32_t Formation = 0;
    int32_t ADBuff = 0;
    int32_t ADTimes = 0;
    int32_t ADAll = 0;
    double Aether = 0;
    Int32Array HeroSet = {0, 1, 6, 8, 4, 2, 5, 3, 7, 0};
    // The lengths here are only starting lengths. Reading replaces the whole vector with one as
    // long as the JSON array, and a null array leaves it empty, so check size() before indexing.
    Int64Array HeroLv = Int64Array(100);
    Int64Array HeroAuto = Int64Array(100);
    Int64Array TomeStone = Int64Array(20);
    Int64Array RareItem = Int64Array(20);
    Int32Array SkillLv0 = Int32Array(100);
    Int32Array SkillLv1 = Int32Array(100);
    Int32Array ActiveSkillCD = Int32Array(10);
    Int32Array YabouLv = Int32Array(100);
    Int32Array ArtifactsLv = Int32Array(100);
    Int32Array SummonLv = Int32Array(100);
    Int32Array UrsaMajorLv = Int32Array(8);
    // For example "3||5" converts to level 3 in slot 0 and 5 in slot 2; the empty middle part is
    // no integer, so slot 1 keeps its default.
    TextArray HeroSkillStrings = TextArray(100);
    Int32Array SkillAuto0 = Int32Array(100);
    Int32Array SkillAuto1 = Int32Array(100);
    Int32Array TreasureHave = Int32Array(5);
    Int32Array TreasureAll = Int32Array(5);
    double ExpAutoKeep = 0;
    double HeroAutoMaxCost = -1;
    double SkillAutoMaxCost = -1;
    int64_t PlayTime = 0;
    int64_t RoundTime = 0;
    int64_t RoundRealTime = 0;
    int64_t LeaveTime = 0;
    DoubleArray DamageRecordData = DoubleArray(5);
    int32_t ClickTimes = 0;
    int32_t TreasureRound = 0;
    int32_t CardCount = 0;
    int32_t RareCount = 0;
    // An entry that does not split into exactly two integers is skipped on conversion, and a
    // repeated id keeps its last count: "5:2,5:9" gives 9.
    std::string TreasureList;
    std::string DateYMD;
    std::string Seed;
    std::string UserName;
    bool ADAllow = false;
    int32_t GameStage = 0;
    int32_t VSCode = 0;
    int32_t Set1 = 0;
    int32_t Set2 = 0;

    bool operator==(const GameDataOld&) const = default;
};

// Calls visit(key, field) for every field of the first-format record, in declaration order.
template <class Record, class Visitor>
void ForEachOldField(Record& d, Visitor&& visit) {
    // BodyWriter writes the key without escaping, so it must be plain text that needs none in
    // JSON. ConvertOldToNew pairs fields by this key and by exact type, so an int32_t here is not
    // copied into an int64_t of the same name.
    visit("Exp", d.Exp);
    visit("BossHP", d.BossHP);
    visit("Yabou", d.Yabou);
    visit("BossLv", d.BossLv);
    visit("BossMaxLv", d.BossMaxLv);
    visit("Round", d.Round);
    visit("Formation", d.Formation);
    visit("ADBuff", d.ADBuff);
    visit("ADTimes", d.ADTimes);
    visit("ADAll", d.ADAll);
    visit("Aether", d.Aether);
    visit("HeroSet", d.HeroSet);
    visit("HeroLv", d.HeroLv);
    visit("HeroAuto", d.HeroAuto);
    visit("TomeStone", d.TomeStone);
    visit("RareItem", d.RareItem);
    visit("SkillLv0", d.SkillLv0);
    visit("SkillLv1", d.SkillLv1);
    visit("ActiveSkillCD", d.ActiveSkillCD);
    visit("YabouLv", d.YabouLv);
    visit("ArtifactsLv", d.ArtifactsLv);
    visit("SummonLv", d.SummonLv);
    visit("UrsaMajorLv", d.UrsaMajorLv);
    // IsLegacyBody recognises the format by this key, so it has to be written even when all the
    // strings are empty.
    visit("HeroSkillStrings", d.HeroSkillStrings);
    visit("SkillAuto0", d.SkillAuto0);
    visit("SkillAuto1", d.SkillAuto1);
    visit("TreasureHave", d.TreasureHave);
    visit("TreasureAll", d.TreasureAll);
    visit("ExpAutoKeep", d.ExpAutoKeep);
    visit("HeroAutoMaxCost", d.HeroAutoMaxCost);
    visit("SkillAutoMaxCost", d.SkillAutoMaxCost);
    visit("PlayTime", d.PlayTime);
    visit("RoundTime", d.RoundTime);
    visit("RoundRealTime", d.RoundRealTime);
    visit("LeaveTime", d.LeaveTime);
    visit("DamageRecordData", d.DamageRecordData);
    visit("ClickTimes", d.ClickTimes);
    visit("TreasureRound", d.TreasureRound);
    visit("CardCount", d.CardCount);
    visit("RareCount", d.RareCount);
    visit("TreasureList", d.TreasureList);
    visit("DateYMD", d.DateYMD);
    visit("Seed", d.Seed);
    visit("UserName", d.UserName);
    visit("ADAllow", d.ADAllow);
    visit("GameStage", d.GameStage);
    // ReadVersionCode looks this key up by its own literal; a rename must change both.
    visit("VSCode", d.VSCode);
    visit("Set1", d.Set1);
    visit("Set2", d.Set2);
}

}  // namespace tq
