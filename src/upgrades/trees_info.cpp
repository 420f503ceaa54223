// The tactics page's summary and the battle screen's enemy information.
#include <string>

#include "combat/war.h"
#include "core/help.h"
#include "stats/main_stats.h"
#include "upgrades/plain_number.h"
#include "upgrades/tactics.h"

namespace tq {

namespace {

// Highest level that BestLevel still prints as a number: 500 gives "500", 501 gives "500Clear".
constexpr int64_t kLadderEnd = 500;

// The trailing space separates neighbouring traits, since the calls are joined directly. An absent
// trait is greyed rather than left out.
std::string Trait(std::string_view name, bool present) {
    return std::string(present ? "<color=green>" : "<color=grey>") + std::string(name) + "</color> ";
}

std::string BestLevel(int64_t level) { return level > kLadderEnd ? "500Clear" : std::to_string(level); }

}  // namespace

// Builds the whole summary in a local string and moves it into TacticsInfTxt at the end. Optional
// lines are dropped at their neutral value: 100 for a percentage, 0 for a count.
void Tactics::ShowTacticsInf() {
    MainStats& main = mainStats;
    const GameData& d = gameData;
    // Both refreshes run before the multipliers are read. The stone table further down copies its
    // values when it is built, so a later refresh would not reach the text.
    main.野望倍率刷新();
    main.神典石倍率刷新();
    const int32_t y = d.YabouLv[0];
    std::string t = "全局信息\n周目数 " + std::to_string(d.Round) + "\n";
    t += "Exp倍率 " + help.ShowNum(main.Exp倍率) + "%\n";
    if (main.HealCriticalX > 100) t += "会心治疗倍率 +" + std::to_string(main.HealCriticalX) + "%\n";
    if (main.DeathDef > 0) t += "全员即死回避 " + std::to_string(main.DeathDef) + "\n";
    if (main.FearDef > 0) t += "全员恐惧回避 " + std::to_string(main.FearDef) + "\n";
    if (main.ATKDB > 0 || main.DEFDB > 0)
        t += "弱体效果 敌人ATK-" + help.ShowNum(main.ATKDB) + " DEF-" + help.ShowNum(main.DEFDB) + "\n";
    // The trait line starts at Ambition level 9, and 预言 joins it from level 19.
    if (y > 8) {
        t += "职业特性 " + Trait("乐理", main.存在乐理) + Trait("附魔", main.存在附魔) + Trait("干扰", main.存在干扰) +
             Trait("刚毅", main.存在刚毅);
        if (y > 18) t += Trait("预言", main.存在预言);
        t += "\n";
    }
    if (main.野望倍率 > 100) t += "野望倍率 " + std::to_string(main.野望倍率) + "%\n";
    struct StoneLine {
        std::string_view label;
        int64_t value;
        bool reached;
    };
    // A stone needs both its boss level and a multiplier above 100 to get a line. The comparisons
    // are strict: the second stone is left out at BossMaxLv 40 and can appear from 41. The first
    // has no boss condition.
    const StoneLine stones[] = {
        {"哲学神典石<sprite index=1>倍率 ", main.哲学倍率, true},
        {"神话神典石<sprite index=2>倍率 ", main.神话倍率, d.BossMaxLv > 40},
        {"战纪神典石<sprite index=3>倍率 ", main.战纪倍率, d.BossMaxLv > 100},
        {"诗学神典石<sprite index=4>倍率 ", main.诗学倍率, d.BossMaxLv > 250},
        {"法典神典石<sprite index=5>倍率 ", main.法典倍率, d.BossMaxLv > 400},
        {"禁书神典石<sprite index=6>倍率 ", main.禁书倍率, d.BossMaxLvHard > 150},
        {"传承神典石<sprite index=7>倍率 ", main.传承倍率, d.BossMaxLvHard > 350},
    };
    for (const StoneLine& s : stones)
        if (s.reached && s.value > 100) t += std::string(s.label) + std::to_string(s.value) + "%\n";
    t += "\n";
    // The first Hard level replaces the normal record on this line; the two are not shown
    // together.
    t += d.BossMaxLvHard < 1 ? "最高Boss等级 " + BestLevel(d.BossMaxLv) + "\n"
                             : "最高Boss等级Hard " + BestLevel(d.BossMaxLvHard) + "\n";
    t += "本周目时刻数 " + help.ShowCostTime(d.RoundTime) + "\n";
    t += "本周目真实时间" + help.ShowCostTime(d.RoundRealTime) + "\n";
    t += "游戏总时间" + help.ShowCostTime(d.PlayTime) + "\n";
    tactics.TacticsInfTxt = std::move(t);
}

// Unlike the summary, this text is not stored in a screen field: it is composed on request from
// the current boss, the stats and the record, then handed to the help display.
void Tactics::ShowBossInf() {
    const MainStats& main = mainStats;
    const GameData& d = gameData;
    const Boss& b = war.Boss;
    std::string t = "敌人信息\nATK " + help.ShowNum(b.ATK) + " DEF " + help.ShowNum(b.DEF) + "\n";
    t += "攻击范围 " + std::to_string(b.Range) + " 攻击间隔 " + PlainFloat(b.Speed) + "\n";
    // An IMG of 0 marks the boss that cannot be beaten. In the first run the message points the
    // player to the way on; from Round 2 it calls this the end of the game.
    if (b.IMG == 0)
        t += d.Round > 1 ? "<color=green>出现了无法击破的未知敌人，好像这里是当前版本游戏的尽头</color>\n"
                         : "<color=green>出现了无法击破的未知敌人，请在技能-管理局页面，使用时之沙后继续游戏</color>\n";
    if (b.AtkMode == 1) t += "攻击模式 无视站位全随机\n";
    if (b.CriticalDEF > 0) t += "会心防御 " + std::to_string(b.CriticalDEF) + "\n";
    if (b.CriticalDMGDown > 0) t += "会心伤害降低 " + std::to_string(b.CriticalDMGDown) + "\n";
    if (b.Death > 0) t += "即死 " + std::to_string(b.Death) + "\n";
    if (b.Fear > 0) t += "恐惧 " + std::to_string(b.Fear) + "\n";
    if (b.Hit > 0) t += "基础命中 " + PlainFloat(b.Hit) + "\n";
    if (main.HitDown > 0) t += "命中下降I " + PlainFloat(main.HitDown) + "\n";
    if (main.HitDown3 > 0) t += "命中下降III " + PlainFloat(main.HitDown3) + "\n";
    // The count appears from the first click and the extra note from click 1001. This function
    // reads the counter without changing it.
    if (d.ClickTimes > 0) {
        t += "点击次数 " + std::to_string(d.ClickTimes) + " / 1000\n";
        if (d.ClickTimes > 1000) t += "（超出1000次后点击伤害无效，数据统计仅用于外挂检测）\n";
    }
    t += "我方战斗不能次数 " + std::to_string(d.DieTimes) + "\n";
    // From GameStage 9 and BossLv 6. 掉落权重() must come before the loop, which reads DropWeight.
    // Slots 1 to 7 double as sprite indexes; slot 0 is not read, and a weight of 0 is left out.
    if (d.GameStage > 8 && d.BossLv > 5) {
        war.掉落权重();
        t += "掉落权重 ";
        for (int k = 1; k <= 7; ++k) {
            const int32_t w = war.DropWeight[static_cast<size_t>(k)];
            if (w > 0) t += "<sprite index=" + std::to_string(k) + ">" + std::to_string(w) + " ";
        }
        t += "\n";
    }
    help.GetHelp(t);
}

}  // namespace tq
