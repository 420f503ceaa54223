// 神典石倍率刷新: the drop percentages of the seven tome stone kinds.
#include <array>

#include "stats/main_stats.h"
#include "stats/stat_terms.h"

namespace tq {

using namespace stats;

void MainStats::神典石倍率刷新() {
    const GameData& d = gameData;
    const StatLevels lv(d, *treasureEffects, 0);
    // Kinds 1..7: 哲学, 神话, 战纪, 诗学, 法典, 禁书, 传承.
    enum { 哲学, 神话, 战纪, 诗学, 法典, 禁书, 传承 };
    std::array<int64_t, 7> k;
    k.fill(100);
    int64_t c = 0;

    // 2. Each kind's own artifact.
    constexpr int kKindArtifact[7] = {0, 11, 24, 43, 58, 80, 105};
    for (int i = 0; i < 7; ++i) {
        const int32_t a = lv(A(kKindArtifact[i]));
        k[static_cast<size_t>(i)] += 5 * a;
        c += 5 * a;
    }
    // 3. Star weapon 11.
    const int32_t u11 = lv(U(11));
    if (u11 >= 1) k[诗学] += 10 * u11;
    if (u11 >= 8) k[法典] += 10 * u11;
    if (u11 >= 7) c += 2 * u11;
    // 4. Zodiac 9.
    const int32_t z9 = lv(Z(9));
    if (z9 >= 5) k[诗学] += 10 * z9, k[法典] += 10 * z9;
    if (z9 >= 6 && 存在盗贼系) k[法典] += 100;
    if (z9 >= 8) k[禁书] += 10 * z9;
    if (z9 >= 9 && 存在预言) k[禁书] += 100;
    // 5. Zodiac 10 and the seers.
    if (lv(Z(10)) >= 9 && 存在预言) c += 50;
    if (存在占星) {
        if (lv(Z(6)) >= 4) c += 100;
        c += 10 * lv(HS(31));
    }
    if (存在贤者) c += 10 * lv(HS(37));
    // 6. Ambition 9, Leadership 9 and skill 29.
    c += 10 * lv(Y(9)) + 10 * lv(L(9));
    if (存在盗贼系) c += lv(S0(29)) * (u11 >= 2 ? 2 : 1);
    // 7. Skills by kind.
    k[战纪] += 10 * lv(S1(41));
    k[诗学] += 10 * lv(S1(41));
    k[法典] += 10 * lv(S1(59));
    k[禁书] += 10 * lv(S1(91));
    // 8.
    if (u11 >= 4) c += lv(S0(61));
    if (u11 >= 5) c += lv(S0(87));
    const int32_t hs2 = lv(HS(2));
    if (hs2 >= 11 && 存在盗贼) c += 10 * hs2 - 100;
    c += lv.Treasure(10) * (lv(U(11)) >= 3 ? 10 : 5);
    // 9. Summons, then the common bonus for all.
    c += Sums(lv)[Sum::TomeStoneRate];
    for (int64_t& v : k) v += c;
    // 10. Hard scaling.
    if (d.Hard > 0) {
        int64_t F = (u11 >= 10 ? 120 : 100) + 10 * lv(R(0));
        if (lv(P(1)) >= 6) F += 2 * lv(P(1));
        if (lv(P(10)) >= 5) F += 2 * lv(P(10));
        if (F > 100)
            for (int64_t& v : k) v = F * v / 100;
    }
    哲学倍率 = k[哲学];
    神话倍率 = k[神话];
    战纪倍率 = k[战纪];
    诗学倍率 = k[诗学];
    法典倍率 = k[法典];
    禁书倍率 = k[禁书];
    传承倍率 = k[传承];
}

}  // namespace tq
