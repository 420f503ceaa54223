// When each party skill is offered on the skill list. Normal difficulty: a skill learned
// before it, or a boss level reached (the current BossLv); skills 177..208 never. Hard: by boss
// level alone. Other difficulties offer nothing.
#include <array>

#include "upgrades/skill_table.h"

namespace tq {

namespace {

// A condition whose parts must all hold; the defaults ask for no skill and BossLv 0.
struct Offer {
    int32_t afterSkill = -1;  // this skill learned
    int64_t bossLv = 0;       // BossLv at least
    bool never = false;
};

// Ids from first to last inclusive share one offer.
struct Row {
    int16_t first, last;
    Offer offer;
};

constexpr Offer kAlways{};
constexpr Offer kNever{.never = true};
constexpr Offer After(int32_t skill) { return {.afterSkill = skill}; }
constexpr Offer Boss(int64_t lv) { return {.bossLv = lv}; }

// Each entry names the skills it covers and what opens them: 11 and 12 wait for a level in skill
// 8, 19 and 20 for BossLv 5. Build adds ids 119 to 176 by formula, so a row covering one of them
// would count as a duplicate.
constexpr Row kNormal[] = {
    {0, 10, kAlways},     {11, 12, After(8)},   {13, 14, After(9)},   {15, 16, After(10)},
    {17, 17, After(16)},  {18, 18, kAlways},    {19, 20, Boss(5)},    {21, 21, After(18)},
    {22, 23, After(19)},  {24, 24, Boss(5)},    {25, 28, After(24)},  {29, 30, After(28)},
    {31, 31, After(29)},  {32, 32, After(27)},  {33, 33, Boss(10)},   {34, 35, After(33)},
    {36, 37, After(34)},  {38, 38, After(35)},  {39, 39, Boss(15)},   {40, 42, After(39)},
    {43, 46, Boss(25)},   {47, 49, After(46)},  {50, 50, Boss(30)},   {51, 53, After(50)},
    {54, 56, Boss(40)},   {57, 59, After(56)},  {60, 60, Boss(45)},   {61, 62, After(60)},
    {63, 63, Boss(50)},   {64, 65, After(63)},  {66, 68, Boss(60)},   {69, 70, After(68)},
    {71, 72, Boss(70)},   {73, 74, After(72)},  {75, 75, Boss(80)},   {76, 77, After(75)},
    {78, 78, Boss(80)},   {79, 80, After(78)},  {81, 81, Boss(90)},   {82, 83, After(81)},
    {84, 84, Boss(90)},   {85, 86, After(84)},  {87, 87, Boss(100)},  {88, 88, After(87)},
    {89, 89, Boss(100)},  {90, 91, After(89)},  {92, 92, Boss(110)},  {93, 93, After(92)},
    {94, 95, Boss(115)},  {96, 97, Boss(120)},  {98, 99, Boss(125)},  {100, 101, Boss(130)},
    {102, 102, Boss(135)}, {103, 104, Boss(140)}, {105, 105, Boss(145)}, {106, 107, Boss(150)},
    // 108..116: one skill per five boss levels from 155.
    {108, 108, Boss(155)}, {109, 109, Boss(160)}, {110, 110, Boss(165)}, {111, 111, Boss(170)},
    {112, 112, Boss(175)}, {113, 113, Boss(180)}, {114, 114, Boss(185)}, {115, 115, Boss(190)},
    {116, 116, Boss(195)}, {117, 118, Boss(200)},
    // 119..176 follow below (205 + 5 x k); 177..208 are never offered on Normal.
    {177, 208, kNever},
};

// Hard: skills 0..126 at once, then blocks by boss level; 177 + k at 110 + 10 x k.
constexpr Row kHard[] = {
    {0, 126, kAlways},     {127, 132, Boss(10)},  {133, 138, Boss(20)},  {139, 143, Boss(30)},
    {144, 147, Boss(40)},  {148, 152, Boss(50)},  {153, 158, Boss(60)},  {159, 164, Boss(70)},
    {165, 168, Boss(80)},  {169, 172, Boss(90)},  {173, 176, Boss(100)},
};

// ok turns false on an overlap or a gap, which the assertion after Build makes a build error.
struct Offers {
    std::array<Offer, kSkillCount> normal{};
    std::array<Offer, kSkillCount> hard{};
    bool ok = true;
};

// Writes one offer to an inclusive id range and records which ids are taken. An id written twice
// clears ok, and the mark in set lets Build find ids that no row reached.
constexpr void Fill(std::array<Offer, kSkillCount>& out, std::array<bool, kSkillCount>& set,
                    int first, int last, Offer o, bool& ok) {
    for (int id = first; id <= last; ++id) {
        if (set[static_cast<size_t>(id)]) ok = false;
        out[static_cast<size_t>(id)] = o;
        set[static_cast<size_t>(id)] = true;
    }
}

constexpr Offers Build() {
    Offers t;
    std::array<bool, kSkillCount> normal{}, hard{};
    for (const Row& r : kNormal) Fill(t.normal, normal, r.first, r.last, r.offer, t.ok);
    // Skill 119 opens at 205 and skill 176, k = 57, at 490.
    for (int k = 0; k <= 57; ++k) Fill(t.normal, normal, 119 + k, 119 + k, Boss(205 + 5 * k), t.ok);
    for (const Row& r : kHard) Fill(t.hard, hard, r.first, r.last, r.offer, t.ok);
    // Skill 177 opens at 110 and skill 208, k = 31, at 420.
    for (int k = 0; k <= 31; ++k) Fill(t.hard, hard, 177 + k, 177 + k, Boss(110 + 10 * k), t.ok);
    // Without this pass a forgotten id would keep the default offer and be listed from the start.
    for (size_t id = 0; id < kSkillCount; ++id) t.ok = t.ok && normal[id] && hard[id];
    return t;
}

constexpr Offers kOffers = Build();
static_assert(kOffers.ok, "every skill id has exactly one offer condition per difficulty");

// Skills that ShowAllSkillList takes off the list once they have a level.
constexpr int16_t kOneTime[] = {18, 24, 33, 39, 46, 50, 56, 60, 63, 68, 72, 78, 84, 89, 107, 148};

// Reads the level from the array for the id's hundred; the ids come from the offer table, so none
// is checked.
int32_t Level(const GameData& d, int32_t ID) {
    if (ID < 100) return d.SkillLv0[static_cast<size_t>(ID)];
    if (ID < 200) return d.SkillLv1[static_cast<size_t>(ID - 100)];
    return d.SkillLv2[static_cast<size_t>(ID - 200)];
}

}  // namespace

bool SkillOfferCondition(const GameData& d, int32_t ID) {
    if (ID < 0 || ID >= kSkillCount) return false;
    if (d.Hard != 0 && d.Hard != 1) return false;
    const Offer& o = (d.Hard == 1 ? kOffers.hard : kOffers.normal)[static_cast<size_t>(ID)];
    if (o.never) return false;
    // One level in the required skill is enough.
    if (o.afterSkill >= 0 && Level(d, o.afterSkill) <= 0) return false;
    return d.BossLv >= o.bossLv;
}

std::span<const int16_t> OneTimeSkills() { return kOneTime; }

bool SkillOnlyOnHard(int32_t ID) {
    // Looks only at the Normal table: a skill never offered there, 177 to 208, counts as Hard
    // only.
    return ID >= 0 && ID < kSkillCount && kOffers.normal[static_cast<size_t>(ID)].never;
}

}  // namespace tq
