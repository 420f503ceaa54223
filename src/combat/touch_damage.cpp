// The player's own damage: a tap, the assault of active skill 0 and the giant bird's charge, each
// a multiple of one tap, whose long product of upgrade terms is cached until the party-wide
// values are recomputed.
#include <algorithm>
#include <cmath>

#include "combat/war.h"
#include "core/main_counters.h"
#include "stats/main_stats.h"
#include "treasure/treasure.h"

namespace tq {

namespace {

constexpr int32_t kTapLimitPerBoss = 1000;
constexpr float kTapInterval = 0.2f;

double GoldenCookie(int32_t g) {
    if (g < 100) return 0.1 * g;
    if (g < 200) return 10 + 0.2 * (g - 100);
    return 30 + 0.3 * (g - 200);
}

}  // namespace

double War::OneTapDamage() const {
    const GameData& d = gameData;
    const MainStats& main = mainStats;
    auto skill = [this](int32_t id) { return static_cast<double>(SkillLv(gameData, id)); };
    auto A = [&d](int32_t i) { return static_cast<double>(d.ArtifactsLv[static_cast<size_t>(i)]); };
    const int32_t S = d.UrsaMajorLv[12];  // 星武参宿四
    const bool normal = d.Hard == 0;

    const double a = skill(15), b = skill(71), c = skill(81), dd = skill(104);
    double M = a >= 1 ? 2 * a + 1 : 1;
    M += b + 2 * c + 3 * dd + 5 * skill(132) + 10 * skill(140) + 20 * skill(144) + 30 * skill(159) +
         50 * skill(165) + 75 * skill(173) + 100 * skill(178) + 150 * skill(180) + 300 * skill(189) +
         500 * skill(199);
    M += A(9) + A(20) + 5 * A(52) + 200 * A(104);
    if (S >= 7) M += S * static_cast<double>(d.BossLv) * (2 * d.Hard + 1);
    if (S >= 3) M += 9 * b + 8 * (a + c) + 7 * dd;
    if (S >= 4) M += 5 * A(52) + 4 * (A(9) + A(20));
    if (normal) M += treasure.宝物效果值(1) * treasure.ItemLv(1);  // 指针

    double R = 1 + 0.1 * skill(104) + 0.2 * skill(144) + 0.1 * skill(34) + 0.1 * skill(43) + 0.1 * skill(67);
    if (normal) R += treasure.宝物效果值(4) * treasure.ItemLv(4);  // 鼠标

    const int32_t g = d.YabouLv[5];  // 黄金饼干
    double W = 1 + 0.05 * A(20) + 0.1 * A(33) + 0.1 * A(52) + GoldenCookie(g) + 0.1 * d.LeaderLv[5];
    if (S >= 5) W += 0.05 * g;

    double Y = 1 + 0.02 * d.SummonLv[24] + 0.02 * d.SummonLv[29] +
               0.1 * d.BlueMagicLv[1] * (1 + 0.001 * static_cast<double>(main.召唤总等级));
    if (d.Hard >= 1) Y += treasure.宝物效果值(4) * treasure.ItemLv(4);

    double Z = 1;
    if (d.Hard >= 1) Z = 1 + 0.1 * d.RoadLv[5] + (S >= 10 ? 1 : 0) + 0.1 * A(86);

    double team = 0;
    if (const int32_t u = d.YabouLv[12]; u >= 1) {  // 结束
        double sum = 0;
        for (int32_t area = 1; area <= 8; ++area) {
            const int32_t id = d.HeroSet[static_cast<size_t>(area)];
            const ::tq::Hero& h = Hero[static_cast<size_t>(area)];
            if (id >= 1 && id <= UI::HeroMax && d.HeroLv[static_cast<size_t>(id)] >= 1 && h.ATK > 0) sum += h.ATK;
        }
        team = std::floor(0.001 * u * sum);
    }
    return Z * Y * W * M * R + team;
}

double War::AssaultFactor() const {
    const GameData& d = gameData;
    const MainStats& main = mainStats;
    auto A = [&d](int32_t i) { return static_cast<double>(d.ArtifactsLv[static_cast<size_t>(i)]); };
    const int32_t S = d.UrsaMajorLv[12];
    double f = (20 + d.YabouLv[6]) * (SkillLv(gameData, 0) + (S >= 9 ? 5 : 0)) + 80.0;
    if (main.存在战士) f += 10.0 * d.HeroSkill[1][6];
    if (main.存在战士系) f += 10.0 * d.LeaderLv[10] + 10.0 * SkillLv(gameData, 200);
    f += 10 * A(57) + 20 * A(118);
    if (main.存在枪兵系) f += 10 * A(71);
    if (S >= 2) f += 20.0 * S;
    if (S >= 8 && main.存在战士系) f += 20.0 * S;
    if (d.PtolemyLv[7] >= 10) f += 500;
    f += 10.0 * d.SummonLv[8];
    f += std::floor((1 + 0.001 * static_cast<double>(main.召唤总等级)) * 20 * d.BlueMagicLv[5]);
    f += 20.0 * treasure.ItemLv(23);
    return f;
}

double War::SummonStrikeFactor() const {
    const GameData& d = gameData;
    return 80.0 + 20.0 * d.SummonLv[1] + 10.0 * d.ArtifactsLv[57] + 20.0 * d.ArtifactsLv[118] + 20.0 * treasure.ItemLv(23);
}

Refusal War::TouchDmgCheck(int32_t Type) const {
    if (gameData.BossHP <= 0) return RefusalCode::NoTarget;
    // Five counted taps a second at most.
    if (Type == 1 && mainCounters.ClickCheck < kTapInterval) return RefusalCode::OnCooldown;
    return {};
}

Refusal War::TouchDmg(int32_t Type) {
    if (auto r = TouchDmgCheck(Type); !r.empty()) return r;
    GameData& d = gameData;
    const MainStats& main = mainStats;
    MainCounters& counters = mainCounters;
    if (Type == 1) {
        ++d.ClickTimes;
        counters.ClickCheck = 0;
        if (d.ClickTimes > kTapLimitPerBoss) return {};  // counted, and no damage
    }
    if (OnceTouchDmg <= 0) OnceTouchDmg = OneTapDamage();
    double damage = OnceTouchDmg;
    if (Type == 2) damage *= AssaultFactor();
    if (Type == 3) {
        damage *= SummonStrikeFactor();
        if (d.ZodiacLv[8] >= 5) {  // 黄道巨蟹: the front and middle rows gain a counter stack
            const int32_t last = d.Formation == 2 ? 6 : 5;
            for (int32_t area = 1; area <= last; ++area) 获得反击(area, 1);
        }
    }
    const double defence = main.DEFDB > 0 ? std::max(Boss.DEF - main.DEFDB, 0.0) : Boss.DEF;
    damage = std::max(damage - defence, 0.0);
    GetDmg(damage, 0);
    ShowDamageTxt(damage, 0, Type == 1 ? 3 : 2, "");
    return {};
}

}  // namespace tq
