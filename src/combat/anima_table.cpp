// The boss effect table: the boss pictures of each attack effect. Pictures not listed (and every
// picture above 203) attack without an effect.
#include "combat/anima_table.h"

#include <initializer_list>

namespace tq {

namespace {

// One effect with the pictures that play it. A picture can be named singly or fall inside a range;
// ranges is a flat list read two numbers at a time, both ends included, so it must hold an even
// count or the lookup reads past its end.
struct Row {
    AttackEffect effect;
    std::initializer_list<int32_t> pictures;
    std::initializer_list<int32_t> ranges;  // pairs: first, last
};

// Rows are searched from the top and the first match wins, so a picture entered twice plays the
// effect of the upper row.
const Row kRows[] = {
    {AttackEffect::HitL, {0, 1, 24, 35, 58, 92, 96, 125, 188, 201}, {}},
    {AttackEffect::Hit, {27, 37, 57, 61, 82, 89, 101, 111, 165, 167, 189}, {}},
    {AttackEffect::Claw, {6, 25, 32, 60, 62, 63, 78, 79, 80, 81, 90, 168, 178, 192}, {}},
    {AttackEffect::Sword, {94, 95, 166, 180, 185, 191}, {}},
    {AttackEffect::Lightning, {14, 132, 170, 174, 184, 197, 198}, {}},
    {AttackEffect::Poison, {7, 33, 36, 76, 91, 104, 110, 112, 115, 133, 141, 177, 202}, {}},
    {AttackEffect::DarkFireball, {3, 5, 17, 21, 22, 29, 49, 72, 73, 100, 121, 140, 169, 173, 183, 199, 203}, {}},
    {AttackEffect::Fireball, {10, 38, 70, 71, 74, 75, 88, 117, 123, 124, 160, 193}, {}},
    {AttackEffect::Rock, {4, 13, 41, 66, 67, 119, 127, 128, 194}, {}},
    {AttackEffect::Cyclone, {8, 9, 12, 34, 40, 59, 68, 69, 120, 129, 130, 162, 163}, {}},
    {AttackEffect::Bubble, {11, 28, 64, 65, 77, 87, 102, 118, 126, 161, 179}, {}},
    {AttackEffect::LeafBlade, {18, 97, 98, 99, 103, 105, 108, 109, 113, 114, 186}, {}},
    {AttackEffect::Snow, {15, 26, 39, 50, 51, 52, 53, 84, 85, 86, 175, 200}, {}},
    {AttackEffect::Star, {16, 54, 122, 131, 139, 164, 172, 176, 182, 187}, {}},
    {AttackEffect::Sakura, {20, 30, 31, 55, 56, 83, 106, 107, 116, 143, 144, 145}, {}},
    {AttackEffect::Music, {23, 181, 196}, {146, 159}},
    {AttackEffect::Sweets, {190, 195}, {42, 48, 134, 138}},
};

}  // namespace

AttackEffect AttackEffectOf(int32_t bossPicture) {
    for (const Row& row : kRows) {
        for (int32_t p : row.pictures)
            if (p == bossPicture) return row.effect;
        // Steps over whole pairs: for picture 136 the Sweets row fails on 42 to 48, then matches
        // on 134 to 138.
        for (auto it = row.ranges.begin(); it != row.ranges.end(); it += 2)
            if (bossPicture >= *it && bossPicture <= *(it + 1)) return row.effect;
    }
    // Reached when no row names the picture, as with 2 or 19.
    return AttackEffect::None;
}

}  // namespace tq
