// The party-wide values, the heroes' figures and the tap factors, recorded bit for bit for every
// row of every level array and treasure id at several levels, on both difficulties and with two
// parties, plus whole records at once. The effect sums are data of the content tables; this pins
// each row's contribution so that moving a sum between code and table cannot move a bit.
// After a change that is meant to alter a value:
//     TOMEQUEST_REGENERATE_GOLDEN=1 build/release/tests/tests_stats --gtest_filter='EffectSums.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "stats_fixture.h"
#include "support/bits.h"

namespace tq {
namespace {

using testing::BitCast;
using testing::StatsTest;

const std::string kGoldenFile = std::string(TOMEQUEST_SOURCE_DIR) + "/tests/stats/golden/effect_sums.txt";

// FNV-1a over the bit patterns of every figure written.
class BitHash {
public:
    void Add(uint64_t bits) {
        for (int i = 0; i < 8; ++i) {
            h_ ^= (bits >> (8 * i)) & 0xff;
            h_ *= 0x100000001b3ull;
        }
    }
    void Add(double v) { Add(BitCast<uint64_t>(v)); }
    void Add(float v) { Add(uint64_t{BitCast<uint32_t>(v)}); }
    void Add(int64_t v) { Add(static_cast<uint64_t>(v)); }
    void Add(int32_t v) { Add(static_cast<uint64_t>(static_cast<int64_t>(v))); }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 0xcbf29ce484222325ull;
};

constexpr int kParties[2][8] = {{7, 5, 11, 13, 21, 35, 31, 37}, {1, 2, 3, 4, 6, 10, 14, 38}};
constexpr int32_t kLevels[] = {-3, 1, 3, 6, 10, 57};

class EffectSums : public StatsTest {
protected:
    std::vector<Int32Array*> Arrays() {
        return {&d().SkillLv0, &d().SkillLv1, &d().SkillLv2, &d().YabouLv,   &d().RoadLv,
                &d().LeaderLv, &d().ArtifactsLv, &d().SummonLv, &d().BlueMagicLv, &d().UrsaMajorLv,
                &d().ZodiacLv, &d().PtolemyLv};
    }
    static constexpr const char* kArrayNames[12] = {"S0", "S1", "S2", "Y", "R", "L",
                                                    "A",  "SM", "BM", "U", "Z", "P"};

    void Clear(int party, int hard) {
        for (Int32Array* a : Arrays()) std::fill(a->begin(), a->end(), 0);
        for (auto& row : d().HeroSkill) std::fill(row.begin(), row.end(), 0);
        d().TreasureList.clear();
        d().Hard = hard;
        d().BossLv = 250;
        d().DieTimes = 13;
        for (int slot = 1; slot <= 8; ++slot) {
            Place(slot, kParties[party][slot - 1], 50);
            hero(slot).HP = hero(slot).MHP = 10;
        }
    }

    // Every figure the effect sums reach, after the refresh a continued game runs.
    void Record(BitHash& h) {
        RefreshTwice();
        main().野望倍率刷新();
        main().神典石倍率刷新();
        const MainStats& m = main();
        h.Add(m.召唤总等级), h.Add(m.ATKDB), h.Add(m.DEFDB), h.Add(m.DeathDef), h.Add(m.FearDef);
        h.Add(m.HealCriticalX), h.Add(m.HitDown), h.Add(m.HitDown3), h.Add(m.Exp倍率);
        h.Add(m.LeaderGrow), h.Add(m.LeaderMax), h.Add(m.额外等级), h.Add(m.爆发率);
        for (int64_t v : {m.野望倍率, m.哲学倍率, m.神话倍率, m.战纪倍率, m.诗学倍率, m.法典倍率,
                          m.禁书倍率, m.传承倍率})
            h.Add(v);
        h.Add(m.每秒离线经验());
        h.Add(aetherGrow), h.Add(aetherMax);
        for (int slot = 1; slot <= 8; ++slot) {
            const HeroStats& x = hero(slot);
            for (int32_t v : {x.Critical, x.Evasion, x.Healed, x.AddAt, x.AddAt3, x.CounterX,
                              x.不消耗幻影率})
                h.Add(v);
            h.Add(x.CriticalDMG);
            for (double v : {x.HP, x.MHP, x.ATK, x.DEF, x.HighMax, x.ATKBuffSK, x.MHPBuffSK,
                             x.ATKBuffY, x.MHPBuffY, x.ATKBuffRD, x.MHPBuffRD})
                h.Add(v);
        }
        h.Add(main().OneTapDamage()), h.Add(main().AssaultFactor()), h.Add(main().SummonStrikeFactor());
    }

    // One row at every level, on both difficulties and with both parties.
    template <class SetLevel>
    uint64_t RowHash(SetLevel set) {
        BitHash h;
        for (int party = 0; party < 2; ++party)
            for (int hard = 0; hard <= 1; ++hard)
                for (int32_t level : kLevels) {
                    Clear(party, hard);
                    set(level);
                    Record(h);
                }
        return h.value();
    }

    std::map<std::string, uint64_t> Compute() {
        std::map<std::string, uint64_t> out;
        const auto arrays = Arrays();
        for (size_t a = 0; a < arrays.size(); ++a)
            for (size_t i = 0; i < arrays[a]->size(); ++i)
                out[std::string(kArrayNames[a]) + " " + std::to_string(i)] =
                    RowHash([&](int32_t lv) { (*Arrays()[a])[i] = lv; });
        for (size_t hero = 0; hero < d().HeroSkill.size(); ++hero)
            out["HS " + std::to_string(hero)] =
                RowHash([&](int32_t lv) { d().HeroSkill[hero][6] = lv; });
        for (int32_t id : TreasureIds())
            out["T " + std::to_string(id)] = RowHash([&](int32_t lv) { d().TreasureList[id] = lv; });
        // Every row at once, where the gates and the products between rows open.
        for (int32_t level : {1, 3, 10})
            out["all " + std::to_string(level)] = RowHash([&](int32_t) { SetAll([&] { return level; }); });
        // Seeded mixed records (the raw engine output is the same in every build).
        for (uint32_t seed = 1; seed <= 24; ++seed) {
            std::mt19937 rng(seed);
            out["mixed " + std::to_string(seed)] = RowHash([&](int32_t) {
                SetAll([&] { return static_cast<int32_t>(rng() % 13); });
            });
        }
        return out;
    }

    static std::vector<int32_t> TreasureIds() {
        std::vector<int32_t> ids;
        for (int32_t id = 0; id <= 40; ++id) ids.push_back(id);
        for (int32_t id = 1000; id <= 1070; ++id) ids.push_back(id);
        return ids;
    }

    template <class Next>
    void SetAll(Next next) {
        for (Int32Array* a : Arrays())
            for (int32_t& v : *a) v = next();
        for (auto& row : d().HeroSkill) row[6] = next();
        for (int32_t id : TreasureIds()) d().TreasureList[id] = next();
    }
};

TEST_F(EffectSums, EveryRowGivesTheRecordedFiguresBitForBit) {
    const std::map<std::string, uint64_t> now = Compute();
    if (std::getenv("TOMEQUEST_REGENERATE_GOLDEN")) {
        std::ofstream out(kGoldenFile);
        for (const auto& [key, hash] : now) {
            std::ostringstream line;
            line << key << ' ' << std::hex << hash << '\n';
            out << line.str();
        }
        GTEST_SKIP() << "regenerated " << kGoldenFile;
    }
    std::ifstream in(kGoldenFile);
    ASSERT_TRUE(in) << kGoldenFile;
    std::map<std::string, uint64_t> golden;
    for (std::string family, index, hash; in >> family >> index >> hash;)
        golden[family + " " + index] = std::stoull(hash, nullptr, 16);
    ASSERT_EQ(golden.size(), now.size());
    for (const auto& [key, hash] : now) {
        const auto it = golden.find(key);
        ASSERT_NE(it, golden.end()) << key;
        EXPECT_EQ(it->second, hash) << "the figures of row " << key << " moved";
    }
}

}  // namespace
}  // namespace tq
