// The player's own damage as party-wide multiples: a tap, the assault of active skill 0 and the
// giant bird's strike. The whole-weight shares of the content rows are their tables' sums
// (Sum::TapMultiple, Sum::Assault, Sum::Strike); what stays here are the factors that are
// products, thresholds or float sums in a fixed order.
#include <cmath>

#include "stats/main_stats.h"
#include "stats/stat_terms.h"

namespace tq {

using namespace stats;

namespace {

double GoldenCookie(int32_t g) {
    if (g < 100) return 0.1 * g;
    if (g < 200) return 10 + 0.2 * (g - 100);
    return 30 + 0.3 * (g - 200);
}

}  // namespace

double MainStats::OneTapDamage() const {
    const GameData& d = gameData;
    const TreasureEffects& treasure = *treasureEffects;
    const StatLevels lv(d, treasure, 0);
    const PartySums sums = Sums(lv);
    auto skill = [&lv](int32_t id) { return static_cast<double>(lv(Skill(id))); };
    auto A = [&lv](int32_t i) { return static_cast<double>(lv(stats::A(i))); };
    const int32_t S = lv(U(12));  // 星武参宿四
    const bool normal = d.Hard == 0;

    // Every share below is a whole number, so the table's sum equals the shares added in turn.
    double M = 1 + sums.Value(Sum::TapMultiple);
    if (S >= 7) M += S * static_cast<double>(d.BossLv) * (2 * d.Hard + 1);
    if (S >= 3) M += 9 * skill(71) + 8 * (skill(15) + skill(81)) + 7 * skill(104);
    if (S >= 4) M += 5 * A(52) + 4 * (A(9) + A(20));
    if (normal) M += treasure.宝物效果值(1) * treasure.ItemLv(1);  // 指针

    // Added as floats in this order.
    double R = 1 + 0.1 * skill(104) + 0.2 * skill(144) + 0.1 * skill(34) + 0.1 * skill(43) + 0.1 * skill(67);
    if (normal) R += treasure.宝物效果值(4) * treasure.ItemLv(4);  // 鼠标

    const int32_t g = lv(stats::Y(5));  // 黄金饼干
    double W = 1 + 0.05 * A(20) + 0.1 * A(33) + 0.1 * A(52) + GoldenCookie(g) + 0.1 * lv(L(5));
    if (S >= 5) W += 0.05 * g;

    double Y = sums.InOrder(1, Sum::TapSummon) +
               0.1 * sums.Value(Sum::TapBlue) * (1 + 0.001 * static_cast<double>(召唤总等级));
    if (d.Hard >= 1) Y += treasure.宝物效果值(4) * treasure.ItemLv(4);

    double Z = 1;
    if (d.Hard >= 1) Z = 1 + 0.1 * lv(stats::R(5)) + (S >= 10 ? 1 : 0) + 0.1 * A(86);

    double team = 0;
    if (const int32_t u = lv(stats::Y(12)); u >= 1) {  // 结束
        double sum = 0;
        for (int32_t area = 1; area <= 8; ++area) {
            const int32_t id = d.HeroSet[static_cast<size_t>(area)];
            const HeroStats& h = *battleHeroes[static_cast<size_t>(area)];
            if (id >= 1 && id <= UI::HeroMax && d.HeroLv[static_cast<size_t>(id)] >= 1 && h.ATK > 0) sum += h.ATK;
        }
        team = std::floor(0.001 * u * sum);
    }
    return Z * Y * W * M * R + team;
}

double MainStats::AssaultFactor() const {
    const GameData& d = gameData;
    const StatLevels lv(d, *treasureEffects, 0);
    const PartySums sums = Sums(lv);
    const int32_t S = lv(U(12));
    // Every share is a whole number: the sum is exact in any order.
    double f = (20 + lv(stats::Y(6))) * (lv(Skill(0)) + (S >= 9 ? 5 : 0)) + 80.0;
    if (存在战士) f += 10.0 * lv(HS(1));
    if (存在战士系) f += 10.0 * lv(L(10)) + 10.0 * lv(Skill(200));
    f += sums.Value(Sum::Assault);
    if (存在枪兵系) f += 10.0 * lv(A(71));
    if (S >= 2) f += 20.0 * S;
    if (S >= 8 && 存在战士系) f += 20.0 * S;
    if (lv(P(7)) >= 10) f += 500;
    f += std::floor((1 + 0.001 * static_cast<double>(召唤总等级)) * 20 * sums.Value(Sum::AssaultBlue));
    return f;
}

double MainStats::SummonStrikeFactor() const {
    const StatLevels lv(gameData, *treasureEffects, 0);
    return 80.0 + Sums(lv).Value(Sum::Strike);
}

}  // namespace tq
