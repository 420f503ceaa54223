// What a beaten boss pays: boxes, and from the second run a pile of tome stones of one kind
// drawn on the run's seed; and the Exp of every point of damage.
#include <algorithm>
#include <cmath>
#include <string>

#include "combat/drop_weights.h"
#include "combat/war.h"
#include "core/number_format.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "stats/main_stats.h"
#include "treasure/treasure.h"

namespace tq {

namespace {

constexpr double kDropRise = 100;  // 50 units a second for two seconds
constexpr double kDropSeconds = 2;

// The base amount of tome stones for level L (c: L plus the zodiac bonus, minus 1 for a quiz).
double BaseAmount(int32_t hard, int64_t L, double c) {
    if (hard == 0) {
        if (L <= 20) return static_cast<double>(L - 5);
        if (L <= 50) return 2 * c - 25;
        if (L <= 80) return 3 * c - 75;
        if (L <= 150) return 4 * c - 155;
        if (L <= 250) return 6 * c - 455;
        if (L <= 300) return 8 * c - 955;
        if (L <= 350) return 10 * c - 1555;
        if (L <= 400) return 12 * c - 2255;
        if (L <= 450) return 14 * c - 3055;
        return 17 * c - 4405;
    }
    if (hard == 1) {
        if (L <= 10) return 20 * c + 1000;
        if (L <= 30) return 23 * c + 1170;
        if (L <= 50) return 25 * c + 1250;
        if (L <= 100) return 30 * c + 1500;
        if (L <= 150) return 40 * c + 500;
        if (L <= 250) return 50 * c - 1000;
        if (L <= 350) return 60 * c - 3500;
        return 80 * c - 10000;
    }
    return static_cast<double>(L - 5);
}

// Authored: the drop text's box line names the box granted and how many, "<sprite name=Box0>+2 "
// for two ordinary boxes, "<sprite name=Box2>+1 " for the type-2 box of level 100.
std::string BoxLine(int32_t boxType, int32_t count) {
    return "<sprite name=Box" + std::to_string(boxType) + ">+" + std::to_string(count) + " ";
}

int64_t KindMultiplier(const MainStats& main, int32_t k) {
    const int64_t m[8] = {100, main.哲学倍率, main.神话倍率, main.战纪倍率, main.诗学倍率,
                          main.法典倍率, main.禁书倍率, main.传承倍率};
    return k >= 0 && k <= 7 ? m[k] : 100;
}

}  // namespace

void War::BossDrop(int32_t Type) {
    GameData& d = gameData;
    MainStats& main = mainStats;
    engine::Random& rand = engine.Rand();
    const int64_t L = d.BossLv;

    std::string text;
    if (Type == 0) {
        int32_t boxes = 1;
        if (d.YabouLv[16] >= 1 || main.存在盗贼) {  // 宝藏, or a thief in the party
            const int32_t r = rand.Range(0, 100);
            if (r < d.YabouLv[16] + std::min(d.HeroSkill[2][6], 10)) boxes = 2;
        }
        if (d.YabouLv[21] >= 2 && L == 100) {
            d.TreasureHave[2] += 1;
            text = BoxLine(2, 1);
        } else {
            d.TreasureHave[0] += boxes;
            text = BoxLine(0, boxes);
        }
    }
    if (d.Round < 2) {
        ShowDropText(text);
        return;
    }

    const int32_t z = d.ZodiacLv[9] >= 3 ? d.ZodiacLv[9] : 0;  // 黄道水瓶
    double c = static_cast<double>(L + z);
    if (Type == 1 && L > 5) c -= 1;
    double a = BaseAmount(d.Hard, L, c);
    int64_t p = 0;
    if (d.YabouLv[25] >= 1 && d.DieTimes <= 8) {  // 超越之力 up to the eighth fall
        p = d.YabouLv[25] + treasure.ItemLv(28);
        if (d.UrsaMajorLv[11] >= 9) p += p / 2;
    }
    if (d.UrsaMajorLv[17] >= 10 && Boss.DEF < main.DEFDB) p += 10;
    if (p >= 1) a += a * static_cast<double>(p) / 100;
    bool lucky = false;
    if (d.YabouLv[27] >= 1 && rand.Range(1, 101) <= d.YabouLv[27]) {  // 幸运
        a *= 2;
        lucky = true;
    }
    main.神典石倍率刷新();
    掉落权重();
    const int32_t k = GetRandomDrop();
    if (k >= 2 && k <= 7) a /= kTomeStoneDivisor[static_cast<size_t>(k)];
    if (const int64_t m = KindMultiplier(main, k); m > 100) a = a * static_cast<double>(m) / 100;
    a = std::floor(a);
    d.TomeStone[static_cast<size_t>(k)] += static_cast<int64_t>(a);
    // The tome stone display reads the record whenever it is drawn.

    if ((d.Round > 1 && L > 4) || d.Hard > 0) {
        text += "\n<sprite index=" + std::to_string(k) + ">+" + ShowNum(a, -1) + (lucky ? " 幸运" : "");
    }
    ShowDropText(text);
}

void War::掉落权重() { DropWeight = DropWeightsFor(gameData, gameData.BossLv); }

int32_t War::GetRandomDrop() {
    int64_t total = 0;
    for (int k = 1; k <= 7; ++k) total += DropWeight[static_cast<size_t>(k)];
    if (total <= 0) {
        platform.log.Warning("总权重为0，无法生成掉落");
        return 0;
    }
    const int32_t x = BattleRandomNumber(gameData, static_cast<int32_t>(total), 0);
    int64_t sum = 0;
    for (int32_t k = 1; k <= 7; ++k) {
        sum += DropWeight[static_cast<size_t>(k)];
        if (DropWeight[static_cast<size_t>(k)] > 0 && sum >= x) return k;
    }
    return 0;
}

void War::GetExpFromDmg(double Dmg) {
    GameData& d = gameData;
    if (Boss.IMG == 0) return;  // the placeholder boss gives nothing
    const MainStats& main = mainStats;
    double e = 0.2 * Dmg;
    if (main.Exp倍率 > 100) e = e * main.Exp倍率 / 100;
    double s = ActiveRuns(3) && SkillLv(gameData, 3) > 0 ? 1 + 0.3 * SkillLv(gameData, 3) : 1;  // 回复阵
    if (SummonRuns(12)) s += 2;
    if (s > 1) e *= s;
    if (d.Hard == 1) {
        e *= 0.7;
    } else if (d.Hard == 0) {
        const int64_t L = d.BossLv;
        e *= L <= 5 ? 2 : L <= 10 ? 1.5 : L <= 15 ? 1.2 : L <= 60 ? 1 : L <= 120 ? 0.9 : 0.8;
    }
    d.Exp += e;
}

void War::ShowDropText(const std::string& text) {
    if (text.empty()) return;
    engine::Engine& e = engine;
    engine::Node& drop = nodes.ExpTxt->AddChild("DropTxt");
    drop.text = text;
    drop.alpha = 1;
    engine::Node* node = &drop;
    e.Tweens().Fade(drop, 0, kDropSeconds).SetEase(engine::Ease::Linear);
    e.Tweens().MoveY(drop, static_cast<float>(kDropRise), kDropSeconds).SetEase(engine::Ease::Linear).OnComplete([node] {
        node->Destroy();
    });
}

}  // namespace tq
