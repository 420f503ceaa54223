// The player's active skills and summon actives, and what a press that cannot fire costs.
#include <algorithm>

#include "combat/summon_actives.h"
#include "combat/war.h"
#include "core/main_counters.h"
#include "core/quiz_gate.h"
#include "engine/engine.h"
#include "stats/main_stats.h"
#include "treasure/treasure.h"

namespace tq {

namespace {

// Fires the player's active skills and the summon actives. Both press methods run their own const
// check first. A refusal other than an out-of-range ID goes to 无效点击检测, which counts it in 无效技能点击,
// while a press that fires takes one off again. Lasting effects are ticks added to ActiveSkill and
// ActiveSummonSk, which the clock's tick counts down. Active skills are limited by cooldowns,
// summon actives by their price in Aether.
constexpr int32_t kInvalidPressLimit = 20;
constexpr int32_t kCooldownReset = 43200;

}  // namespace

// An empty Refusal means the press may fire. The ID is tested before it indexes the arrays, and
// the cooldown before the level, so a skill that is both cooling down and unlearned reports
// OnCooldown.
Refusal War::UseActiveSkillCheck(int32_t ID) const {
    const GameData& d = gameData;
    if (ID < 0 || ID > 5) return RefusalCode::OutOfRange;
    const size_t i = static_cast<size_t>(ID);
    if (d.ActiveSkillCD[i] > 0) return RefusalCode::OnCooldown;
    if (d.SkillLv0[i] < 1) return RefusalCode::NotLearned;
    return {};
}

Refusal War::UseActiveSkill(int32_t ID) {
    if (auto r = UseActiveSkillCheck(ID); !r.empty()) {
        if (r.code != RefusalCode::OutOfRange) 无效点击检测();
        return r;
    }
    GameData& d = gameData;
    const MainCounters& counters = mainCounters;
    const size_t i = static_cast<size_t>(ID);
    const int32_t y = d.YabouLv[7];  // 阵型精通
    const int32_t t = treasure.ItemLv(12);  // 兵法书
    switch (ID) {
        case 0:
            // With the boss at 0 HP or ClickCheck still at 0.2 or less, nothing happens and no
            // cooldown starts, but the press counts as a valid one below.
            if (d.BossHP > 0 && counters.ClickCheck > 0.2f) {
                TouchDmg(2);
                // Rolls 1 to 100 and spares the cooldown on 1 to 5, a 5% chance; below level 1 no
                // number is drawn.
                const bool free = d.UrsaMajorLv[12] >= 1 && engine.Rand().Range(1, 101) < 6;
                if (!free) d.ActiveSkillCD[0] += 60 - t;
                SkillCutInAnimation({"SkillIcon", 0});
            }
            break;
        case 1:
        case 2:
        case 3:
        case 4:
            // With y = 5 and t = 3, skill 1 runs 40 ticks and cools down for 10 - 6 + 600 = 604.
            ActiveSkill[i] += 2 * y + 30;
            d.ActiveSkillCD[i] += 2 * y - 2 * t + (ID <= 2 ? 600 : 900);
            if (ID == 1 && d.UrsaMajorLv[14] >= 5)
                for (int32_t area = 1; area <= 8; ++area) 获得热血(area, 1);
            if (ID == 3 && d.UrsaMajorLv[15] >= 5)
                for (int32_t area = 1; area <= 8; ++area) 获得幻影(area);
            break;
        case 5:
            // An absence can leave this counter below 0, and adding keeps the surplus: from -100
            // it starts at 43100.
            d.ActiveSkillCD[5] += kCooldownReset;
            for (size_t k = 0; k <= 4; ++k) d.ActiveSkillCD[k] = 0;
            break;
        default: break;
    }
    if (ID >= 1) {
        SkillCutInAnimation({"SkillIcon", ID});
        if (ID == 3) 全回复();
    }
    if (无效技能点击 > 0) --无效技能点击;
    return {};
}

// The quiz test comes before the price, so a press that is due for the quiz is let through even
// without enough Aether.
Refusal War::UseSummonSkillCheck(int32_t ActID) const {
    const GameData& d = gameData;
    if (ActID < 0 || ActID >= kSummonActiveCount) return RefusalCode::OutOfRange;
    if (quizGate.SummonPressNeedsQuiz()) return {};  // the quiz comes up instead
    const double price = SummonActiveAetherCost(ActID, d.Hard);
    if (price < 1 || d.Aether < price) return RefusalCode::NotAffordable;
    return {};
}

Refusal War::UseSummonSkill(int32_t ActID) {
    if (auto r = UseSummonSkillCheck(ActID); !r.empty()) {
        if (r.code != RefusalCode::OutOfRange) 无效点击检测();
        return r;
    }
    GameData& d = gameData;
    double price = SummonActiveAetherCost(ActID, d.Hard);
    // After half an hour, a meter at 0 or below asks whether someone is there.
    if (quizGate.SummonPressNeedsQuiz()) {
        // This press is used up by the quiz: it costs no Aether and leaves the invalid-press count
        // alone.
        quizGate.LoadRandomQuestion();
        return {};
    }
    if (无效技能点击 > 0) --无效技能点击;
    if (d.UrsaMajorLv[13] >= 7) {  // 星武天狼: now and then half the price
        const int low = d.UrsaMajorLv[13] >= 9 && d.Hard >= 1 ? 2 : 1;
        if (engine.Rand().Range(low, 101) < 2) price = std::floor(price / 2);
    }
    const SummonActive& active = kSummonActives[static_cast<size_t>(ActID)];
    const int32_t level = d.SummonLv[static_cast<size_t>(active.summon)];
    // Copies the price when it is created, so it must stay below the discount.
    auto pay = [&d, price] { d.Aether -= price; };
    switch (ActID) {
        case 0:
            TouchDmg(3);
            pay();
            break;
        case 1: {
            const double exp = 60 * mainStats.每秒离线经验();
            if (exp <= 0) return {};  // nothing is paid; the press still counted as a valid one
            d.Exp += exp;
            pay();
            break;
        }
        default: {
            if (ActID == 4 && d.UrsaMajorLv[17] >= 5)
                for (int32_t area = 1; area <= 8; ++area) 获得幻影(area);
            if (ActID == 5 && d.UrsaMajorLv[15] >= 4)
                for (int32_t area = 1; area <= 8; ++area) 获得幻影(area);
            if (ActID == 6 || ActID == 12) 全回复();
            if (ActID == 9)
                for (int32_t area = 1; area <= 8; ++area) 获得反击(area, 1);
            if (ActID == 10)
                for (int32_t area = 1; area <= 8; ++area) 获得热血(area, d.UrsaMajorLv[14] >= 9 ? 2 : 1);
            pay();
            // Added rather than assigned: pressing again while the active runs extends it.
            ActiveSummonSk[static_cast<size_t>(ActID)] += SummonActiveRunTicks(active, level);
            break;
        }
    }
    SkillCutInAnimation({"BossImg", active.cutIn});
    return {};
}

// The meter falls only while above 0, so one at 3 ends at -2 and then stays there. Valid presses
// lower the count, so the limit is reached by 20 more invalid presses than valid ones, not by 20
// in a row.
void War::无效点击检测() {
    GameData& d = gameData;
    MainCounters& counters = mainCounters;
    ++无效技能点击;
    if (counters.运行时长 >= 1800 && counters.含人量 > 0) counters.含人量 -= 5;
    if (无效技能点击 >= kInvalidPressLimit) {
        无效技能点击 = 0;
        d.ActiveSkillCD[1] = d.ActiveSkillCD[2] = 600;
        d.ActiveSkillCD[3] = d.ActiveSkillCD[4] = 900;
        d.Aether = 0;
    }
}

// Takes 1.5 seconds: half a second shrinking from 1.5 to full size while fading in, half a second
// standing, half a second fading out. The link ties the sequence to the node, so the callback does
// not touch a node that was removed earlier.
void War::SkillCutInAnimation(const engine::Picture& SkillImg) {
    engine::Engine& e = engine;
    engine::Node& cut = nodes.WarArea->AddChild("CutIn");
    cut.picture = SkillImg;
    cut.size = {200, 200};
    cut.scale = {1.5f, 1.5f};
    cut.alpha = 0;
    engine::Node* node = &cut;
    engine::Sequence s = e.Tweens().NewSequence();
    s.Append(e.Tweens().Scale(cut, 1, 0.5).SetEase(engine::Ease::OutBack));
    s.Join(e.Tweens().Fade(cut, 1, 0.5));
    s.AppendInterval(0.5);
    s.Append(e.Tweens().Fade(cut, 0, 0.5));
    s.AppendCallback([node] { node->Destroy(); });
    s.SetLink(cut);
}

}  // namespace tq
