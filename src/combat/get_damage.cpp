// Damage and healing on the boss or a hero: evasion, phantom, instant death, block, the four
// reductions, the near-death counter, and a hero's fall.
#include <algorithm>
#include <string>

#include "combat/war.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "stats/main_stats.h"
#include "treasure/treasure.h"

namespace tq {

namespace {
constexpr double kDeathShakeStrength = 20;
constexpr double kDeathShakeSeconds = 2;
}  // namespace

void War::GetDmg(double Dmg, int32_t Target) {
    GameData& d = gameData;
    if (Target == 0) {
        // A dying boss takes neither hits nor heals, so its death cannot start twice while the
        // shake is still running.
        if (d.BossHP <= 0) return;
        if (Dmg < 0) {
            d.BossHP = std::min(d.BossHP - Dmg, Boss.MHP);
            ShowDamageTxt(Dmg, 0, 0, "");
            return;
        }
        // Overkill is cut off: a hit of 500 on 300 HP adds 300 to damageToBosses and to the Exp
        // calculation.
        const double dealt = std::min(Dmg, d.BossHP);
        d.BossHP -= dealt;
        damageToBosses += dealt;
        GetExpFromDmg(dealt);
        if (d.BossHP <= 0) {
            // Shake calls NewBoss itself when it completes. Knockback must come before NewBoss
            // here, because the flying copy takes the beaten boss's IMG.
            if (Boss.UseTurn > 2) {
                Boss.Shake(kDeathShakeStrength, kDeathShakeSeconds);
            } else {
                Boss.Knockback();
                NewBoss();
            }
        }
        return;
    }
    if (Target < 1 || Target > 8) return;
    ::tq::Hero& h = Hero[static_cast<size_t>(Target)];
    if (Dmg < 0) {
        if (h.HP <= 0) return;  // a fallen hero is not healed
        h.HP = std::min(h.HP - Dmg, h.MHP);
        ShowDamageTxt(Dmg, Target, 0, "");
        return;
    }
    if (h.HP <= 0) return;

    const MainStats& main = mainStats;
    engine::Random& rand = engine.Rand();
    bool evaded = false, phantom = false, death = false;
    const float f = SummonRuns(4) ? 0.7f : 1.0f;
    if (h.Evasion > 0 || SummonRuns(4) || main.HitDown > 0 || main.HitDown3 > 0) {
        // p is the chance to be hit. With Boss.Hit 1, Evasion 30 and no other modifier it is 70,
        // and a roll of 70 or more evades. Evasion above 80 adds nothing, because its factor stops
        // at 20.
        const float p = (1 - main.HitDown3) * f * Boss.Hit * (1 - main.HitDown) *
                        static_cast<float>(std::max(100 - h.Evasion, 20));
        if (p <= static_cast<float>(rand.Range(1, 101))) {
            evaded = true;
            Dmg = 0;
            if (SkillLv(gameData, 121) > 0) 获得反击(Target, 1);
        }
    }
    if (!evaded && h.Illusion >= 1) {
        消耗幻影(Target);
        phantom = true;
        Dmg = 0;
    }
    const int32_t e = Boss.Death - main.DeathDef;
    // Rolled only if the hit was neither evaded nor absorbed by a phantom; BaseJob 7 is immune. HP
    // is zeroed further down, after the reductions are skipped.
    if (e >= 1 && !evaded && !phantom && h.BaseJob != 7 && rand.Range(1, 101) <= e) {
        death = true;
        Dmg = 0;
        platform.log.Info("即死");
    }
    if (!death && Dmg > 0) {
        if (h.DEF > 0) {
            double defence = h.DEF;
            const int32_t g = SkillLv(gameData, 6);  // 格挡
            // A block multiplies the defence before it is subtracted: DEF 50 takes off 500, or
            // 1000 from UrsaMajorLv[9] level 9.
            if (d.UrsaMajorLv[9] >= 1 && 角色实际站位(gameData, Target, 0) == 1 && g >= 1 &&
                rand.Range(1, 101) <= g + treasure.ItemLv(27) + (d.UrsaMajorLv[9] >= 8 ? 5 : 0)) {
                文字动画(Target, 2, 2, "格挡");
                defence *= d.UrsaMajorLv[9] >= 9 ? 20 : 10;
                if (g >= 4) 获得反击(Target, 1);
            }
            Dmg -= defence;
        }
        // Level 5 leaves 65% of the damage; level 10 and above leave half.
        if (const int32_t v = SkillLv(gameData, 2); ActiveRuns(2) && v >= 1)
            Dmg *= v <= 10 ? 1 - (0.2 + 0.03 * v) : 0.5;
        if (SummonRuns(7)) Dmg *= 0.7;
        // BossIce 30 with summon 14 running gives q = 1.5, so 300 damage becomes 200.
        const double q = 1 + 0.01 * d.BossIce + (SummonRuns(14) ? 0.2 : 0);
        if (q > 1) Dmg /= q;
        if (const int32_t m = d.RoadLv[16]; m >= 1 && d.DieTimes >= 9)
            Dmg *= static_cast<float>(1 - std::min(0.01 * m, 0.5));
    }
    // Defence can exceed the damage, and a negative value would heal the hero below.
    if (!death && Dmg < 0) Dmg = 0;
    std::string ex;
    // Compares with HP before the hit, so only a survived hit counts: at 800 of 1000 HP, damage
    // from 500 up to just under 800 shows the word.
    if (SkillLv(gameData, 122) > 0 && Dmg < h.HP) {  // 起死反击
        if (Dmg >= 0.5 * h.MHP) {
            ex = "起死";
            获得反击(Target, 1);
        } else if (d.ZodiacLv[8] >= 1 && rand.Range(1, 101) <= 10) {
            获得反击(Target, 1);
        }
    }
    h.HP = std::max(h.HP - Dmg, 0.0);

    if (evaded) {
        文字动画(Target, 1, 2, "回避");
    } else if (phantom) {
        文字动画(Target, 1, 2, "幻影");
    } else if (death) {
        文字动画(Target, 2, 2, "Death");
        // HP must be zero before ShowDamageTxt, which calls HeroFalls only for a hero without HP.
        h.HP = 0;
        ShowDamageTxt(0, Target, -1, "");
    } else {
        ShowDamageTxt(Dmg, Target, 0, ex);
    }
}

// Reached through ShowDamageTxt. A successful revive is reported only by h.HP being above zero
// again, which the caller checks.
void War::HeroFalls(int32_t Target) {
    GameData& d = gameData;
    ::tq::Hero& h = Hero[static_cast<size_t>(Target)];
    ++d.DieTimes;
    if (d.Hard >= 1) {
        GetDmg(-0.01 * Boss.MHP, 0);
        恢复灼伤(1);
        恢复冻伤(1);
    }
    h.High = 0;
    消耗反击(Target);
    消耗热血(Target);
    消耗幻影(Target);
    if (d.YabouLv[11] >= 1) {  // 信春哥: revive in place
        // Levels 10 and 5 with summon 6 running give 55 percent.
        const int32_t chance = d.YabouLv[11] + treasure.ItemLv(30) + (SummonRuns(6) ? 40 : 0);
        if (engine.Rand().Range(1, 101) <= chance) {
            h.HP = h.MHP;
            if (SummonRuns(9)) 获得反击(Target, 1);
        }
    }
    h.Knockback();
}

// Sends the heal to GetDmg as a negative amount, which caps it at MHP and ignores a fallen target.
void War::HeroHeal(int32_t HeroArea, int32_t Target) {
    const GameData& d = gameData;
    const MainStats& main = mainStats;
    engine::Random& rand = engine.Rand();
    const ::tq::Hero& healer = Hero[static_cast<size_t>(HeroArea)];
    double amount = 0.5 * healer.ATK;
    // Hero 15 heals at 50% plus 5% per skill level: level 4 gives 70%, level 10 the full amount.
    if (healer.ID == 15) amount *= std::min(0.5 + 0.05 * d.HeroSkill[15][6], 1.0);
    const int32_t healed = Hero[static_cast<size_t>(Target)].Healed;
    if (healed >= 1) amount += amount * healed / 100;
    // Active skill 4 makes the critical certain; the bonus applies on top of the Healed increase.
    if (healer.Critical > 0 || ActiveRuns(4)) {
        if (rand.Range(1, 101) <= healer.Critical || ActiveRuns(4)) amount += amount * main.HealCriticalX / 100;
    }
    if (d.ZodiacLv[8] >= 3 && rand.Range(1, 101) <= 10) 获得反击(Target, 1);
    GetDmg(-amount, Target);
}

}  // namespace tq
