#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/game_data.h"
#include "engine/geometry.h"

namespace tq {

namespace engine {
class Engine;
}
namespace platform {
struct Platform;
}

class Main;
class MainStats;
struct MainCounters;
struct MainScreen;
class ScreenRefresh;
class QuizGate;
class War;
class HeroData;
class SkillData;
class Tactics;
class ReStart;
class Summon;
class Treasure;
class Anima;
class QuizManager;
class Setting;
class Save;
class ADbuff;
class Net;
class Help;

// One point and one colour type for the whole game: the engine's (colour channels 0..1).
using Vec2 = engine::Vec2;
using Color = engine::Color;
using engine::Rgba255;

// The registry through which every manager of one game finds the live record, the other managers
// and the shared rules. Each Game owns one; nothing here is process-wide.
//
// A manager reaches only what stands below it in the declared order of the subsystems
// (CONTRIBUTING.md). The clock manager Main stands above them all, beside the scene; the parts of
// it that the rules below read have entries of their own: its statistics half (useMainStats), its
// counters (mainCounters) and the main screen (mainScreen), with the marks of the refresh pass.
class UI {
public:
    GameData* gameData = nullptr;
    Main* useMain = nullptr;
    MainStats* useMainStats = nullptr;
    MainCounters* mainCounters = nullptr;
    MainScreen* mainScreen = nullptr;
    ScreenRefresh* screenRefresh = nullptr;
    War* useWar = nullptr;
    HeroData* useHeroData = nullptr;
    SkillData* useSkillData = nullptr;
    Tactics* useTactics = nullptr;
    ReStart* useReStart = nullptr;
    Summon* useSummon = nullptr;
    Treasure* useTreasure = nullptr;
    Anima* useAnima = nullptr;
    QuizManager* useQuiz = nullptr;
    QuizGate* quizGate = nullptr;  // the quiz manager, as the battle and the reset ask it
    Setting* useSetting = nullptr;
    Save* useSave = nullptr;
    ADbuff* useADbuff = nullptr;
    Net* useNet = nullptr;
    Help* help = nullptr;

    // The game's services: the outside world and the engine loop.
    platform::Platform* platform = nullptr;
    engine::Engine* engine = nullptr;

    static constexpr int32_t HeroMax = 40;
    static constexpr int32_t SkillMax = 208;
    static constexpr int32_t TreasureMax0 = 33;
    static constexpr int32_t TreasureMax1 = 1057;

    // Anchor of each formation slot relative to the battle area, per formation; entry 0 unused.
    static constexpr std::array<std::array<Vec2, 9>, 3> formationPosUP = {{
        {{{0, 0}, {54, 90}, {46, -27}, {166, 114}, {152, 26}, {142, -64}, {273, 98}, {259, 8},
          {284, -75}}},
        {{{0, 0}, {53, 119}, {68, 29}, {40, -64}, {163, 64}, {154, -58}, {273, 98}, {259, 8},
          {284, -75}}},
        {{{0, 0}, {50, 121}, {60, 29}, {40, -64}, {161, 121}, {171, 29}, {153, -58}, {271, 76},
          {271, -40}}},
    }};

    // Shared text and row colours.
    static constexpr Color Green = Rgba255(0, 200, 0, 255);
    static constexpr Color Red = Rgba255(230, 40, 40, 255);
    static constexpr Color DeepGreen = Rgba255(0, 120, 40, 255);
    static constexpr Color DeepRed = Rgba255(150, 0, 0, 255);
    static constexpr Color Grey50 = Rgba255(128, 128, 128, 255);
    static constexpr Color Transparent = Rgba255(0, 0, 0, 0);
    static constexpr Color LvUnlock = Rgba255(255, 230, 120, 255);
    static constexpr Color LvLock = Rgba255(140, 140, 140, 255);
    static constexpr Color 点击伤害色 = Rgba255(255, 200, 60, 255);
    static constexpr Color Black = Rgba255(0, 0, 0, 255);
    static constexpr Color White = Rgba255(255, 255, 255, 255);

    // Level of party skill ID (0..299); 0 for ids from 300 on.
    int32_t SkillLv(int32_t ID) const;
    // Effective row (1 front, 2 middle, 3 back) of a fighter in area AreaID with position class
    // Position; 0 for a formation outside 0..2 or an area outside 1..8.
    int32_t 角色实际站位(int32_t AreaID, int32_t Position) const;
    // The row of the row table: area AreaID (1..8) under formation kind `formation` (0..2); 0
    // outside.
    static int32_t RowOfArea(int32_t formation, int32_t AreaID);

    // Eight characters from A-Z, a-z, 0-9, drawn by a generator seeded from the platform clock
    // and the engine's seed, so that a run with a driven clock and a fixed seed replays.
    std::string GenerateSeed() const;

    // The design reloads the scene after a migration or an import: the request is carried out by
    // the owner of the game after the current frame.
    void RequestReload() { reloadRequested_ = true; }
    bool ReloadRequested() const { return reloadRequested_; }

    // Seeded draws: pure functions of the run's Seed, a progress counter and the caller's id.
    int32_t BattleRandomNumber(int32_t Max, int32_t ID) const;
    int32_t CardRandomNumber(int32_t Max, int32_t ID) const;
    int32_t BoxRandomNumber(int32_t Max, int32_t Type, int32_t ID) const;

private:
    bool reloadRequested_ = false;
};

// The shared rules of the record, for the managers that hold the record itself rather than the
// registry (the registry's functions of the same names read its record through these).
// Level of party skill ID (0..299); 0 for ids from 300 on.
int32_t SkillLv(const GameData& d, int32_t ID);
// The effective row of a fighter (UI::角色实际站位) under the record's formation.
int32_t 角色实际站位(const GameData& d, int32_t AreaID, int32_t Position);
// Eight characters of a new run seed (UI::GenerateSeed).
std::string GenerateSeed(const platform::Platform& platform, const engine::Engine& engine);
// The seeded draws of the battle, the cards and the boxes (UI::BattleRandomNumber, ...).
int32_t BattleRandomNumber(const GameData& d, int32_t Max, int32_t ID);
int32_t CardRandomNumber(const GameData& d, int32_t Max, int32_t ID);
int32_t BoxRandomNumber(const GameData& d, int32_t Max, int32_t Type, int32_t ID);

// The seeded draw itself: SHA-256 of seed + "-" + counter + id, first four bytes little-endian.
int32_t SeededRandomNumber(const std::string& seed, int64_t counter, int32_t Max, int32_t ID);
// Its last steps on the hash h: the remainder by Max (h itself for 0, 0 for -1), then the
// absolute value plus one, wrapping at 32 bits.
int32_t ReduceSeededHash(int32_t h, int32_t Max);

// Upper limit: val when it compares below max, otherwise max (a NaN val passes through).
template <class T>
    requires std::is_arithmetic_v<T>
T 上限(T val, T max) {
    if (val < max) return val;
    if (val != val) return val;  // NaN compares false both ways
    return max;
}

}  // namespace tq
