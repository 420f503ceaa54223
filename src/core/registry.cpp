/*
 * Works out skill levels, fighter rows and seeded draws from the game record. Most UI members only
 * forward to the free functions of the same name with the registry's own pointers, which must be
 * set before the call. The battle, card and box draws differ in the counter they pass; each goes
 * through SeededRandomNumber and then ReduceSeededHash. They store nothing, so the same arguments
 * give the same number until the seed or the counter changes.
 */
#include "core/registry.h"

#include <cstring>

#include "engine/engine.h"
#include "platform/digest.h"
#include "platform/platform.h"

namespace tq {

int32_t UI::SkillLv(int32_t ID) const { return tq::SkillLv(*gameData, ID); }

int32_t SkillLv(const GameData& d, int32_t ID) {
    // An index outside the array reads as level 0, which also covers negative ids, since those
    // fall into the first branch below.
    auto at = [](const Int32Array& a, int32_t i) { return i >= 0 && i < static_cast<int32_t>(a.size()) ? a[i] : 0; };
    if (ID < 100) return at(d.SkillLv0, ID);
    // Each block of a hundred ids has its own array: id 137 reads SkillLv1[37].
    if (ID < 200) return at(d.SkillLv1, ID - 100);
    if (ID < 300) return at(d.SkillLv2, ID - 200);
    return 0;
}

int32_t UI::RowOfArea(int32_t formation, int32_t AreaID) {
    if (formation < 0 || formation > 2 || AreaID < 1 || AreaID > 8) return 0;
    // Last area of the front and middle rows for each formation kind.
    static constexpr int32_t kFrontEnd[3] = {2, 3, 3};
    // Area 3 is middle row under formation 0 but front under 1 and 2; area 6 is middle only under
    // formation 2.
    static constexpr int32_t kMiddleEnd[3] = {5, 5, 6};
    if (AreaID <= kFrontEnd[formation]) return 1;
    if (AreaID <= kMiddleEnd[formation]) return 2;
    return 3;
}

int32_t UI::角色实际站位(int32_t AreaID, int32_t Position) const {
    return tq::角色实际站位(*gameData, AreaID, Position);
}

int32_t 角色实际站位(const GameData& d, int32_t AreaID, int32_t Position) {
    // The range check comes first: even a fixed class gives 0 outside the table.
    const int32_t row = UI::RowOfArea(d.Formation, AreaID);
    if (row == 0) return 0;
    // A class of 1 to 3 fixes the row wherever the fighter stands: class 3 in area 1 gives 3.
    // Other values take the area's row.
    if (Position >= 1 && Position <= 3) return Position;
    return row;
}

std::string UI::GenerateSeed() const { return tq::GenerateSeed(*platform, *engine); }

std::string GenerateSeed(const platform::Platform& platform, const engine::Engine& engine) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // A generator of its own, so that drawing a seed does not move the engine's plain draws.
    const uint64_t ticks = static_cast<uint64_t>(platform.clock.UtcTicks());
    // Folds both halves of the tick count into the 32-bit seed.
    engine::Random generator(static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(ticks >> 32) ^
                             (engine.Seed() * 0x9E3779B9u));
    std::string seed(8, ' ');
    // The alphabet has 62 characters, so valid indexes end at 61; index 62 would be the
    // terminating zero.
    for (char& c : seed) c = kAlphabet[generator.Range(0, 62)];
    return seed;
}

int32_t SeededRandomNumber(const std::string& seed, int64_t counter, int32_t Max, int32_t ID) {
    // Changing this text in any way changes the draws of existing runs.
    const std::string text = seed + "-" + std::to_string(counter) + std::to_string(ID);
    const auto digest = platform::Sha256(text);
    // Built by shifts, so the value doesn't depend on the machine's byte order.
    const uint32_t bits = static_cast<uint32_t>(digest[0]) | static_cast<uint32_t>(digest[1]) << 8 |
                          static_cast<uint32_t>(digest[2]) << 16 | static_cast<uint32_t>(digest[3]) << 24;
    return ReduceSeededHash(static_cast<int32_t>(bits), Max);
}

// For a positive Max the result lies in 1 to Max: h = -7 with Max 5 leaves -2 and gives 3.
int32_t ReduceSeededHash(int32_t h, int32_t Max) {
    int32_t value;
    if (Max == 0)
        value = h;
    else if (Max == -1)
        value = 0;
    else
        value = h % Max;  // truncating, sign of h; Max == -1 handled above (INT32_MIN % -1 traps)
    // Absolute value plus one with 32-bit wrap-around: |INT32_MIN| stays INT32_MIN.
    const uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    return static_cast<int32_t>(magnitude + 1u);
}

int32_t UI::BattleRandomNumber(int32_t Max, int32_t ID) const { return tq::BattleRandomNumber(*gameData, Max, ID); }

int32_t UI::CardRandomNumber(int32_t Max, int32_t ID) const { return tq::CardRandomNumber(*gameData, Max, ID); }

int32_t UI::BoxRandomNumber(int32_t Max, int32_t Type, int32_t ID) const {
    return tq::BoxRandomNumber(*gameData, Max, Type, ID);
}

int32_t BattleRandomNumber(const GameData& d, int32_t Max, int32_t ID) {
    return SeededRandomNumber(d.Seed, d.BossLv, Max, ID);
}

int32_t CardRandomNumber(const GameData& d, int32_t Max, int32_t ID) {
    return SeededRandomNumber(d.Seed, d.CardCount, Max, ID);
}

int32_t BoxRandomNumber(const GameData& d, int32_t Max, int32_t Type, int32_t ID) {
    const auto& all = d.TreasureAll;
    // A type outside the list draws with counter 0, just like a type whose count is still 0.
    const int64_t counter = Type >= 0 && Type < static_cast<int32_t>(all.size()) ? all[Type] : 0;
    return SeededRandomNumber(d.Seed, counter, Max, ID);
}

}  // namespace tq
