/*
 * Pairs each listed field of the game record with its text key and hands both to a caller-supplied
 * visitor, one call after another. The record type is a template parameter, so a const record
 * gives the visitor read-only references and a mutable one lets it assign the fields. The fields
 * differ in type, so a visitor needs a generic or overloaded call operator.
 */
#pragma once
#include "core/game_data.h"

namespace tq {

// Has to equal the number of visit calls below; it is written by hand, so adding or removing a
// field means changing both places.
constexpr int kGameDataFieldCount = 71;

// Calls visit(key, field) for every field of the record, in declaration order. The writer and the
// reader of the save file both walk this one list, so the key order can never drift apart.
template <class Record, class Visitor>
void ForEachField(Record& d, Visitor&& visit) {
    visit("Exp", d.Exp);
    visit("BossHP", d.BossHP);
    visit("Yabou", d.Yabou);
    visit("Leader", d.Leader);
    visit("BossLv", d.BossLv);
    visit("BossMaxLv", d.BossMaxLv);
    visit("BossStartLv", d.BossStartLv);
    visit("BossMaxLvHard", d.BossMaxLvHard);
    visit("Round", d.Round);
    visit("Hard", d.Hard);
    visit("Formation", d.Formation);
    visit("DieTimes", d.DieTimes);
    visit("ADBuff", d.ADBuff);
    visit("ADTimes", d.ADTimes);
    visit("ADAll", d.ADAll);
    visit("BossBurn", d.BossBurn);
    visit("BossIce", d.BossIce);
    visit("Aether", d.Aether);
    visit("HeroSet", d.HeroSet);
    visit("HeroLv", d.HeroLv);
    visit("HeroAuto", d.HeroAuto);
    visit("TomeStone", d.TomeStone);
    visit("RareItem", d.RareItem);
    // UI::SkillLv splits party skill ids over these three arrays by hundreds: id 205 reads
    // SkillLv2[5], and an index past the end gives level 0.
    visit("SkillLv0", d.SkillLv0);
    visit("SkillLv1", d.SkillLv1);
    visit("SkillLv2", d.SkillLv2);
    visit("ActiveSkillCD", d.ActiveSkillCD);
    visit("YabouLv", d.YabouLv);
    visit("RoadLv", d.RoadLv);
    visit("LeaderLv", d.LeaderLv);
    visit("ArtifactsLv", d.ArtifactsLv);
    visit("SummonLv", d.SummonLv);
    visit("BlueMagicLv", d.BlueMagicLv);
    visit("UrsaMajorLv", d.UrsaMajorLv);
    visit("ZodiacLv", d.ZodiacLv);
    visit("PtolemyLv", d.PtolemyLv);
    visit("HeroSkill", d.HeroSkill);
    visit("SkillAuto0", d.SkillAuto0);
    visit("SkillAuto1", d.SkillAuto1);
    visit("SkillAuto2", d.SkillAuto2);
    visit("SummonAuto", d.SummonAuto);
    visit("BlueMagicAuto", d.BlueMagicAuto);
    visit("TreasureHave", d.TreasureHave);
    visit("TreasureAll", d.TreasureAll);
    visit("ExpAutoKeep", d.ExpAutoKeep);
    visit("HeroAutoMaxCost", d.HeroAutoMaxCost);
    visit("SkillAutoMaxCost", d.SkillAutoMaxCost);
    visit("PlayTime", d.PlayTime);
    visit("RoundTime", d.RoundTime);
    visit("RoundRealTime", d.RoundRealTime);
    visit("LeaveTime", d.LeaveTime);
    visit("ADCD1", d.ADCD1);
    visit("DamageRecordData", d.DamageRecordData);
    visit("ClickTimes", d.ClickTimes);
    visit("TreasureRound", d.TreasureRound);
    visit("CardCount", d.CardCount);
    visit("RareCount", d.RareCount);
    visit("RareSelect", d.RareSelect);
    visit("TreasureList", d.TreasureList);
    visit("Team", d.Team);
    visit("AutoTeam", d.AutoTeam);
    // Seeded draws hash this text with BossLv, CardCount or a TreasureAll entry, so a loaded game
    // repeats its draws only if those come back too.
    visit("Seed", d.Seed);
    visit("UserName", d.UserName);
    visit("DateYMD", d.DateYMD);
    visit("ADAllow", d.ADAllow);
    visit("GameStage", d.GameStage);
    visit("VSCode", d.VSCode);
    visit("HideMaxSkill", d.HideMaxSkill);
    visit("Set1", d.Set1);
    // Number format code: 0 Chinese units, 1 English, 2 scientific; other values show plain
    // digits.
    visit("Set2", d.Set2);
    visit("Set3", d.Set3);
}

}  // namespace tq
