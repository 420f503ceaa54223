// The job description popup and the job detail panel.
#include <cmath>

#include "core/double_text.h"
#include "core/help.h"
#include "stats/main_stats.h"

namespace tq {

namespace {

// Shortest decimal form of a figure ("5", "12.5").
std::string Shortest(double v) { return ShortestText(v); }

// A percentage built from sums of hundredths: printed without the binary noise of those sums
// (0.1 + 0.2 shows as 30, not 30.000000000000004).
std::string Percent(double fraction) { return Shortest(std::round(fraction * 1e6) / 1e4); }

// Values 4 and 5 cover two rows each; an unknown value gives an empty label, and the panel line
// then starts with the magic or physical word.
const char* RowLabel(int32_t position) {
    switch (position) {
        case 1: return "前排";
        case 2: return "中排";
        case 3: return "后排";
        case 4: return "前中排";
        case 5: return "中后排";
        default: return "";
    }
}

// Level-up cost factor of a hero: 1.2, lowered by 0.01 per level of its hero skill 0 up to 10.
double CostFactor(int32_t level) {
    // Dividing whole hundredths keeps the printed text short: level 7 gives 113 / 100.0, shown as
    // 1.13, where subtracting fractions could leave binary noise for Shortest to print.
    if (level <= 0) return 1.2;
    if (level <= 10) return (120 - level) / 100.0;
    return 1.1;
}

// Only formats what the last refresh stored in the fighter and computes nothing itself, so stale
// figures would be shown as they are. Pursuit, counter and healing lines appear only above 0.
std::string LiveFigures(const HeroStats& h, const GameData& d, const Help& help) {
    std::string t = "会心几率 " + std::to_string(h.Critical) + "%   会心伤害+" +
                    std::to_string(h.CriticalDMG) + "%\n";
    t += "防御减伤 " + help.ShowNum(h.DEF) + "    回避率 " + std::to_string(h.Evasion) + "%\n";
    if (h.AddAt > 0) t += "追击I " + std::to_string(h.AddAt) + "%\n";
    if (h.AddAt3 > 0) t += "追击III " + std::to_string(h.AddAt3) + "%\n";
    if (h.CounterX > 0) t += "反击倍率 " + std::to_string(h.CounterX) + "%\n";
    t += "存活回合" + std::to_string(h.High) + "\n";
    if (h.Healed > 0) t += "被回复效果 " + std::to_string(h.Healed) + "%\n";
    t += "技能加成 ATK*" + Shortest(h.ATKBuffSK) + "% MHP*" + Shortest(h.MHPBuffSK) + "%\n";
    if (d.Round > 1)
        t += "野望加成 ATK*" + Shortest(h.ATKBuffY) + "% MHP*" + Shortest(h.MHPBuffY) + "%\n";
    // The refresh writes the Road percentages only on Hard, so outside it these fields may hold
    // values from earlier.
    if (d.Hard > 0)
        t += "王道加成 ATK*" + Shortest(h.ATKBuffRD) + "% MHP*" + Shortest(h.MHPBuffRD) + "%\n";
    return t + "\n\n";
}

}  // namespace

void MainStats::JobInf(int32_t ID) { help.GetHelp(JobInfText(ID)); }

// Opens the panel for any job, fielded or not: the race values and growth come from the tables,
// the live figures only from a battle slot. The text is built locally and stored last.
void MainStats::JobInfOpen(int32_t JobID) {
    const GameData& d = gameData;
    const RaceTuple race = 种族值(JobID);
    jobPanel.visible = true;
    outlets.jobPanelOpened(JobID);
    jobPanel.jobName = HeroJob(JobID);
    jobPanel.heroSkillButton = d.GameStage > 6;

    std::string t;
    if (JobID >= 9) t += "基础职业" + HeroJob(race.baseJob) + "\n";
    std::string trait = HeroCharacteristic(JobID);
    // The check also protects pop_back, which must not be called on an empty string.
    if (!trait.empty()) {
        trait.pop_back();  // the trailing space
        t += "<color=green>职业特性 " + trait + "</color>\n";
    }
    t += "职业能力 ATK " + std::to_string(race.raceATK) + " MHP " + std::to_string(race.raceMHP) +
         "\n";
    const double gAtk = 成长率(JobID, race.baseJob, 1), gMhp = 成长率(JobID, race.baseJob, 2);
    if (gAtk > 0 || gMhp > 0)
        t += "职业强化 ATK " + Percent(gAtk) + "% MHP " + Percent(gMhp) + "%\n";
    t += std::string(RowLabel(race.position)) + (race.magic == 1 ? "魔法" : "物理") +
         (race.heavy == 1 ? "重甲" : "布甲") + " 复活回合" + std::to_string(race.revive) + "\n";
    // An id outside HeroSkill, or one with an empty skill list, keeps level 0 and so shows the
    // full factor of 1.2.
    int32_t costLv = 0;
    if (JobID >= 0 && static_cast<size_t>(JobID) < d.HeroSkill.size() &&
        !d.HeroSkill[static_cast<size_t>(JobID)].empty())
        costLv = d.HeroSkill[static_cast<size_t>(JobID)][0];
    t += "升级费用倍率 " + Shortest(CostFactor(costLv)) + "\n";

    // Only the eight battle slots hold fighters.
    int32_t slot = 0;
    // The first matching slot wins; slot 0 is not a battle slot and so serves as "not fielded".
    for (int32_t i = 1; i <= 8 && static_cast<size_t>(i) < d.HeroSet.size(); ++i)
        if (d.HeroSet[static_cast<size_t>(i)] == JobID) {
            slot = i;
            break;
        }
    if (slot > 0)
        t += LiveFigures(*battleHeroes[static_cast<size_t>(slot)], d, help);
    else
        t += "未上场角色不计算当前能力\n";
    jobPanel.text = std::move(t);
}

}  // namespace tq
